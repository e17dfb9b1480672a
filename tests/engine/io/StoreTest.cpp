/*
 * Runs a Store on real files in a temporary folder and checks what they hold after a normal end, a
 * kill, damage, a full disk or missing permissions. Work that has to be killed, limited or
 * stripped of its rights runs in a child process, which reports through its output, so the test
 * process can still inspect the files afterwards. Many stores live for one block or statement,
 * because the end of a Store also saves what was set without a flush.
 */
#include "engine/io/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "tests/harness/Recorder.h"
#include "tests/harness/TemporaryFolder.h"
#include "tests/support/ChildProcess.h"

namespace mirthvale {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr uid_t kNobody = 65534;

// Inside an open Batch the flush commits nothing yet; the batch tests depend on that.
void save(Store& store, const std::string& key, const std::string& value) {
  store.setText(key, value);
  store.flush();
}

// A write beyond the limit raises SIGXFSZ, which would end the process; once ignored, the write
// fails with an error instead, as on a full disk. Only the soft limit is lowered, so a second call
// can raise it again. Both settings hold for the whole process, so this belongs in a child.
void limitFileSizes(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

class StoreFile : public testing::Test {
 protected:
  // Gives back the write permission that becomeReadOnly took from the folder, without which its
  // files cannot be deleted. This body runs before the members are destroyed, so the folder is
  // still there.
  ~StoreFile() override { fs::permissions(folder.path(), fs::perms::owner_all); }

  /// Has a process do `work` on the store, and kills it there.
  void killAfter(const std::function<void(Store&)>& work) const {
    ChildProcess child([&] {
      Store store(path);
      work(store);
      std::cout << "done" << std::endl;
      // Waiting here keeps the store open, so its destructor cannot save or tidy up before the
      // kill. The parent kills only after it has read "done", when the work is complete.
      return pause();
    });
    ASSERT_EQ(child.readLine(), "done");
    ASSERT_EQ(child.kill(SIGKILL).status, 128 + SIGKILL);
  }

  /// What `work` returns in a process of its own, followed by the lines that it logged.
  std::string inChild(const std::function<std::string()>& work) {
    // What the child logs does not reach the parent's recorder, so the lines follow the result
    // through the output.
    const auto tell = [&] {
      std::cout << work();
      for (const std::string& line : log()) std::cout << '\n' << line;
      return 0;
    };
    return ChildProcess(tell).finish().output;
  }

  /// Root may write anywhere, so this also makes the process somebody else.
  void becomeReadOnly() const {
    for (const auto& file : fs::directory_iterator(folder.path())) {
      fs::permissions(file, fs::perms{0444});
    }
    fs::permissions(folder.path(), fs::perms{0555});
    // This comes last because the new user does not own the files and could not change their
    // permissions. There is no way back from it, so call this in a child.
    if (geteuid() == 0 && setuid(kNobody) != 0) std::abort();
  }

  [[nodiscard]] std::string contents(const std::string& suffix = "") const {
    return Files(folder.path(), folder.path()).read(path + suffix).value_or("");
  }
  [[nodiscard]] const std::vector<std::string>& log() const { return recorder.happened.log; }

  TemporaryFolder folder;
  // Read as a URI, the path would end at the "?" or "#", so these characters check that it is
  // taken literally.
  std::string path = folder.path() + "store #1?.sqlite";
  Recorder recorder{false};
  // Declared after the recorder it is built from, and therefore destroyed before it.
  LogRoute route{recorder};
};

TEST_F(StoreFile, KeepsAnyBytesAndTellsEmptyFromAbsent) {
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  const std::string odd("a\0'\xFF", 4);
  {
    Store store(path);
    store.setText(odd, odd);
    store.setText("empty", "");
    store.setInt("number", -12);
    store.setFlag("flag", true);
  }
  const Store store(path);
  EXPECT_EQ(store.find(odd), odd);
  EXPECT_EQ(store.find("empty"), "");
  EXPECT_EQ(store.find("absent"), std::nullopt);
  EXPECT_EQ(store.getInt("number"), -12);
  EXPECT_EQ(store.getInt(odd), 0);
  EXPECT_EQ(store.find("flag"), "1");
}

TEST_F(StoreFile, WhatWasFlushedSurvivesAKillAndAnOpenBatchDoesNot) {
  // Lives outside the work so that the outer batch is still open at the kill, while the inner one
  // has ended. Neither the flush in save nor the end of the inner batch may commit the 8.
  std::optional<Store::Batch> outer;
  killAfter([&](Store& store) {
    save(store, "line", "7");
    outer.emplace(store);
    const Store::Batch inner(store);
    save(store, "line", "8");
  });
  EXPECT_EQ(Store(path).find("line"), "7");
}

TEST_F(StoreFile, KillInTheMiddleOfWritingNeverSplitsABatch) {
  for (int round = 1; round <= 10; ++round) {
    ChildProcess writer([this] {
      Store store(path);
      for (int n = store.getInt("first") + 1; n > 0; ++n) {
        // The batch for n - 1 has closed by now, so each number printed is known to be committed.
        std::cout << n - 1 << std::endl;
        const Store::Batch batch(store);
        for (const char* key : {"first", "second"}) save(store, key, concat(n));
      }
      return 0;
    });
    int committed = 0;
    // Later rounds read more lines, which moves the kill to other places. In the first round the
    // last of 20 lines says 19; the writer may have gone on since, so the store must hold at least
    // 19.
    for (int line = 0; line < 20 * round; ++line) committed = std::stoi(writer.readLine().value());
    writer.kill(SIGKILL);

    const Store store(path);
    EXPECT_GE(store.getInt("first"), committed);
    EXPECT_EQ(store.find("first"), store.find("second"));
  }
  EXPECT_THAT(log(), testing::IsEmpty());
}

TEST_F(StoreFile, UnchangedValueCostsNoWrite) {
  Store store(path);
  save(store, "line", "7");
  // SQLite may put a commit in the "-wal" file first, so both files count as the disk.
  const auto disk = [this] { return std::hash<std::string>{}(contents() + contents("-wal")); };
  const auto before = disk();
  save(store, "line", "7");
  EXPECT_EQ(disk(), before);
  // Nothing is flushed between the two changes, so the value is back to what the disk holds when
  // the flush comes.
  store.setText("line", "");
  save(store, "line", "7");
  EXPECT_EQ(disk(), before) << "changed and changed back";
  save(store, "line", "8");
  EXPECT_NE(disk(), before);
}

TEST_F(StoreFile, DamagedFilesAreSetAsideOneBesideTheOther) {
  Store(path).setText("line", std::string(20'000, 'x'));
  const std::string sound = contents();
  // The first 4096 bytes stay intact, so the file starts like a sound one and the damage lies
  // further in.
  const std::string scribbled = sound.substr(0, 4096) + std::string(sound.size() - 4096, '#');
  // The three kinds are a file that is no database, one cut short and one overwritten. Each round
  // finds the files set aside before it, so the suffix counts up instead of replacing one of them.
  for (const auto& [bytes, aside] : {std::pair{std::string(500, '#'), ".damaged"},
                                     {sound.substr(0, 9000), ".damaged-2"},
                                     {scribbled, ".damaged-3"}}) {
    ASSERT_TRUE(Files::write(path, bytes));
    {
      Store store(path);
      EXPECT_EQ(store.find("line"), std::nullopt);
      store.setText("line", "1");
    }
    EXPECT_TRUE(contents(aside) == bytes) << aside;
    EXPECT_EQ(Store(path).find("line"), "1");
  }
  EXPECT_THAT(log(), AllOf(testing::SizeIs(3), testing::Each(HasSubstr("damaged"))));
}

TEST_F(StoreFile, DiskThatFillsUpIsLoggedOnceAndCaughtUpWithLater) {
  const std::string report = inChild([this] {
    Store store(path);
    // The limit comes after the opening, so it is the saving that fails here. Two failed saves may
    // log one line between them, which the expression below checks by allowing a single line after
    // "kept".
    limitFileSizes(0);
    for (const char* key : {"first", "second"}) save(store, key, "kept");
    limitFileSizes(RLIM_INFINITY);
    store.flush();
    // A second Store reads from the file and not from the first one's memory, so "kept" shows that
    // the last flush wrote what the earlier ones could not.
    return Store(path).getText("first");
  });
  EXPECT_THAT(report, testing::MatchesRegex("kept\n[^\n]*cannot save[^\n]*"));
}

/// How the run before left the store, and what keeps this one from writing.
enum class LastRun { None, Ended, Killed, KilledAndCopied };
enum class Obstacle { ReadOnly, Full };

class UnwritableStore : public StoreFile,
                        public testing::WithParamInterface<std::tuple<LastRun, Obstacle>> {};
INSTANTIATE_TEST_SUITE_P(, UnwritableStore,
                         testing::Combine(testing::Values(LastRun::None, LastRun::Ended,
                                                          LastRun::Killed,
                                                          LastRun::KilledAndCopied),
                                          testing::Values(Obstacle::ReadOnly, Obstacle::Full)));

TEST_P(UnwritableStore, ReadsWhatWasSavedAndWorksOnInMemory) {
  const auto [lastRun, obstacle] = GetParam();
  if (lastRun == LastRun::Ended) Store(path).setText("line", "7");
  // Relies on the order of LastRun, in which both killed cases come last. The killed store never
  // closes, so the 7 may still be in the "-wal" file alone.
  if (lastRun >= LastRun::Killed) killAfter([](Store& store) { save(store, "line", "7"); });
  // Without its "-shm" index, and with no way to write a new one, the "-wal" file must still be
  // read.
  if (lastRun == LastRun::KilledAndCopied) fs::remove(path + "-shm");
  const std::string saved = lastRun == LastRun::None ? "" : "7";

  const std::string report = inChild([&, obstacle = obstacle] {
    // The obstacle has to be in place before the store opens, since opening may already want to
    // write.
    obstacle == Obstacle::Full ? limitFileSizes(0) : becomeReadOnly();
    Store store(path);
    const std::string found = store.getText("line");
    save(store, "line", "8");
    return found + " then " + store.getText("line");
  });
  EXPECT_THAT(report, AllOf(StartsWith(saved + " then 8\n"), HasSubstr("cannot save"),
                            Not(HasSubstr("damaged"))));
  // The 8 existed only in the child's memory, so the file still holds what the last run saved.
  EXPECT_EQ(Store(path).getText("line"), saved);
}

}  // namespace
}  // namespace mirthvale
