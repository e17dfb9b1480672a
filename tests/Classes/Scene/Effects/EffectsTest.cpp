/*
 * Plays the effects that cover the picture, on both layouts: black halves that close over the
 * window, and eyelids that shut or open. The halves wait for a tap once they have met, whereas the
 * lids run by time and let the story go on by themselves. Lid positions are sampled at set moments
 * and compared with values for each layout.
 */
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

class Effects : public FeaturePlaytest {
 protected:
  /// How far the middle of each lid is from its edge of the window, which must be the same for
  /// both.
  static float lidInset() {
    const float upper = window().height - find("1.png").box.centre().y;
    // The lower lid sits 0.03 of the window's height higher than a mirror image of the upper one,
    // so that share comes off before the two are compared.
    EXPECT_NEAR(find("2.png").box.centre().y - 0.03 * window().height, upper, 0.1);
    return upper;
  }
};
ON_BOTH_LAYOUTS(Effects);

TEST_P(Effects, BlackHalvesCoverTheWindowUntilATapAfterTheyHaveMet) {
  enter("BLACKSCENE");
  wait(0.4);
  EXPECT_FALSE(shows("BlackBg.jpg"));
  wait(0.5);
  // This tap comes about 0.9 seconds in, while the halves are still moving, and must not count
  // even five seconds later.
  tapBand();
  wait(5);
  ASSERT_FALSE(hasReadOn());

  const std::vector<Seen> halves = findAll("BlackBg.jpg");
  ASSERT_EQ(halves.size(), 2U);
  EXPECT_NEAR(halves[0].box.y, halves[1].box.top(), 0.01);
  EXPECT_TRUE(halves[0].box.contains(window().at({1, 1})) && halves[1].box.contains({0, 0}));

  tapBand();
  expectNextLine();
  EXPECT_FALSE(shows("BlackBg.jpg"));
}

TEST_P(Effects, EyesCloseAndTheStoryGoesOnBeforeTheLidsAreGone) {
  enter("EYE_CLOSED");
  // A negative inset puts the lid's centre outside the window.
  EXPECT_NEAR(lidInset(), isTablet() ? -50 : 150, 4);
  EXPECT_GE(find("1.png").box.width, window().width);
  tapBand();
  EXPECT_NEAR(waitUntil(hasReadOn), 2.5, 0.06);
  EXPECT_NEAR(lidInset(), isTablet() ? 450 : 400, 4);
  EXPECT_NEAR(waitUntil([] { return !shows("1.png"); }), 0.5, 0.05);
}

TEST_P(Effects, EyesOpenWithABlinkOnTheNextRowsBackground) {
  enter("EYE_OPEN", say("Look."), say(kNextLine).with("Background_Pic", "bakery.jpg"));
  // The insets are taken at zero, one and two seconds. On the tablet they go 450, 150, 290: shut,
  // open, then partly shut again, which is the blink.
  const auto insets = isTablet() ? std::array{450, 150, 290} : std::array{400, 250, 320};
  EXPECT_NEAR(lidInset(), insets[0], 6);
  for (const int inset : {insets[1], insets[2]}) {
    wait(1);
    EXPECT_NEAR(lidInset(), inset, 6);
    EXPECT_TRUE(shows("bakery.jpg"));
  }
  EXPECT_NEAR(waitUntil(hasReadOn), 1, 0.05);
  EXPECT_FALSE(shows("1.png") || shows("2.png"));
}

}  // namespace
}  // namespace mirthvale
