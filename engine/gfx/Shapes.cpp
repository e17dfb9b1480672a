/*
 * Draws a node's box in its colour, and limits a node's children to a polygon by pushing a stencil
 * before them and popping the same one after.
 */
#include "engine/gfx/Shapes.h"

#include "engine/gfx/Canvas.h"

namespace engine {

ColorBox::ColorBox(Size size, Color color) {
  setSize(size);
  setColor(color);
  setOpacity(color.alpha);
}

void ColorBox::draw(Canvas& canvas, const Transform& toScreen) const {
  canvas.fill(toScreen, {0, 0, width(), height()}, color());
}

// Both calls must get the same transform and polygon, or the stencil would not be undone.
void Clip::drawWithChildren(Canvas& canvas, const Transform& toScreen) const {
  canvas.pushStencil(toScreen, stencil_);
  Node::drawWithChildren(canvas, toScreen);
  canvas.popStencil(toScreen, stencil_);
}

}  // namespace engine
