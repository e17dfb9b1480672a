/*
 * Checks the collision tests between polygons, circles, rectangles and points, mostly by tables of
 * named cases placed just on either side of a border. The tables also hold the present rounding:
 * coordinates cut to whole numbers can turn a miss into a hit or a hit into a miss. The polygon's
 * vertex access and its drawing are tested at the end.
 */
#include "Classes/Kit/Collision.h"

#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

Polygon square(float x, float y, float side) {
  return Polygon({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

template <class A, class B>
struct Case {
  const char* what;
  A a;
  B b;
  bool collides;
};

// The triangle's closing edge lies on x + y = 10 and the square at (6, 6) begins at x + y = 12,
// though their x and y ranges overlap. Leaving out the edge from last vertex to first would report
// a hit. Sides of 0.6 truncate to zero-length axes, on which everything overlaps.
TEST(Collision, PolygonAndPolygon) {
  const Polygon triangle({{0, 10}, {0, 0}, {10, 0}});
  const Case<Polygon, Polygon> cases[] = {
      {"sharing an edge", square(0, 0, 1), square(1, 0, 1), true},
      {"apart", square(0, 0, 1), square(1.5, 0, 1), false},
      {"one inside", square(0, 0, 9), square(3, 3, 1), true},
      {"apart along the closing edge only", triangle, square(6, 6, 5), false},
      {"edges that truncate to nothing", square(0, 0, 0.6), square(50, 50, 0.6), true},
      {"no vertices", {}, square(0, 0, 1), false},
  };
  for (const auto& [what, a, b, collides] : cases) {
    EXPECT_EQ(polygonCollision(a, b), collides) << what;
    EXPECT_EQ(polygonCollision(b, a), collides) << what;
  }
}

// From the corner (10, 10), the centre (13, 14) is exactly 5 away and touches, while (14, 14) is
// about 5.66 away and misses.
TEST(Collision, PolygonAndCircle) {
  const Case<Polygon, Circle> cases[] = {
      {"touching a side", square(0, 0, 10), {{12, 5}, 2}, true},
      {"beside it", square(0, 0, 10), {{12.1, 5}, 2}, false},
      {"touching a corner", square(0, 0, 10), {{13, 14}, 5}, true},
      {"off a corner", square(0, 0, 10), {{14, 14}, 5}, false},
      {"axes that truncate to nothing", square(0, 0, 0.1), {{0.9, 0.9}, 0.1}, true},
      {"no vertices", {}, {{0, 0}, 5}, false},
  };
  for (const auto& [what, polygon, circle, collides] : cases) {
    EXPECT_EQ(polygonCircleCollision(polygon, circle), collides) << what;
  }
}

// Touching does not count here, unlike for polygons. With the corner at 10.9 cut to 10, a centre
// at (11, 11) is about 1.41 away and misses a radius of 1. The negative case tells truncation from
// rounding down, which would put the corner at -11, right on the centre.
TEST(Collision, RectangleAndCircle) {
  const Rectangle box{.left = 0, .right = 10, .top = 10, .bottom = 0};
  const Case<Rectangle, Vec2> cases[] = {
      {"over a side", box, {10.9, 5}, true},
      {"only touching a side", box, {11, 5}, false},
      {"over a corner", box, {-0.5, 10.5}, true},
      {"off the top left", box, {-0.9, 10.9}, false},
      {"off the bottom right", box, {10.9, -0.9}, false},
      {"corner truncated away", {0, 10.9, 10.9, 0}, {11, 11}, false},
      {"corner truncated toward zero", {-10.9, 0, 0, -10.9}, {-11, -11}, false},
  };
  for (const auto& [what, rectangle, centre, collides] : cases) {
    EXPECT_EQ(rectangleCircleCollision(rectangle, {centre, 1}), collides) << what;
  }
}

TEST(Collision, CircleAndCircle) {
  EXPECT_TRUE(circleCollision({{0, 0}, 2}, {{3, 4}, 3}));
  EXPECT_FALSE(circleCollision({{0, 0}, 2}, {{3, 4.1}, 3}));
}

// Left and bottom edges belong to the polygon, right and top ones do not, so squares side by side
// never both claim a point on their shared edge. At height 7 the notch spans x from 2.5 to 7.5. A
// ray going right from (1, 4) runs through the tip, which must not upset the count of crossings.
TEST(Collision, PointInPolygon) {
  const Polygon notched({{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}});
  const Case<Vec2, Polygon> cases[] = {
      {"left edge", {0, 5}, square(0, 0, 10), true},
      {"bottom edge", {5, 0}, square(0, 0, 10), true},
      {"right edge", {10, 5}, square(0, 0, 10), false},
      {"top edge", {5, 10}, square(0, 0, 10), false},
      {"in the notch", {5, 7}, notched, false},
      {"beside the notch", {1, 7}, notched, true},
      {"level with its tip", {1, 4}, notched, true},
      {"no vertices", {0, 0}, {}, false},
  };
  for (const auto& [what, point, polygon, isInside] : cases) {
    EXPECT_EQ(ptInPolygon(point, polygon), isInside) << what;
  }
}

TEST(Polygon, RefusesAVertexThatItLacks) {
  EXPECT_THROW((void)square(0, 0, 1).getVectAt(4), std::out_of_range);
  EXPECT_THROW((void)square(0, 0, 1).getVectAt(-1), std::out_of_range);
}

TEST(Polygon, DrawsAClosedOutlineOnePixelWide) {
  struct Outline : Scene {
    using Scene::Scene;
    void draw(Canvas& canvas, const Transform& toScreen) const override {
      Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}).draw(canvas, toScreen);
      Polygon({{1, 1}}).draw(canvas, toScreen);
    }
  };
  Harness game({.screen = Size{7, 7}});
  auto* outline = make<Outline>("Outline");
  // Scale 2 and offset 1.5 put the corners at 1.5 and 5.5, in the middle of pixels 1 and 5. The
  // lone vertex would land on pixel 3, which stays blank.
  outline->setPosition({1.5, 1.5});
  outline->setScale(2);
  director().replaceScene(outline);

  const Bitmap shot = game.shot();
  Texts rows(7);
  for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
    rows[i / 7] += shot.pixels[i] == kWhite ? '#' : '.';
  }
  EXPECT_THAT(rows, ElementsAre(".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.",
                                "......."));
}

}  // namespace
}  // namespace mirthvale
