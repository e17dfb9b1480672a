/*
 * Rectangle clipping, bounding boxes of mapped rectangles and inverse maps, each worked out from
 * the operands alone.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Spans from 0 to 10 and from 20 to 30 give 10 - 20 = -10, which becomes a width of 0.
  return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
          std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 corner = apply({rect.x, rect.y});
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant),
                   Vec2{-yAxis.x, xAxis.x} * (1 / determinant)};
  // The origin comes last because it is turned by the inverted axes, so that it maps back to zero.
  result.origin = result.turn(origin) * -1;
  return result;
}

}  // namespace engine
