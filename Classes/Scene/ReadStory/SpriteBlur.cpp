/*
 * Sets up a sprite that a fragment shader blurs. Both factories end in initWithTexture, which
 * shows the picture, subscribes to the renderer's re-creation and attaches the shader. That event
 * runs initGLProgram again, which sets the program first and then its uniforms.
 */
#include "Classes/Scene/ReadStory/SpriteBlur.h"

#include "engine/host/Window.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

constexpr const char* kShaderFile = "Shaders/example_Blur.fsh";
constexpr float kFirstSampleNum = 7;

}  // namespace

SpriteBlur* SpriteBlur::create(const char* file) {
  auto* sprite = make<SpriteBlur>(file);
  const TexturePtr texture = sprite->texture();
  // The texture is tested first because the next operand dereferences it.
  return texture && sprite->initWithTexture(texture, texture->whole()) ? sprite : nullptr;
}

SpriteBlur* SpriteBlur::createWithTexture(const TexturePtr& texture) {
  auto* sprite = make<SpriteBlur>();
  // A null texture is still passed on, so that initWithTexture reports it; the empty rectangle
  // only avoids the dereference.
  return sprite->initWithTexture(texture, texture ? texture->whole() : Rect{}) ? sprite : nullptr;
}

bool SpriteBlur::initWithTexture(const TexturePtr& texture, const Rect& part) {
  if (!texture) {
    warn("Invalid texture for sprite");
    return false;
  }
  blurRadius = 0;
  setTexture(texture, part);
  listen({.customEvent = [this](std::string_view name) {
    if (name == kRendererRecreated) initGLProgram();
  }});
  initGLProgram();
  return true;
}

void SpriteBlur::initGLProgram() {
  if (!texture()) return;
  const auto shader = files().read(kShaderFile);
  // Without the shader file no program or uniform is set here, yet initWithTexture still succeeds.
  if (!shader) return reportMissing("shader", kShaderFile);

  setProgram(std::make_shared<ShaderProgram>(ShaderProgram{*shader}));
  setUniform("resolution", Vec2{texture()->size().width, texture()->size().height});
  setBlurRadius(blurRadius);
  setBlurSampleNum(kFirstSampleNum);
}

void SpriteBlur::setBlurRadius(float radius) {
  // Kept in the field because initGLProgram passes it to each new program.
  blurRadius = radius;
  setUniform("blurRadius", radius);
}

}  // namespace mirthvale
