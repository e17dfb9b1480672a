/*
 * Draws one line into each vertex from the one before it, so the first line closes the outline.
 */
#include "Classes/Kit/Polygon.h"

#include "engine/gfx/Canvas.h"

namespace mirthvale {

void Polygon::draw(Canvas& canvas, const Transform& toScreen, Color color) const {
  if (getVecNum() < 2) return;
  for (int i = 0; i < getVecNum(); ++i) {
    canvas.drawLine(toScreen, vertexBefore(i), getVectAt(i), color);
  }
}

}  // namespace mirthvale
