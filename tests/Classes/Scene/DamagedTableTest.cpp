#include <array>
#include <filesystem>

#include "engine/host/Desktop.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

namespace fs = std::filesystem;

struct TableScene {
  const char* table;
  /// A code that the undamaged table has a row for.
  const char* code;
  /// To end what it shows without a row: a blank page, or a silent call. The rest do not open.
  int taps = 0;
};

constexpr std::array kScenes{
    TableScene{"Choose Props.json", "PROP_1"}, TableScene{"Music.json", "MUSIC_1"},
    TableScene{"Naming.json", "NAMING_2"},     TableScene{"Introduction.json", "INTRODUCTION_1"},
    TableScene{"Comics.json", "COMICS_1", 2},  TableScene{"Quiz.json", "QUIZ_1"},
    TableScene{"Call.json", "CALL_1", 2},      TableScene{"Post Ads.json", "ADS_1"},
};

struct Damage {
  const char* name;
  /// What is left of the file; null when it is gone.
  const char* bytes;
};

void linkFiles(const fs::path& from, const fs::path& to) {
  constexpr auto kThroughLinks = fs::directory_options::follow_directory_symlink;
  for (const auto& entry : fs::recursive_directory_iterator(from, kThroughLinks)) {
    const fs::path twin = to / entry.path().lexically_relative(from);
    if (entry.is_directory()) {
      fs::create_directory(twin);
    } else {
      fs::create_symlink(entry, twin);
    }
  }
}

class DamagedTable : public Playtest, public testing::WithParamInterface<Damage> {
 protected:
  /// Plays from a package of links to the real one's files, less the tables.
  DamagedTable() {
    linkFiles(desktop::programFolder() + "Resources", package.path());
    options.packageFolder = package.path();
    for (const TableScene& scene : kScenes) {
      EXPECT_TRUE(fs::remove(package.path() + scriptPath(scene.table))) << scene.table;
      if (GetParam().bytes) writeFile(scriptPath(scene.table), GetParam().bytes);
    }
  }

  TemporaryFolder package;
};

INSTANTIATE_TEST_SUITE_P(, DamagedTable,
                         testing::Values(Damage{"Missing", nullptr}, Damage{"NoBytes", ""},
                                         Damage{"CutOff", R"([{"Code": "PROP_1", "Ti)"},
                                         Damage{"NoArray", R"({"Code": "PROP_1"})"},
                                         Damage{"NoRows", "[]"},
                                         Damage{"OddRows", R"([7, null, [], {}, {"Code": {}}])"}),
                         [](const auto& test) { return test.param.name; });

TEST_P(DamagedTable, IsLoggedAndEverySceneHandsTheStoryBack) {
  for (const TableScene& scene : kScenes) {
    SCOPED_TRACE(scene.table);
    read({say("Before."), feature(scene.code), say("After."), say("And on.")});
    const std::size_t thingsBefore = look().size();
    tapBand();
    for (int tap = 0; tap < scene.taps; ++tap) {
      wait(1.5);
      tapBand();
    }
    waitFor("After.", 1);
    EXPECT_THAT(happened().log,
                Contains(testing::AllOf(HasSubstr(".json"), HasSubstr(scene.code))));

    finishTyping();
    EXPECT_EQ(look().size(), thingsBefore);
    next();
    EXPECT_EQ(dialogue(), "And on.");
  }
}

}  // namespace
}  // namespace mirthvale
