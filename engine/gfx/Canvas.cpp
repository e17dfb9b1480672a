/*
 * Gathers a frame's drawing as one list of triangles, cut into batches that share a texture,
 * scissor, stencil depth and program. Beginning a frame empties the lists; quads, fills and lines
 * then pass through one function that drops what cannot be seen. Everything, stencil shapes
 * included, ends in an append that extends the last batch while the state stays the same. The
 * scissor stack and the stencil depth apply to whatever is drawn next, so pushes and pops must
 * pair up.
 */
#include "engine/gfx/Canvas.h"

#include <cmath>
#include <utility>

namespace engine {

void Canvas::begin(Size pixels, Vec2 pixelsPerPoint) {
  pixels_ = pixels;
  pixelsPerPoint_ = pixelsPerPoint;
  vertices_.clear();
  batches_.clear();
  // The whole target lies at the bottom of the stack, so there is a box to clip to before any
  // push.
  scissors_ = {{0, 0, pixels.width, pixels.height}};
}

void Canvas::draw(const TexturePtr& texture, const Rect& source, const Transform& toScreen,
                  const Rect& area, Color tint, const ShaderProgramPtr& program) {
  const auto [width, height] = texture->size();
  // Texture coordinates run from 0 to 1: 32 pixels into a width of 128 is 0.25.
  const Rect share{source.x / width, source.y / height, source.width / width,
                   source.height / height};
  addQuad(texture, share, toScreen, area, tint, program);
}

void Canvas::fill(const Transform& toScreen, const Rect& area, Color color) {
  addQuad(nullptr, {}, toScreen, area, color, nullptr);
}

void Canvas::drawLine(const Transform& toScreen, Vec2 from, Vec2 to, Color color) {
  const Vec2 span = toScreen.turn(to - from);
  const float length = std::hypot(span.x, span.y);
  // A line without length has no direction, and the division below needs one.
  if (length == 0) return;
  const Vec2 along = span * (1 / length);
  // Half a pixel longer at each end, so that lines which meet leave no notch.
  fill({along, {-along.y, along.x}, toScreen.apply(from)}, {-0.5f, -0.5f, length + 1, 1}, color);
}

void Canvas::addQuad(const TexturePtr& texture, const Rect& share, const Transform& toScreen,
                     const Rect& area, Color color, const ShaderProgramPtr& program) {
  if (color.alpha == 0 || !shows(toScreen.bounds(area))) return;

  color = premultiplied(color);
  // Takes 0 or 1 for each side of the area. The vertical share is flipped because y grows upwards
  // while pictures start with their top row: y = 1 takes share.y itself.
  const auto corner = [&](float x, float y) {
    return Vertex{toScreen.apply({area.x + x * area.width, area.y + y * area.height}),
                  {share.x + x * share.width, share.y + (1 - y) * share.height},
                  color};
  };
  const Vertex lowerLeft = corner(0, 0);
  const Vertex upperRight = corner(1, 1);
  // Two triangles that meet along the diagonal from lower left to upper right.
  add({.texture = texture,
       .scissor = scissors_.back(),
       .stencilDepth = stencilDepth_,
       .program = program},
      {lowerLeft, corner(1, 0), upperRight, lowerLeft, upperRight, corner(0, 1)});
}

void Canvas::pushScissor(const Rect& box) {
  // Cutting with the box below means that an inner scissor can never show more than the outer one.
  scissors_.push_back(scissors_.back().intersection(box));
}

void Canvas::pushStencil(const Transform& toScreen, std::span<const Vec2> polygon) {
  // The shape is drawn at the depth outside it, and only what follows is one deeper.
  flipStencil(toScreen, polygon);
  ++stencilDepth_;
}

void Canvas::popStencil(const Transform& toScreen, std::span<const Vec2> polygon) {
  // The reverse order of the push: the same polygon, flipped again at the same depth, undoes the
  // first flip. It therefore needs the same map and points as the push.
  --stencilDepth_;
  flipStencil(toScreen, polygon);
}

// A fan covers the inside of any polygon, convex or not, an odd number of times.
void Canvas::flipStencil(const Transform& toScreen, std::span<const Vec2> polygon) {
  const auto corner = [&](std::size_t i) { return Vertex{toScreen.apply(polygon[i]), {}, kWhite}; };
  // Four points give the triangles 0-1-2 and 0-2-3; fewer than three points give none.
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    add({nullptr, scissors_.back(), stencilDepth_, true}, {corner(0), corner(i - 1), corner(i)});
  }
}

bool Canvas::shows(const Rect& box) const { return !scissors_.back().intersection(box).isEmpty(); }

void Canvas::add(State state, std::initializer_list<Vertex> triangles) {
  // Only the last batch is compared, because joining an earlier one would change what is drawn
  // over what.
  if (batches_.empty() || batches_.back().state != state) {
    batches_.push_back({std::move(state), vertices_.size()});
  }
  batches_.back().vertexCount += triangles.size();
  vertices_.insert(vertices_.end(), triangles);
}

}  // namespace engine
