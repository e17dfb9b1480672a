/*
 * Plays the scene that introduces a character with a figure and a card, on both layouts. The first
 * accepted tap takes the card away and brings the figure to the middle, and the second ends the
 * scene. Taps before each pause is over are ignored, so the tests either wait long enough or keep
 * tapping and measure the time.
 */
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

using Introduction = FeaturePlaytest;
ON_BOTH_LAYOUTS(Introduction);

constexpr const char* kFigure = "orvel_calm.png";
constexpr const char* kCard = "card_orvel.png";

TEST_P(Introduction, StandsTheCharacterOnTheDialogueBoxBesideTheCard) {
  enter("INTRODUCTION_1", say("Look.").with("Character_Pic", "tobin_calm.png,ysolde_calm.png"));
  EXPECT_FALSE(shows(kFigure) || shows(kCard) || shows("tobin_calm.png"));

  wait(0.6);
  const Seen figure = find(kFigure);
  EXPECT_NEAR(figure.box.centre().x, 0.32 * window().width, 0.1);
  EXPECT_NEAR(figure.box.y, find("input_box.png").box.top(), 0.1);
  EXPECT_NEAR(figure.box.width / figure.node->width(), isTablet() ? 1.6 : 1.12, 0.001);
  const Rect card = find(kCard).box;
  EXPECT_NEAR(card.x, window().width / 2, 0.1);
  EXPECT_NEAR(card.top(), 0.7 * window().height, 0.1);
  EXPECT_LE(card.right(), window().width);
}

TEST_P(Introduction, TakesEachOfItsTwoTapsOnlyAfterAPause) {
  enter("INTRODUCTION_1");
  // Taps without a break until the condition holds and returns the game time that took, which is
  // the moment of the first tap that counted. Ten seconds is the limit, so a failure cannot hang
  // the test.
  const auto tapUntil = [this](const std::function<bool()>& isDone) {
    const Seconds start = game->time();
    while (!isDone() && game->time() - start < 10) tapAside();
    return game->time() - start;
  };
  EXPECT_NEAR(tapUntil([this] { return !heard().empty(); }), 3.7, 0.05);

  Rect figure;
  const Seconds untilTheEnd = tapUntil([&figure] {
    // Keeps the last position seen between the card's leaving and the end of the scene.
    if (shows(kFigure) && !shows(kCard)) figure = find(kFigure).box;
    return hasReadOn();
  });
  EXPECT_NEAR(untilTheEnd, 1.71, 0.05);
  EXPECT_NEAR(figure.centre().x, window().width / 2, 0.1);
  EXPECT_THAT(heard(), ElementsAre("popup-close.mp3"));
  expectNextLine();
  EXPECT_FALSE(shows(kFigure));
}

TEST_P(Introduction, WithoutItsPicturesStillEndsAndItsTableIsReadOnce) {
  writeScript("Introduction.json", {{{"Feature_Code", "INTRODUCTION_1"}}});
  for (int round = 0; round < 2; ++round) {
    enter("INTRODUCTION_1");
    // The pauses are a little longer than the 3.7 and 1.71 seconds measured above, so each tap
    // counts.
    for (const Seconds pause : {4, 2}) {
      wait(pause);
      ASSERT_FALSE(hasReadOn());
      tapAside();
    }
    EXPECT_TRUE(hasReadOn());
    // The second round meets an empty table on disk. It still has to hold the story for four
    // seconds, which shows that the rows from the first reading are used.
    writeScript("Introduction.json", {});
  }
}

}  // namespace
}  // namespace mirthvale
