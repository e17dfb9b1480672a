/*
 * Declines the welcome back popup with each of its two refusing buttons, then resumes the story
 * for real.
 */
#include "Classes/Globals.h"
#include "tests/harness/Harness.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using WelcomeBack = Playtest;

constexpr const char* kWelcome = "Welcome back! Let's continue your love adventure!";

TEST_F(WelcomeBack, NoAndTheCrossOnlyCloseItAndTheMusicIsStillToBeRestarted) {
  read({say("One."), say("Two.")});
  next();
  killAndRelaunch();
  for (const char* answer : {"no_btn.png", "story_close.png"}) {
    SCOPED_TRACE(answer);
    tap("home_resume.png");
    waitFor(kWelcome);
    forget();
    tap(answer);
    // A Yes pressed while the popup closes must not start the story.
    tap("yes_btn.png");
    wait(0.5);
    EXPECT_FALSE(shows(kWelcome));
    EXPECT_EQ(Harness::scene(), "Home");
    // The flag has to outlast both refusals, since it marks that the music is still to be
    // restarted when the story resumes.
    EXPECT_TRUE(globals().welcomeBack);
    EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
  }
  resume();
  EXPECT_EQ(dialogue(), "Two.");
}

}  // namespace
}  // namespace mirthvale
