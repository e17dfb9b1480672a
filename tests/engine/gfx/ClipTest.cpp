/*
 * Fills clipped areas with plain colours and checks by the pixels that a stencil cuts its
 * children, that nested ones cut together and that nothing drawn later is affected.
 */
#include "engine/gfx/Shapes.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

using Clipping = Stage;

Clip* clipTo(const Rect& box) {
  auto* clip = make<Clip>();
  clip->setStencil(
      {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}});
  return clip;
}

TEST_F(Clipping, ShowsTheInsideOfAConcaveStencilAndNothingOfAnEmptyOne) {
  auto* clip = put(make<Clip>(), {10, 10});
  clip->addChild(make<ColorBox>(kScreen, kPureRed));
  // The child would fill the screen, but a clip without a stencil shows nothing.
  EXPECT_TRUE(inkBox().isEmpty());

  // An L, from a corner that does not see all of it.
  clip->setStencil({{100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}, {0, 0}});
  EXPECT_EQ(inkBox(), (Rect{10, 10, 100, 100}));
  // The clip is at 10, 10, so this is 10, 90 in the upright arm of the L, and the next point is
  // 35, 35 in its notch.
  EXPECT_EQ(colorAt({20, 100}), kPureRed);
  EXPECT_EQ(colorAt({45, 45}), kBlack);
}

TEST_F(Clipping, NestedStencilsIntersectAndLeaveNoTrace) {
  Clip* outer = put(clipTo({0, 0, 60, 60}));
  outer->addChild(clipTo({40, 40, 60, 60}))->addChild(make<ColorBox>(kScreen, kPureRed));
  // 0 to 60 and 40 to 100 share 40 to 60 on both axes.
  EXPECT_EQ(inkBox(), (Rect{40, 40, 20, 20}));

  // Both come after the nested clips and reach beyond them, so a stencil left behind would cut
  // them.
  put(clipTo({50, 50, 30, 30}))->addChild(make<ColorBox>(kScreen, kPureGreen));
  put(make<ColorBox>(Size{10, 10}, kPureBlue), {150, 150});
  EXPECT_EQ(colorAt({10, 10}), kBlack);
  EXPECT_EQ(colorAt({45, 45}), kPureRed);
  EXPECT_EQ(colorAt({55, 55}), kPureGreen);
  EXPECT_EQ(colorAt({155, 155}), kPureBlue);
}

}  // namespace
}  // namespace mirthvale
