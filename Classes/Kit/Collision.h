#pragma once

#include "Classes/Kit/Polygon.h"

/// Whether shapes touch or overlap. The tests are meant for shapes many points wide: they cut the
/// directions they look along, and a rectangle's corners, to whole numbers.
namespace mirthvale {

struct Circle {
  Vec2 center;
  float radius = 0;
};

struct Rectangle {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// The polygons of these two must be convex. One without vertices collides with nothing.
[[nodiscard]] bool polygonCollision(const Polygon& a, const Polygon& b);
[[nodiscard]] bool polygonCircleCollision(const Polygon& polygon, const Circle& circle);

/// A circle that only touches a side does not count here.
[[nodiscard]] bool rectangleCircleCollision(const Rectangle& rectangle, const Circle& circle);
[[nodiscard]] bool circleCollision(const Circle& a, const Circle& b);

/// By the even-odd rule. Left and bottom edges are inside, right and top edges are not.
[[nodiscard]] bool ptInPolygon(Vec2 point, const Polygon& polygon);

}  // namespace mirthvale
