/*
 * Plays the home screen with the debug option on, where two buttons each open a log over it. An
 * open log hides the buttons and blocks the screen below; a tap in a corner brings the buttons
 * back, and the log's own button closes it. Tests write lines through DebugMessage and compare
 * them with the text on screen, which depends on when each log was read.
 */
#include "Classes/DebugMessage.h"
#include "Classes/Scene/Home/Home.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

class DebugOverlay : public PlaytestOnBothLayouts {
 protected:
  // The option has to be set before launch(), which is also where the first test can still turn it
  // off.
  DebugOverlay() { options.debug = true; }

  /// The log that is open; without text when none is.
  static Seen page() {
    for (const Seen& seen : look()) {
      if (seen.text.starts_with("Init Debug Info")) return seen;
    }
    return {};
  }
  static Vec2 at(Fraction share) { return director().runningScene()->at(share); }
  static void record(const std::string& line) { DebugMessage::GetInstance()->writeDebugInfo(line); }

  void tapCorner() { game->tap(at({0.02f, 0.78f})); }
  void rebuildHome() {
    changeScene(Home::createScene, Transition::Cut);
    wait(1);
  }
};
ON_BOTH_LAYOUTS(DebugOverlay);

TEST_P(DebugOverlay, IsAbsentFromAPlayersBuild) {
  options.debug = false;
  launch();
  EXPECT_FALSE(shows("firebase"));
  EXPECT_FALSE(shows("adDebug"));
}

TEST_P(DebugOverlay, AnOpenLogBlocksTheHomeScreenUntilItsOwnButtonClosesIt) {
  launch();
  for (const auto& [own, other] : {std::pair{"firebase", "adDebug"}, {"adDebug", "firebase"}}) {
    SCOPED_TRACE(own);
    tap(own);
    const std::string opened = page().text;
    EXPECT_THAT(opened, Not(IsEmpty()));
    EXPECT_TRUE(shows("white.jpg"));

    tap("home_resume.png");
    wait(1);
    EXPECT_FALSE(shows("Save file not found. Please start a new game."));
    // These two points lie just past the corner, one to its right and one below it, so the buttons
    // must stay hidden.
    game->tap(at({0.25f, 0.9f}));
    game->tap(at({0.1f, 0.75f}));
    EXPECT_FALSE(shows(own)) << "the corner's edges are outside it";

    tapCorner();
    // The other log's button is in view again here, but it must not replace the page that is open.
    tap(other);
    EXPECT_EQ(page().text, opened);
    tap(own);
    EXPECT_THAT(page().text, IsEmpty());
    EXPECT_FALSE(shows("white.jpg"));
  }
  tap("home_resume.png");
  waitFor("Save file not found. Please start a new game.");
}

TEST_P(DebugOverlay, TheAnalyticsLogIsReadAtEachOpeningAndTheAdLogWithTheHomeScreen) {
  launch();
  record("firebase: an_event\n");
  record("an advertisement\n");

  tap("firebase");
  EXPECT_THAT(page().text, HasSubstr("an_event"));
  tapCorner();
  tap("firebase");
  tap("adDebug");
  // The advertisement was recorded after the home screen was built, so this log still has its
  // heading alone; building the screen anew picks the line up.
  EXPECT_EQ(page().text, "Init Debug Info \n\n");

  rebuildHome();
  tap("adDebug");
  EXPECT_THAT(page().text, HasSubstr("an advertisement"));
}

TEST_P(DebugOverlay, ALongLogOpensAtItsTopAndScrollsToItsEnd) {
  launch();
  for (int i = 0; i < 60; ++i) record("firebase: an_event\n");
  rebuildHome();

  tap("firebase");
  EXPECT_NEAR(page().box.top(), at({0, 0.93f}).y, 0.5);
  // A bottom edge below zero means that the text is longer than the window, without which the drag
  // would prove nothing.
  EXPECT_LT(page().box.y, 0);
  game->drag(at({0.5f, 0.3f}), at({0.5f, 0.95f}));
  wait(1);
  EXPECT_NEAR(page().box.y, 0, 0.5);
}

}  // namespace
}  // namespace mirthvale
