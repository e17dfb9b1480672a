#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Text.h"
#include "tests/harness/Harness.h"

namespace mirthvale {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr Size kTabletScreen{768, 1024};

/// A row of a script or a table. A column that is left out reads as "null".
struct Row {
  Row(std::initializer_list<std::pair<const std::string, std::string>> cells) : cells(cells) {}
  [[nodiscard]] Row with(const std::string& column, const std::string& value) const;

  std::map<std::string, std::string> cells;
};
using Rows = std::vector<Row>;

[[nodiscard]] inline Row say(const std::string& dialogue) { return {{"Dialogue", dialogue}}; }
[[nodiscard]] inline Row feature(const std::string& code) { return {{"Feature_Code", code}}; }

/// The fixture for tests that play the game. A thing on screen is named by its text or by its
/// picture's file name, and is on screen when it is visible and inside the window.
class Playtest : public testing::Test {
 protected:
  Playtest() { options.dataFolder = folder.path(); }

  // Before the launch: change `options`, and put files over the package's.
  void writeFile(const std::string& path, const std::string& bytes) const;
  /// Writes a file of the script folder of the language in `options`.
  void writeScript(const std::string& fileName, const Rows& rows) const;
  [[nodiscard]] std::string scriptPath(const std::string& fileName) const;

  /// Starts the game, and waits for the home screen's buttons.
  void launch();
  /// Ends the game as SIGKILL would, so that only what was flushed is left, and launches it again.
  void killAndRelaunch();
  /// Makes `rows` the first chapter and opens the reader at its first row, as Ysolde; launches
  /// first if need be. No frame has passed in the reader yet.
  void open(const Rows& rows);
  /// The same, then waits for the first line to be typed.
  void read(const Rows& rows);
  /// From the home screen, through Resume and the loading screen.
  void resume();

  void wait(Seconds duration) { game->wait(duration); }
  /// Fails the test when `isDone` does not come true within `limit`. Returns the time it took.
  Seconds waitUntil(const std::function<bool()>& isDone, Seconds limit = 10);
  Seconds waitFor(const std::string& thing, Seconds limit = 10);
  Seconds waitForScene(const std::string& name, Seconds limit = 10);
  /// Waits until no typewriter is at work.
  void finishTyping();

  /// Taps the middle of the topmost such thing; of a label, the middle of its text.
  void tap(const std::string& thing);
  /// Taps it, and waits for the text that follows to be typed.
  void press(const std::string& thing);
  /// Taps the dialogue box.
  void tapBand();
  /// Taps the dialogue box, and waits for the text that follows to be typed.
  void next();

  [[nodiscard]] static std::vector<Seen> findAll(const std::string& thing);
  [[nodiscard]] static bool shows(const std::string& thing) { return !findAll(thing).empty(); }
  /// The topmost such thing; the test fails when there is none.
  [[nodiscard]] static Seen find(const std::string& thing);
  /// The text in the topmost dialogue box that holds one.
  [[nodiscard]] static std::string dialogue();
  /// The name in the topmost name box that is shown.
  [[nodiscard]] static std::string speaker();

  [[nodiscard]] static std::string stored(const std::string& key);
  /// The row that the reader has saved.
  [[nodiscard]] static int savedLine();
  /// What happened since the launch or the last `forget`.
  [[nodiscard]] const Happenings& happened() { return game->happened(); }
  [[nodiscard]] Texts heard();
  void forget() { game->happened() = {}; }

  TemporaryFolder folder;
  Options options;
  std::optional<Harness> game;
};

/// For tests that run on the phone and on the tablet layout.
class PlaytestOnBothLayouts : public Playtest, public testing::WithParamInterface<Size> {
 protected:
  PlaytestOnBothLayouts() { options.screen = GetParam(); }
};

#define ON_BOTH_LAYOUTS(Suite)                                                    \
  INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(kPhoneScreen, kTabletScreen), \
                           [](const auto& test) { return test.index == 0 ? "Phone" : "Tablet"; })

}  // namespace mirthvale
