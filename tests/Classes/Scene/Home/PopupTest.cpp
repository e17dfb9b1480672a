/*
 * Asks the new game question on the home screen and checks when each answer takes effect. Yes
 * keeps the screen blocked until the loading screen replaces it, while No and the cross free it at
 * the press and let the popup close a little later.
 */
#include "Classes/Globals.h"
#include "Classes/StorageCenter.h"
#include "engine/io/Store.h"
#include "tests/harness/Harness.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr const char* kQuestion =
    "Are you sure to start a new game? Your previous progress will be lost!";

class NewGameQuestion : public Playtest {
 protected:
  void ask() {
    launch();
    // Setting the flag directly makes the game ask its question without a story having been read
    // first.
    store().setFlag(kStoryInProgressKey, true);
    tap("home_new_game.png");
    waitFor(kQuestion);
    wait(0.5);
    forget();
  }
};

TEST_F(NewGameQuestion, YesAnswersOnceAndLeadsToTheLoadingScreenAfterItsDelay) {
  ask();
  tap("yes_btn.png");
  // Neither press may undo the Yes; the one click heard at the end confirms it.
  tap("no_btn.png");
  tap("story_close.png");
  EXPECT_TRUE(globals().isOpenPop);
  wait(0.3);
  EXPECT_TRUE(shows(kQuestion));
  EXPECT_FALSE(progress().getGnewGame());

  waitForScene("Loadding", 0.1);
  EXPECT_TRUE(progress().getGnewGame());
  EXPECT_TRUE(globals().isOpenPop);
  EXPECT_THAT(heard(), ElementsAre("click.mp3"));
}

TEST_F(NewGameQuestion, NoAndTheCrossFreeTheHomeScreenAtOnceAndCloseWithASound) {
  for (const char* answer : {"no_btn.png", "story_close.png"}) {
    SCOPED_TRACE(answer);
    ask();
    tap(answer);
    EXPECT_FALSE(globals().isOpenPop);
    // The flag is already clear but the popup is still in view, and it must not take a second
    // answer.
    tap("yes_btn.png");
    wait(0.3);
    EXPECT_TRUE(shows(kQuestion));
    EXPECT_THAT(heard(), ElementsAre("click.mp3"));

    wait(0.1);
    EXPECT_FALSE(shows(kQuestion));
    EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
    EXPECT_EQ(Harness::scene(), "Home");
    EXPECT_FALSE(progress().getGnewGame());
  }
}

}  // namespace
}  // namespace mirthvale
