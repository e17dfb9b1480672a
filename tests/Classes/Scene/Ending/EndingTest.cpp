/*
 * Plays the end of a story: the question about a rating, the promotion after it, and the reset
 * that leads back to the home screen. The tests look at the calls made to the host, the events and
 * the stored values that a relaunch finds. The last test repeats the reset in child processes that
 * are killed at one log line after another, to see which states a sudden end can leave behind.
 */
#include <csignal>
#include <filesystem>
#include <set>

#include "tests/support/ChildProcess.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Call = Happenings::HostCall;

class Ending : public Playtest {
 protected:
  // Answers a choice so that the story moves to EA.json, and returns with the rating question
  // open. What happened on the way is forgotten, so the tests see just the calls and sounds that
  // follow.
  void reachEndingA() {
    writeScript("EA.json", {feature("IS_ENDING")});
    read({say("[A]Yes"), feature("GO_EA")});
    tap("Yes");
    waitFor("Rate Us");
    forget();
  }

  /// Plays `setUp` and then `step` on a new device, in a process of its own, once for each line
  /// that `step` logs, killed at that line, and once more to its end. After each run, launches the
  /// game on what was left and reads `keys`. Returns each set of values that it read, once.
  std::set<Texts> leftByKills(const std::function<void()>& setUp, const std::function<void()>& step,
                              const Texts& keys) {
    // A child ended by a signal reports 128 plus the signal's number, which keeps the loop going.
    // If the step logs three lines, runs one to three are killed and the fourth returns 0 and is
    // the last.
    constexpr int kKilled = 128 + SIGKILL;
    std::set<Texts> left;
    for (int fatalLine = 1, status = kKilled; status == kKilled; ++fatalLine) {
      // The game launched at the end of the last round must be gone before the folder it plays
      // from is emptied.
      game.reset();
      std::filesystem::remove_all(folder.path());
      std::filesystem::create_directory(folder.path());
      status = ChildProcess([&] {
                 setUp();
                 // Counting starts after setUp, so lines logged there do not use up a kill.
                 // SIGKILL cannot be caught, so nothing gets the chance to tidy up or write out
                 // late.
                 game->onLog([linesLeft = fatalLine]() mutable {
                   if (--linesLeft == 0) std::raise(SIGKILL);
                 });
                 step();
                 return 0;
               })
                   .wait()
                   .status;
      launch();
      Texts values;
      for (const std::string& key : keys) values.push_back(stored(key));
      left.insert(values);
    }
    return left;
  }
};

TEST_F(Ending, EveryAnswerLeadsToThePromotionAndOnlyYesAndNoAreReported) {
  const std::map<std::string, std::vector<Call>> answers{
      {"yes_btn.png",
       {{"sendEventParmeters", {"popup_rate_us_yes", "chapter_id,ea"}}, {"openRateURl", {}}}},
      {"no_btn.png", {{"sendEventParmeters", {"popup_rate_us_no", "chapter_id,ea;"}}}},
      {"story_close.png", {}}};
  for (const auto& [button, calls] : answers) {
    reachEndingA();
    tap(button);
    // A second answer while the popup is going must add no report: after Yes, the calls still hold
    // nothing about No.
    tap("no_btn.png");
    waitFor("promotion_img.png");
    EXPECT_FALSE(shows("Rate Us"));
    EXPECT_EQ(happened().hostCalls, calls) << button;
  }
}

TEST_F(Ending, OnlyNoKeepsTheReaderWaitingUnderThePromotion) {
  writeScript("EA.json", {feature("IS_ENDING"), say("After.")});
  for (const auto& [button, readsOn] :
       {std::pair{"yes_btn.png", true}, std::pair{"no_btn.png", false},
        std::pair{"story_close.png", true}}) {
    SCOPED_TRACE(button);
    read({say("[A]Yes"), feature("GO_EA")});
    tap("Yes");
    waitFor("Rate Us");
    tap(button);
    waitFor("promotion_img.png");
    wait(1);
    EXPECT_EQ(shows("After."), readsOn);
  }
}

TEST_F(Ending, GetItOpensTheStoreAndResetsTheProgressButNotTheFaceChoice) {
  reachEndingA();
  tap("story_close.png");
  waitFor("getit_btn.png");
  tap("getit_btn.png");
  waitForScene("Home");
  EXPECT_THAT(happened().events, ElementsAre("storefront_yes"));
  EXPECT_THAT(happened().hostCalls, ElementsAre(Call{"openBookshelfRateURl", {}}));

  // The values are read after a kill, so they must have reached the device and not just memory.
  killAndRelaunch();
  const std::map<std::string, std::string> left{
      {"noStartRead", "0"},          {"storage_name", ""},  {"storage_chapter", "602"},
      {"storage_chapterCount", "0"}, {"notFirstOpen", "0"}, {"storage_facechoice", "A"}};
  for (const auto& [key, value] : left) EXPECT_EQ(stored(key), value) << key;
}

TEST_F(Ending, AKillDuringTheEndResetLeavesTheEndingOrAFreshStart) {
  const auto left = leftByKills(
      [this] {
        reachEndingA();
        tap("story_close.png");
        waitFor("promotion_close.png");
      },
      [this] {
        tap("promotion_close.png");
        waitForScene("Home");
      },
      {"noStartRead", "storage_chapter", "storage_name", "notFirstOpen"});
  // The four values change together or not at all: either the reset state or the ending as it was,
  // with no mixture of the two. The set is sorted, so the state that begins with "0" comes first.
  EXPECT_THAT(left, ElementsAre(Texts{"0", "602", "", "0"}, Texts{"1", "618", "Ysolde", ""}));
}

}  // namespace
}  // namespace mirthvale
