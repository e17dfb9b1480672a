/*
 * Tests pairs of shapes for contact, and points for lying inside a polygon. The polygon tests look
 * for a separating axis: both shapes are projected onto a direction, and a gap between the shadows
 * proves them apart. For convex polygons the edge normals suffice as directions; a circle adds
 * those from the vertices to its centre. The rectangle and circle tests compare distances
 * directly, and the point test counts edge crossings.
 */
#include "Classes/Kit/Collision.h"

#include <algorithm>
#include <cmath>

namespace mirthvale {
namespace {

/// A shape's shadow on an axis.
struct Interval {
  float min;
  float max;
};

// Cuts towards zero, so an edge shorter than one point both ways becomes a zero axis, on which all
// shadows are 0 and nothing separates.
Vec2 makeVec(float x, float y) { return {std::trunc(x), std::trunc(y)}; }
Vec2 subVec(Vec2 a, Vec2 b) { return makeVec(a.x - b.x, a.y - b.y); }
Vec2 perpendicular(Vec2 a) { return makeVec(-a.y, a.x); }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float vecLength(Vec2 a) { return std::sqrt(dot(a, a)); }
float distanceSquared(Vec2 a, Vec2 b) { return dot(a - b, a - b); }

Interval projectPolygon(Vec2 axis, const Polygon& polygon) {
  // Starting from a real vertex keeps 0 out of the shadow, but requires at least one; both callers
  // rule out empty polygons first.
  const float first = dot(axis, polygon.getVectAt(0));
  Interval shadow{first, first};
  for (int i = 1; i < polygon.getVecNum(); ++i) {
    const float place = dot(axis, polygon.getVectAt(i));
    shadow = {std::min(shadow.min, place), std::max(shadow.max, place)};
  }
  return shadow;
}

Interval projectCircle(Vec2 axis, const Circle& circle) {
  const float middle = dot(axis, circle.center);
  // Axes are not of unit length, so projections are stretched by that length and the radius must
  // be too: radius 2 on axis (3, 4) reaches 10.
  const float reach = circle.radius * vecLength(axis);
  return {middle - reach, middle + reach};
}

/// Above 0 when the two are apart.
float intervalDistance(Interval a, Interval b) {
  // Shadows 0 to 4 and 6 to 9 give 2, a gap; 0 to 4 and 4 to 9 give 0, which counts as touching.
  return a.min < b.min ? b.min - a.max : a.min - b.max;
}

bool anyEdgeNormal(const Polygon& polygon, const auto& separates) {
  for (int i = 0; i < polygon.getVecNum(); ++i) {
    if (separates(perpendicular(subVec(polygon.getVectAt(i), polygon.vertexBefore(i)))))
      return true;
  }
  return false;
}

/// Whether the edge from `a` to `b` passes to the right of `point`.
bool crossesRightOf(Vec2 point, Vec2 a, Vec2 b) {
  // The lower end counts and the upper does not, so a vertex where a rising outline passes from
  // one edge to the next is counted once. A level edge drops out here, which keeps the division
  // below from meeting zero.
  if (point.y < std::min(a.y, b.y) || point.y >= std::max(a.y, b.y)) return false;
  return static_cast<double>(point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x > point.x;
}

}  // namespace

bool polygonCollision(const Polygon& a, const Polygon& b) {
  if (a.getVecNum() == 0 || b.getVecNum() == 0) return false;
  const auto separates = [&](Vec2 axis) {
    return intervalDistance(projectPolygon(axis, a), projectPolygon(axis, b)) > 0;
  };
  return !anyEdgeNormal(a, separates) && !anyEdgeNormal(b, separates);
}

bool polygonCircleCollision(const Polygon& polygon, const Circle& circle) {
  const auto separates = [&](Vec2 axis) {
    return intervalDistance(projectPolygon(axis, polygon), projectCircle(axis, circle)) > 0;
  };
  if (polygon.getVecNum() == 0 || anyEdgeNormal(polygon, separates)) return false;
  // Near a corner the edge normals can all show overlap although the circle is clear of the
  // polygon, so the directions from the vertices to the centre are tried too.
  for (int i = 0; i < polygon.getVecNum(); ++i) {
    if (separates(subVec(circle.center, polygon.getVectAt(i)))) return false;
  }
  return true;
}

bool rectangleCircleCollision(const Rectangle& rectangle, const Circle& circle) {
  const auto [left, right, top, bottom] = rectangle;
  const auto [x, y] = circle.center;
  const float radius = circle.radius;
  const bool isNear =
      x > left - radius && x < right + radius && y > bottom - radius && y < top + radius;
  // Beside a side, or inside, the widened box is exact; only diagonally off a corner does it reach
  // too far.
  const bool isOffACorner = (x < left || x > right) && (y < bottom || y > top);
  if (!isNear || !isOffACorner) return isNear;

  const Vec2 corner = makeVec(x < left ? left : right, y < bottom ? bottom : top);
  // With a square from 0 to 10 and radius 5, centre (13, 14) gives 9 + 16 = 25 and touches; (14,
  // 14) gives 32 and misses, though it lies within the widened box.
  return distanceSquared(corner, circle.center) <= radius * radius;
}

bool circleCollision(const Circle& a, const Circle& b) {
  const float reach = a.radius + b.radius;
  // Comparing squares spares the root, and equality makes circles that just touch collide.
  return distanceSquared(a.center, b.center) <= reach * reach;
}

bool ptInPolygon(Vec2 point, const Polygon& polygon) {
  bool isInside = false;
  for (int i = 0; i < polygon.getVecNum(); ++i) {
    // Each edge crossed to the right flips the answer, so an odd number of crossings means inside.
    isInside ^= crossesRightOf(point, polygon.vertexBefore(i), polygon.getVectAt(i));
  }
  return isInside;
}

}  // namespace mirthvale
