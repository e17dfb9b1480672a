/*
 * Replays a canvas through OpenGL: textures are made ready, the frame is cleared, the vertex
 * arrays are set once, and then each batch sets its program, texture, scissor and stencil before
 * it is drawn. Fragment shaders are built on first use and kept by their source; one that fails
 * gives way to the plain program. Colours are multiplied by their alpha throughout, which the
 * blending relies on.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/gfx/TextureUploads.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// The same places in every program, so the vertex arrays need not be set again when the program
// changes.
enum Attribute : GLuint { kPosition, kTexturePoint, kColor };

constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 color;
uniform mat4 projection;
varying vec2 vTexturePoint;
varying vec4 vColor;
void main() {
  gl_Position = projection * vec4(position, 0.0, 1.0);
  vTexturePoint = texturePoint;
  vColor = color;
})";

constexpr const char* kPlainFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 vTexturePoint;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(picture, vTexturePoint) * vColor; })";

// Owns one program name on the graphics card, hence no copies.
class GlProgram {
 public:
  explicit GlProgram(const char* fragmentShader) : name_(glCreateProgram()) {
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    // Places take effect at linking, so they must be bound before it.
    glBindAttribLocation(name_, kPosition, "position");
    glBindAttribLocation(name_, kTexturePoint, "texturePoint");
    glBindAttribLocation(name_, kColor, "color");
    glLinkProgram(name_);
  }
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  [[nodiscard]] bool isLinked() const {
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
  }

  void use(Size pixels) const {
    glUseProgram(name_);
    // Maps pixels counted from the lower left corner to clip space. Set at each use, because the
    // size can differ from the last frame.
    const glm::mat4 projection = glm::ortho(0.0f, pixels.width, 0.0f, pixels.height);
    glUniformMatrix4fv(glGetUniformLocation(name_, "projection"), 1, GL_FALSE,
                       glm::value_ptr(projection));
  }

  /// The program must be in use.
  void set(const std::string& uniform, const ShaderProgram::Value& value) const {
    // A name that the shader lacks gives -1, which OpenGL ignores.
    const GLint place = glGetUniformLocation(name_, uniform.c_str());
    if (const auto* pair = std::get_if<Vec2>(&value)) return glUniform2f(place, pair->x, pair->y);
    glUniform1f(place, std::get<float>(value));
  }

 private:
  void attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Only a warning here: the program then fails to link, and isLinked() tells the caller.
    if (compiled == GL_FALSE) {
      std::array<char, 512> reason{};
      glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
      warn("a shader does not compile: ", reason.data());
    }
    glAttachShader(name_, shader);
    // Merely marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
  }

  GLuint name_;
};

// OpenGL reads straight from this vector when it draws, so it must not be empty here or change
// before the last batch. GL_TRUE scales colour bytes from 0–255 to 0–1 and means nothing for
// floats.
void pointAt(const std::vector<Canvas::Vertex>& vertices) {
  const auto feed = [](Attribute attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, GL_TRUE, sizeof(Canvas::Vertex), first);
  };
  feed(kPosition, 2, GL_FLOAT, &vertices.front().position);
  feed(kTexturePoint, 2, GL_FLOAT, &vertices.front().texturePoint);
  feed(kColor, 4, GL_UNSIGNED_BYTE, &vertices.front().color);
}

void applyScissor(const Rect& box) {
  const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
  // Edges are rounded, not the width, so boxes that share an edge still meet. From 10.4 to 20.7
  // becomes 10 to 21, thus 11 wide.
  glScissor(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x),
            whole(box.top()) - whole(box.y));
}

/// Each level of nested stencils has one bit of the stencil buffer.
void applyStencil(const Canvas::State& state) {
  const GLboolean paints = state.flipsStencil ? GL_FALSE : GL_TRUE;
  glColorMask(paints, paints, paints, paints);
  // Flipping needs the test even at depth 0, as a disabled test leaves the stencil buffer
  // untouched.
  if (paints && state.stencilDepth == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  // At depth 2 this is 4, and the mask 3 passes only pixels with both lower bits set. A flip
  // inverts bit 4 there, so drawing the same triangles again takes it back.
  const GLuint nextBit = 1U << static_cast<unsigned>(state.stencilDepth);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0xFF, nextBit - 1);
  glStencilMask(nextBit);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : GL_INVERT);
}

void clear(Size pixels) {
  glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
  // Clearing obeys the scissor and the masks, which the last batch of the previous frame may have
  // left narrowed.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

struct Renderer::Resources {
  void use(const ShaderProgram* program, Size pixels) {
    if (!program) return plain.use(pixels);
    const std::string& source = program->fragmentShader;
    // Built in place only when the source is new. A program that failed is kept as well, so it is
    // not compiled and warned about at each use.
    const GlProgram& built = programs.try_emplace(source, source.c_str()).first->second;
    if (!built.isLinked()) return plain.use(pixels);
    built.use(pixels);
    for (const auto& [name, value] : program->uniforms) built.set(name, value);
  }

  GlProgram plain{kPlainFragmentShader};
  /// By the text of their fragment shader.
  std::map<std::string, GlProgram> programs;
  TextureUploads textures;
};

Renderer::Renderer() : resources_(std::make_unique<Resources>()) {
  glEnable(GL_BLEND);
  // The source is not multiplied by alpha again, since its colours already are.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Renderer::~Renderer() = default;

void Renderer::paint(const Canvas& canvas) {
  resources_->textures.prepare(canvas);
  clear(canvas.pixels());
  // An empty canvas still gives a black frame, but has no first vertex to point at.
  if (canvas.vertices().empty()) return;

  pointAt(canvas.vertices());
  const ShaderProgram* inUse = nullptr;
  resources_->use(inUse, canvas.pixels());
  for (const Canvas::Batch& batch : canvas.batches()) {
    // Compared by address: two programs with one source but different uniforms count as a change,
    // so the values are set again.
    if (batch.state.program.get() != inUse) {
      inUse = batch.state.program.get();
      resources_->use(inUse, canvas.pixels());
    }
    resources_->textures.bind(batch.state.texture);
    applyScissor(batch.state.scissor);
    applyStencil(batch.state);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex),
                 static_cast<GLsizei>(batch.vertexCount));
  }
}

Bitmap Renderer::readPixels(Size pixels) {
  Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Swaps rows from both ends; with an odd height the middle row stays.
  for (int y = 0; y < bitmap.height / 2; ++y) {  // OpenGL's first row is the lowest
    Color* row = &bitmap.at(0, y);
    std::swap_ranges(row, row + bitmap.width, &bitmap.at(0, bitmap.height - 1 - y));
  }
  return bitmap;
}

}  // namespace engine
