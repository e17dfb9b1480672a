/*
 * Drags, holds and taps on a scroll view of 100 by 100 points whose content is 1000 high, and
 * checks the offset, the glide after a lift and the taps reported. The offset runs from the view's
 * height less the content's, at the top, up to 0 at the bottom.
 */
#include "engine/ui/ScrollView.h"

#include "engine/gfx/Shapes.h"
#include "tests/support/Stage.h"

namespace mirthvale {
namespace {

struct WatchedView : ScrollView {
  using ScrollView::ScrollView;
  void tapped(Vec2 point) override { taps.push_back(point); }

  std::vector<Vec2> taps;
};

class Scrolling : public Stage {
 protected:
  // 100 of view less 1000 of content.
  static constexpr float kTop = -900;

  Scrolling() {
    view->container()->setSize({100, 1000});
    view->scrollToTop();
  }

  WatchedView* view = put(make<WatchedView>(Size{100, 100}), {50, 50});
};

TEST_F(Scrolling, ContentIsCutToTheView) {
  view->container()->addChild(make<ColorBox>(Size{300, 2000}, kPureRed));
  put(make<ColorBox>(Size{10, 10}, kPureBlue), {50, 180});
  // The red box ends at the view's edge, 150. The blue one is outside the view and stays whole up
  // to 190, which makes the height 140.
  EXPECT_EQ(inkBox(), (Rect{50, 50, 100, 140}));
  EXPECT_EQ(colorAt({100, 150}), kBlack);
}

TEST_F(Scrolling, FollowsTheFingerAndGlidesToRest) {
  game.drag({100, 60}, {100, 120});
  EXPECT_NEAR(view->offset(), kTop + 60, 0.01);
  game.frame();
  EXPECT_NEAR(view->offset(), kTop + 65, 0.5) << "it sets off at the finger's speed";
  game.wait(1);
  const float rest = view->offset();
  EXPECT_GT(rest, kTop + 100);
  game.wait(1);
  EXPECT_EQ(view->offset(), rest);
  EXPECT_THAT(view->taps, testing::IsEmpty());
}

TEST_F(Scrolling, RestingFingerStopsAGlideAndStartsNone) {
  game.drag({100, 60}, {100, 120});
  director().input().touchBegan({100, 60});
  game.wait(0.05);
  director().input().touchMoved({100, 100});
  game.wait(0.5);
  director().input().touchEnded({100, 100});
  game.wait(1);
  // The first drag gives 60 and the second 40. A glide left over from either would add to the 100.
  EXPECT_NEAR(view->offset(), kTop + 100, 0.01);
}

TEST_F(Scrolling, StopsAtBothEndsAndKeepsShortContentAtTheTop) {
  const auto offsetAfterDragTo = [this](float y) {
    game.drag({100, 100}, {100, y});
    game.wait(1);
    return view->offset();
  };
  EXPECT_EQ(offsetAfterDragTo(0), kTop);
  EXPECT_EQ(offsetAfterDragTo(900), 0);
  view->container()->setSize({100, 30});
  // Content of 30 in a view of 100 rests at 100 - 30 = 70, whichever way it is dragged.
  EXPECT_EQ(offsetAfterDragTo(0), 70);
  EXPECT_EQ(offsetAfterDragTo(200), 70);
}

TEST_F(Scrolling, ShakyTapIsATapAndTouchesOutsideAreNotItsOwn) {
  game.drag({100, 100}, {103, 104});
  game.drag({20, 100}, {100, 150});
  EXPECT_EQ(view->offset(), kTop);
  // The lift at (103, 104) is (53, 54) within the view, and the offset of -900 makes that 954 in
  // the content. The second drag begins left of the view, so it neither scrolls nor taps.
  EXPECT_THAT(view->taps, testing::ElementsAre(Vec2{53, 954}));
}

}  // namespace
}  // namespace mirthvale
