/*
 * Kills, damages or starves the game of disk space and then checks what a fresh launch resumes.
 * The risky part mostly runs in a child process that uses the same save folder, while the parent
 * waits for its end and then launches a game of its own. The parent drops its running game before
 * it starts a child.
 */
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/io/Store.h"
#include "tests/harness/AutoPlayer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Dice.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 128 + SIGKILL;

// Kept trivially copyable, as std::atomic demands of what it holds.
struct Position {
  int chapter = 0;
  int row = 0;
};

Position savedPosition() {
  return {store().getInt("storage_chapter"), store().getInt("storage_chapterCount")};
}

class Mishap : public Playtest {
 protected:
  /// Leaves a save at the second of three lines, and no game running.
  void saveAtSecondLine() {
    read({say("One."), say("Two."), say("Three.")});
    next();
    game.reset();
  }
};

// A child dies at its first log line after the tap, the next at its second, and so on.
TEST_F(Mishap, AKillAnywhereInAChapterChangeResumesJustBeforeOrJustAfterIt) {
  writeScript("CH2.json", {say("New chapter.")});
  std::map<std::string, int> resumedAt;
  // Ends with the first child that outlives its count of log lines. That run is resumed too, which
  // makes sure of one "New chapter.".
  for (int fatalLine = 1, status = kKilled; status == kKilled; ++fatalLine) {
    game.reset();
    status = ChildProcess([&] {
               read({say("First line."), say("Last line."), feature("GO_CH2")});
               next();
               // The count lives in the closure and starts only here, so lines logged while
               // getting to the last line do not use it up.
               game->onLog([left = fatalLine]() mutable {
                 if (--left == 0) std::raise(SIGKILL);
               });
               tapBand();
               waitFor("New chapter.");
               return 0;
             })
                 .wait()
                 .status;
    launch();
    resume();
    ++resumedAt[dialogue()];
  }
  // A map is sorted by key, so this allows just these two places and demands that both occurred.
  EXPECT_THAT(resumedAt, ElementsAre(testing::Key("Last line."), testing::Key("New chapter.")));
}

// KILLS=n sets how many.
TEST_F(Mishap, AKillAtAnyMomentOfTheStoryNeverLosesARowThatWasShown) {
  // Shared memory stays common to parent and child, where an ordinary variable would become a
  // separate copy in the child.
  void* memory = mmap(nullptr, sizeof(std::atomic<Position>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& shown = *new (memory) std::atomic<Position>();
  Dice dice(1);
  for (unsigned kills = numberFromEnvironment("KILLS", 20); kills > 0; --kills) {
    game.reset();
    // Chapter 0 marks that this child has reported nothing yet; without the reset the wait below
    // would pass on the last child's position.
    shown = Position{};
    ChildProcess child([&] {
      launch();
      // The second option answers the one riddle, so this reader never goes back a row.
      for (AutoPlayer player(*game, {.option = 1});; player.step()) shown = savedPosition();
      return 0;
    });
    ASSERT_TRUE(eventually([&] { return shown.load().chapter != 0; }));
    std::this_thread::sleep_for(std::chrono::microseconds(dice.below(30'000)));
    ASSERT_EQ(child.kill(SIGKILL).status, kKilled);

    launch();
    const Position before = shown;
    const Position saved = savedPosition();
    // The child saves first and reports after, so the save may be ahead but not behind. From 3/12,
    // both 3/13 and 4/0 are right, while 3/11 is a lost row.
    EXPECT_TRUE(saved.chapter == before.chapter ? saved.row >= before.row : saved.row == 0)
        << before.chapter << "/" << before.row << " became " << saved.chapter << "/" << saved.row;
    EXPECT_THAT(happened().log, Not(Contains(HasSubstr("damaged"))));
    if (store().getFlag("noStartRead")) resume();
  }
  munmap(memory, sizeof(std::atomic<Position>));
}

TEST_F(Mishap, ADamagedStoreIsKeptAsideAndANewGameCanBeSaved) {
  saveAtSecondLine();
  writeFile("store.sqlite", std::string(8192, 'x'));
  launch();
  EXPECT_EQ(fs::file_size(folder.path() + "store.sqlite.damaged"), 8192U);

  AutoPlayer player(*game, {});
  for (int steps = 0; steps < 200 && dialogue() != "Three."; ++steps) player.step();
  killAndRelaunch();
  resume();
  EXPECT_EQ(dialogue(), "Three.");
}

TEST_F(Mishap, WhereNothingCanBeWrittenReadingGoesOnAndTheOldSaveIsKept) {
  saveAtSecondLine();
  const auto ending = ChildProcess([this] {
                        // Unlike a folder's permissions, this holds for root too.
                        const rlimit nothing{0, 0};
                        // A write beyond the limit raises this signal, which by default ends the
                        // process. Ignored, it lets the write fail with an error instead.
                        std::signal(SIGXFSZ, SIG_IGN);
                        setrlimit(RLIMIT_FSIZE, &nothing);
                        launch();
                        resume();
                        const bool resumed = dialogue() == "Two.";
                        next();
                        return resumed && dialogue() == "Three." ? 0 : 1;
                      }).wait();
  EXPECT_EQ(ending.status, 0);

  launch();
  resume();
  // The step to "Three." happened only in the child's memory.
  EXPECT_EQ(dialogue(), "Two.");
}

}  // namespace
}  // namespace mirthvale
