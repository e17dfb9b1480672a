#pragma once

#include <span>
#include <vector>

#include "engine/gfx/ShaderProgram.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// One frame as triangles in screen pixels, ready for the renderer. Nodes draw on it without
/// knowing the graphics API. Consecutive quads of one texture share a batch.
class Canvas {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 texturePoint;
    Color color;
  };

  /// What all triangles of a batch have in common.
  struct State {
    /// Null paints plain colour.
    TexturePtr texture;
    Rect scissor;
    /// How many stencils the triangles must lie in.
    int stencilDepth = 0;
    /// The triangles paint nothing, but flip what they cover in the next stencil.
    bool flipsStencil = false;
    /// Null paints the texture, tinted.
    ShaderProgramPtr program = nullptr;

    friend bool operator==(const State&, const State&) = default;
  };

  struct Batch {
    State state;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
  };

  /// Starts an empty frame.
  void begin(Size pixels, Vec2 pixelsPerPoint);

  /// Draws the part `source` of `texture`, in its pixels from the top left, over `area`.
  void draw(const TexturePtr& texture, const Rect& source, const Transform& toScreen,
            const Rect& area, Color tint, const ShaderProgramPtr& program = nullptr);
  void fill(const Transform& toScreen, const Rect& area, Color color);
  /// One pixel wide, whatever the scale.
  void drawLine(const Transform& toScreen, Vec2 from, Vec2 to, Color color);

  /// Until the matching pop, drawing is limited to `box`, in screen pixels.
  void pushScissor(const Rect& box);
  void popScissor() { scissors_.pop_back(); }
  /// Until the matching pop, which takes the same arguments, drawing is limited to `polygon`.
  void pushStencil(const Transform& toScreen, std::span<const Vec2> polygon);
  void popStencil(const Transform& toScreen, std::span<const Vec2> polygon);

  /// Whether anything of `box`, in screen pixels, could be seen.
  [[nodiscard]] bool shows(const Rect& box) const;
  [[nodiscard]] Size pixels() const { return pixels_; }
  [[nodiscard]] Vec2 pixelsPerPoint() const { return pixelsPerPoint_; }
  [[nodiscard]] const std::vector<Vertex>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

 private:
  void addQuad(const TexturePtr& texture, const Rect& share, const Transform& toScreen,
               const Rect& area, Color color, const ShaderProgramPtr& program);
  void flipStencil(const Transform& toScreen, std::span<const Vec2> polygon);
  void add(State state, std::initializer_list<Vertex> triangles);

  Size pixels_;
  Vec2 pixelsPerPoint_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Rect> scissors_;
  int stencilDepth_ = 0;
};

}  // namespace engine
