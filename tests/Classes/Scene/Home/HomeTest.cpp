/*
 * Plays the home screen from its opening through its popups to the start of a new game. Popups
 * block the buttons beneath them by way of shared flags, so the tests check those flags as well as
 * what is shown. A new game over an existing story asks first, then goes through the loading
 * screen to the naming popup and the first line. The debug chooser and a small popup that can be
 * hidden and shown again are tried at the end.
 */
#include "Classes/Scene/Common/ClosePopup.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using HomeScreen = Playtest;

constexpr const char* kNoSave = "Save file not found. Please start a new game.";
constexpr const char* kExit = "Are you sure to exit this app ?";

TEST_F(HomeScreen, OpensWithItsMusicAndPopsItsTitleAndButtonsIn) {
  game.emplace(options).launchGame();
  // Checked before any time has passed, while the button has yet to pop in.
  EXPECT_FALSE(shows("home_new_game.png"));
  wait(1);
  const Seen button = find("home_new_game.png");
  EXPECT_NEAR(button.box.width, 0.996 * button.node->width(), 0.01);
  EXPECT_THAT(heard(),
              ElementsAre("read_between_the_lines.mp3", "popup-open.mp3", "popup-open.mp3"));
  EXPECT_FALSE(shows("home_chapters.png"));
  EXPECT_THAT(happened().missing, IsEmpty());
}

TEST_F(HomeScreen, UnderAPopupItsButtonsOnlyReportTheirTaps) {
  launch();
  tap("home_resume.png");
  tap("home_new_game.png");
  waitFor(kNoSave);
  // The back key must not open the exit popup over this one, so a single panel is counted below.
  // The blocked buttons still report, which gives three events.
  game->key(Key::Back);
  tap("home_resume.png");
  wait(1);
  EXPECT_EQ(findAll("popup_no_title.png").size(), 1U);
  EXPECT_THAT(happened().events, ElementsAre("resume_game", "new_game", "resume_game"));

  forget();
  tap("ok_btn.png");
  // The popup is already closing, so this press must add neither a click nor a second closing
  // sound.
  tap("story_close.png");
  wait(0.5);
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
  tap("home_resume.png");
  waitFor(kNoSave);
}

TEST_F(HomeScreen, TheExitPopupClosesOnNoAndEndsTheGameOnYes) {
  launch();
  // Yes has to come last, because it ends the game and leaves nothing to open the popup again.
  for (const char* answer : {"no_btn.png", "story_close.png", "yes_btn.png"}) {
    EXPECT_FALSE(shows(kExit) || director().hasEnded());
    game->key(Key::Back);
    wait(0.3);
    EXPECT_TRUE(flags().getSubTouchSign());
    forget();
    tap(answer);
    // It acts at once, with a click and no closing sound, and gives the touches back.
    EXPECT_THAT(heard(), ElementsAre("click.mp3")) << answer;
    if (!director().hasEnded()) {
      EXPECT_FALSE(shows(kExit)) << answer;
      EXPECT_FALSE(flags().getSubTouchSign()) << answer;
    }
  }
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(HomeScreen, TheBackKeyClosesTheExitPopupItOpened) {
  launch();
  game->key(Key::Back);
  wait(0.3);
  ASSERT_TRUE(shows(kExit));
  forget();
  game->key(Key::Back);
  EXPECT_FALSE(shows(kExit));
  EXPECT_FALSE(flags().getSubTouchSign());
  EXPECT_THAT(heard(), IsEmpty());
  tap("home_resume.png");
  waitFor(kNoSave);
}

TEST_F(HomeScreen, ANewGameOverAStoryChangesNothingUntilItGoesAhead) {
  read({say("One."), say("Two.")});
  next();
  // This stands for progress from the old story: it must outlive both the relaunch and the No, and
  // go back to 0 once the new game starts.
  progress().setIsUpAndDown2(true);
  killAndRelaunch();
  const auto answer = [this](const char* button) {
    tap("home_new_game.png");
    waitFor("Are you sure to start a new game? Your previous progress will be lost!");
    tap(button);
    wait(0.5);
  };

  answer("no_btn.png");
  EXPECT_EQ(stored("storage_isUpAndDown2"), "1");
  // Lines count from zero, so 1 is "Two.", where the reader had stopped.
  EXPECT_EQ(savedLine(), 1);

  answer("yes_btn.png");
  waitFor("ok_btn.png");
  tap("ok_btn.png");
  waitFor("One.");
  EXPECT_EQ(stored("storage_isUpAndDown2"), "0");
}

TEST_F(HomeScreen, TheLoadingBarCountsUpAndLeavesWhenItIsFull) {
  launch();
  tap("home_new_game.png");
  waitForScene("transition");
  wait(1.5);
  EXPECT_TRUE(shows("50%"));
  EXPECT_EQ(audio().music().id, kInvalidPlayId);
  // The first transition led to the loading screen and this second one leads away from it. They
  // are 2.64 seconds apart, of which 1.5 have passed.
  EXPECT_NEAR(waitForScene("transition"), 2.64 - 1.5, 0.04);
  forget();
  // The title and the buttons pop in out of view, and silently.
  wait(0.7);
  EXPECT_THAT(heard(), Not(Contains("popup-open.mp3")));
  waitFor("name_bg.png");
  EXPECT_FALSE(shows("biaoti.png") || shows("home_new_game.png"));
}

TEST_F(HomeScreen, TheDebugChooserSetsWhereANewGameStarts) {
  options.debug = true;
  writeScript("1A.json", {say("A branch.")});
  launch();
  tap("home_chapters.png");
  tap("1A");
  // The chooser's button also puts the list away, so the choice must hold after the list is gone.
  tap("home_chapters.png");
  EXPECT_FALSE(shows("1A"));

  tap("home_new_game.png");
  waitFor("ok_btn.png");
  tap("ok_btn.png");
  waitFor("A branch.");
}

TEST_F(HomeScreen, TheSmallPopupCanBeMovedOutOfViewAndBack) {
  launch();
  PopupForSmall* popup = director().runningScene()->addChild(PopupForSmall::create());
  const Rect place = find("iap_popup.png").box;
  // The callback moves the popup out of view without destroying it, so the same pointer can be
  // used to show it again in its old place.
  popup->okCallback(nullptr);
  EXPECT_FALSE(shows("iap_popup.png") || shows("touming_bg.png"));
  popup->showPopup();
  EXPECT_NEAR(find("iap_popup.png").box.y, place.y, 0.01);
}

}  // namespace
}  // namespace mirthvale
