/*
 * Opens the branch popup straight on the running scene and presses both choices, once in each
 * order, to show that the first press wins. The touch sign falls at once, while the result reaches
 * the globals between 0.15 and 0.2 s later.
 */
#include "Classes/Scene/ReadStory/ChooseBranch.h"

#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using BranchPopup = PlaytestOnBothLayouts;
ON_BOTH_LAYOUTS(BranchPopup);

TEST_P(BranchPopup, TheFirstPressDecidesAndCloses) {
  read({say("Which way?")});
  const Vec2 upper = director().windowSize().at({0.5f, 0.6f});
  const Vec2 lower = director().windowSize().at({0.5f, 0.4f});
  for (const bool isA : {true, false}) {
    forget();
    // The pass before leaves this true, which would hide a late or missing result.
    globals().chooseBranched = false;
    flags().setSubTouchSign(true);
    director().runningScene()->addChild(ChooseBranch::createLayer());

    game->tap(isA ? upper : lower);
    game->tap(isA ? lower : upper);
    EXPECT_FALSE(flags().getSubTouchSign());
    wait(0.15);
    EXPECT_FALSE(globals().chooseBranched);
    wait(0.05);
    EXPECT_TRUE(globals().chooseBranched);
    EXPECT_EQ(globals().chooseBranchA, isA);
    EXPECT_FALSE(shows("story_fenzhi.png"));
    EXPECT_THAT(heard(), ElementsAre("popup-open.mp3", "click.mp3", "popup-close.mp3"));
  }
}

}  // namespace
}  // namespace mirthvale
