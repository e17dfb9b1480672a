/*
 * Follows one reader from first launch to an ending, with the game killed in the middle and again
 * at the end. It checks that the name, the choice and the line reached carry through, and that a
 * finished story leaves no save.
 */
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using MainRoad = PlaytestOnBothLayouts;
ON_BOTH_LAYOUTS(MainRoad);

TEST_P(MainRoad, FromLaunchToAnEndingAcrossARestart) {
  writeScript("CH1.json",
              {say("Hello, [NAMING_1]."), say("[A]Left"), say("[B]Right"), feature("GO_1A")});
  // After choosing B, GO_1A leads to 1B.json and GO_EA to EB.json, so no A files are written.
  writeScript("1B.json", {say("One."), say("Two."), feature("GO_EA")});
  writeScript("EB.json", {say("The end."), feature("IS_ENDING")});
  launch();

  tap("home_new_game.png");
  waitFor("Please Enter Your Name");
  tap("Ysolde");
  game->type("Mara");
  tap("ok_btn.png");
  waitFor("Hello, Mara.");
  finishTyping();
  next();
  tap("Right");
  waitForScene("Loadding");
  waitFor("One.");
  next();
  EXPECT_THAT(happened().events, ElementsAre("new_game", "chapter_start_1", "branch_start_1b"));

  killAndRelaunch();
  resume();
  EXPECT_EQ(dialogue(), "Two.");
  next();
  waitFor("The end.");
  next();
  tap("no_btn.png");
  waitFor("promotion_close.png");
  tap("promotion_close.png");
  waitForScene("Home");
  EXPECT_THAT(happened().missing, IsEmpty());

  killAndRelaunch();
  tap("home_resume.png");
  waitFor("Save file not found. Please start a new game.");
}

}  // namespace
}  // namespace mirthvale
