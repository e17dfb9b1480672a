#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of plain colour, anchored at its lower left corner.
class ColorBox : public Node {
 public:
  ColorBox(Size size, Color color);

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) const override;
};

/// Shows its children only where they lie inside its stencil, a polygon in its own coordinates.
class Clip : public Node {
 public:
  [[nodiscard]] const std::vector<Vec2>& stencil() const { return stencil_; }
  void setStencil(const std::vector<Vec2>& polygon) { change(stencil_, polygon); }

 protected:
  void drawWithChildren(Canvas& canvas, const Transform& toScreen) const override;

 private:
  std::vector<Vec2> stencil_;
};

}  // namespace engine
