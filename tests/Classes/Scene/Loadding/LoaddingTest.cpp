/*
 * Checks when the loading screen opens the more-stories list on the way to a chapter, and how soon
 * it leaves once that list is closed. The tests start a load by a resume or by a GO_ row, then
 * watch the screen until the reader is back and compare the line it shows.
 */
#include "Classes/Globals.h"
#include "Classes/StorageCenter.h"
#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr const char* kList = "More Games";

class LoadingScreen : public Playtest {
 protected:
  /// Waits for the reader, and says whether the more-stories list was seen on the way.
  bool reachReaderSeeingList() {
    bool sawList = false;
    waitUntil(
        [&sawList] {
          // The list may be gone before the reader arrives, so a single sighting in any poll is
          // remembered.
          sawList |= shows(kList);
          return Harness::scene() == "ReadStory" && !director().isChangingScene();
        },
        20);
    return sawList;
  }

  /// The loading screen's percent, from its label.
  static int shownPercent() {
    for (const Seen& seen : look()) {
      if (seen.text.size() > 1 && seen.text.back() == '%') {
        return NumberText::stringToInt(seen.text);
      }
    }
    ADD_FAILURE() << "no percent shown";
    return -1;
  }
};

// codeType is set to the value that asks for the list, and the resume must ignore it. 602 comes
// back to the line being read, 604 to the first line of CH3.json.
TEST_F(LoadingScreen, AResumeNeverOpensTheListThatTheReaderAskedFor) {
  writeScript("CH3.json", {say("Three.")});
  for (const char* chapter : {"602", "604"}) {
    SCOPED_TRACE(chapter);
    read({say("One.")});
    progress().setChapter(chapter);
    killAndRelaunch();
    globals().codeType = "MORE_GAME";
    tap("home_resume.png");
    waitFor("yes_btn.png");
    tap("yes_btn.png");
    EXPECT_FALSE(reachReaderSeeingList());
    finishTyping();
    EXPECT_EQ(dialogue(), chapter == std::string("602") ? "One." : "Three.");
    EXPECT_FALSE(progress().getChickTheResumeButton());
  }
}

TEST_F(LoadingScreen, EnteringTheFirstChapterOpensNoList) {
  writeScript("CH2.json", {say("Second.")});
  for (const auto& [code, opensList] : {std::pair{"GO_CH1", false}, std::pair{"GO_CH2", true}}) {
    SCOPED_TRACE(code);
    writeScript("prologue.json", {say("Prologue."), feature("MORE_GAME"), feature(code)});
    if (!game) launch();
    // This makes read() start with the prologue written above. Its own rows become the chapter
    // that GO_CH1 leads to, so "First." shows up only there.
    globals().is_choose_chapter = kPrologue;
    read({say("First.")});
    ASSERT_EQ(dialogue(), "Prologue.");
    tapBand();
    if (opensList) {
      waitFor(kList);
      tap("popup_close.png");
    }
    // The list is still on screen right after its close button was tapped, so the helper sees it
    // in its first poll.
    EXPECT_EQ(reachReaderSeeingList(), opensList);
    finishTyping();
    EXPECT_EQ(dialogue(), opensList ? "Second." : "First.");
  }
}

TEST_F(LoadingScreen, AListClosedEarlyLetsItLeaveAtTheNextPoll) {
  writeScript("CH4.json", {say("Later.")});
  // Closed just after a poll, and between two.
  for (const Seconds delay : {0.0, 0.35}) {
    SCOPED_TRACE(delay);
    read({say("One."), feature("MORE_GAME"), feature("GO_CH4")});
    tapBand();
    waitFor(kList);
    wait(delay);
    tap("popup_close.png");
    waitUntil([] { return !shows(kList); });
    // The screen polls every 0.3 seconds, so after the list is gone it may take one full interval
    // and one frame.
    EXPECT_LE(waitForScene("transition"), 0.3 + 1.0 / 60);
    // It leaves before the percent has run up, instead of finishing the count first.
    EXPECT_LT(shownPercent(), 97);
    waitFor("Later.");
  }
}

}  // namespace
}  // namespace mirthvale
