/*
 * Opens the feedback popup from the story menu on both layouts and tries its three buttons. Yes
 * hands one prepared mail to the host, while the others just close the popup. Each path ends by
 * checking that the popup is gone, that the shared openMenuPop flag is clear and that the story
 * reads on from where it stood.
 */
#include "Classes/Globals.h"
#include "Classes/ManagementCenter.h"
#include "Classes/Settings.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr const char* kInvitation = "Anything you say will help us improve. Thanks!";

class FeedbackFromTheMenu : public PlaytestOnBothLayouts {
 protected:
  void openPopup() {
    read({say("One."), say("Two.")});
    tap("story_menu.png");
    wait(1);
    tap("story_feed_back.png");
    waitFor(kInvitation);
    wait(1);
    forget();
  }

  void expectReadingGoesOn() {
    EXPECT_FALSE(shows(kInvitation));
    EXPECT_FALSE(globals().openMenuPop);
    next();
    EXPECT_EQ(dialogue(), "Two.");
  }
};
ON_BOTH_LAYOUTS(FeedbackFromTheMenu);

TEST_P(FeedbackFromTheMenu, YesOffersOneMailThatEndsWithTheDevicesFacts) {
  openPopup();
  tap("yes_btn.png");
  // The popup takes one answer, so neither a repeated Yes nor a No may add a mail, an event or a
  // click.
  tap("yes_btn.png");
  tap("no_btn.png");
  wait(0.3);
  // The mail waits for the popup's delay: nothing is sent at 0.3 seconds, and it is there at 0.4.
  EXPECT_THAT(happened().hostCalls, IsEmpty());
  wait(0.1);

  const ManagementCenter& facts = *ManagementCenter::GetInstance();
  const std::string body = std::string(13, '\n') + "Mirthvale\nApp Version:" + kVersion +
                           "\nDevice:" + facts.getDeviceType() +
                           "\nOS Version:" + facts.getOSVersion();
  EXPECT_THAT(happened().hostCalls,
              ElementsAre(Happenings::HostCall{"sendEmail", {"Feedback", kContactAddress, body}}));
  EXPECT_THAT(happened().events, ElementsAre("menu_feedback_yes"));
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
  expectReadingGoesOn();
}

TEST_P(FeedbackFromTheMenu, NoAndTheCrossOnlyCloseItAndTheCrossFreesTheBackKeyAtOnce) {
  for (const std::string button : {"no_btn.png", "story_close.png"}) {
    SCOPED_TRACE(button);
    openPopup();
    // The tap on the story under the popup must be swallowed; the dialogue is still at "One." when
    // this is checked below.
    tapBand();
    tap(button);
    // After No the flag holds until the popup has closed, but the cross clears it with the press
    // itself.
    EXPECT_EQ(globals().openMenuPop, button == "no_btn.png");
    wait(0.5);

    EXPECT_THAT(happened().hostCalls, IsEmpty());
    EXPECT_THAT(happened().events, IsEmpty());
    EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
    EXPECT_EQ(dialogue(), "One.");
    expectReadingGoesOn();
  }
}

}  // namespace
}  // namespace mirthvale
