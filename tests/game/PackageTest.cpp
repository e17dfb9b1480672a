#include <filesystem>
#include <regex>
#include <set>

#include "Classes/Chapters.h"
#include "Classes/Scene/Choice/OptionList.h"
#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/Marks.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/ReadStory/ScriptData.h"
#include "Classes/Scene/ReadStory/ScriptMarks.h"
#include "engine/io/Files.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

namespace fs = std::filesystem;

/// As wide as a name can well be, and ending in a letter that takes the next byte with it.
constexpr const char* kAwkwardName = "Maomwoé";

/// Every key of every row of a file in the script folder.
Records rowsOf(const std::string& file, const std::string& root = "") {
  const std::string path =
      root.empty() ? ScriptData::FielManagementPath(file) : root + "script/" + file;
  const auto document = parseJson(files().read(path).value());
  if (!document) throw std::runtime_error(path + " is not JSON");
  Records rows;
  for (const auto& object : document->GetArray()) {
    Record& row = rows.emplace_back();
    for (const auto& member : object.GetObject()) {
      row.add(member.name.GetString(), JsonText::deCodeJsonValueToString(member.value));
    }
  }
  return rows;
}

Texts storyFiles() {
  Texts names{chapterFile(kEndingC).value()};
  for (int code = kPrologue; code < kLetterTable; ++code)
    names.push_back(chapterFile(code).value());
  return names;
}

Records storyRows() {
  Records all;
  for (const std::string& file : storyFiles())
    std::ranges::copy(rowsOf(file), std::back_inserter(all));
  return all;
}

std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(files().fullPath(folder))) {
    names.insert(entry.path().filename());
  }
  return names;
}

std::string withNames(const std::string& text) {
  static const std::regex mark(R"(\[NAMING_[123]\])");
  return std::regex_replace(text, mark, kAwkwardName);
}

/// The package as a device of one language and one layout finds it.
class Package : public Playtest, public testing::WithParamInterface<std::tuple<const char*, Size>> {
 protected:
  void SetUp() override {
    std::tie(options.language, options.screen) = GetParam();
    launch();
  }

  /// `names` is a cell, which may hold several separated by commas.
  static void expectFiles(const std::string& folder, const std::string& names) {
    for (const std::string& name : splitEntries(names, ',')) {
      if (name.empty() || name == kNull || name == "[NA]") continue;
      EXPECT_TRUE(files().isReadable(folder + name)) << folder << name;
    }
  }

  /// Each alternative of `text` must fit four lines of the dialogue box.
  static void expectFitsTheBox(const std::string& text) {
    Texts parts = sortPieces(piecesAfterMarks(withNames(text), kBraces), "ABCD").texts;
    if (parts.empty()) parts = {withNames(text)};
    for (const std::string& part : parts) {
      Label label(part, kGothic, ByLayout<float>{.phone = 38, .tablet = 58});
      label.setDimensions({make<DialogueBox>()->width() - 90, 0});
      EXPECT_LE(label.lineCount(), 4) << part;
    }
  }
};
INSTANTIATE_TEST_SUITE_P(, Package,
                         testing::Combine(testing::Values("en", "fr"),
                                          testing::Values(kPhoneScreen, kTabletScreen)));

TEST_P(Package, HoldsEveryFileThatAScriptOrATableNames) {
  const std::string common = kCommonRoot;
  const std::string interface = interfacePicture("");
  const std::string effects = common + "music/sound_effect/";
  const std::string music = common + "music/bg_music/";
  const std::string comics =
      common + "feature/comic/" + ManagementCenter::GetInstance()->getUiPath();

  for (const Record& row : storyRows()) {
    expectFiles(common + "background/", row["Background_Pic"]);
    expectFiles(common + "character/", row["Character_Pic"] + "," + row["Props_Pic"]);
    expectFiles(effects, row["Sound_Effect"]);
    expectFiles(music, row["Background_Music"]);
  }
  for (const auto& [table, column, place] : std::vector<std::array<std::string, 3>>{
           {"Call.json", "Picture", common + "feature/call/"},
           {"Comics.json", "Strips", comics},
           {"Comics.json", "Sound", effects},
           {"Introduction.json", "Character_Pic", common + "character/"},
           {"Introduction.json", "Info", interface},
           {"Message.json", "Avatar", interface},
           {"Message list.json", "Avatar", interface},
           {"Naming.json", "pic", interface}}) {
    for (const Record& row : rowsOf(table)) expectFiles(place, row[column]);
  }
  for (const auto& [table, place] : {std::pair{"Music.json", music},
                                     std::pair{"Choose Props.json", common + "feature/props/"}}) {
    for (const Record& row : rowsOf(table)) {
      for (const Option& option : parseOptionList(row["Options"])) expectFiles(place, option.file);
    }
  }
  for (const Record& row : rowsOf("Quiz.json")) expectFiles(interface, row["Code"] + ".png");
  expectFiles(comics, "11.jpg");
}

TEST_P(Package, HoldsEveryPictureAndSoundThatAScreenNames) {
  std::set<std::string> packaged = filesIn(interfacePicture(""));
  for (const char* folder :
       {"common/background", "common/music/bg_music", "common/music/sound_effect",
        "common/feature/comic/ui", "MoreStory/Android",
        isTabletLayout() ? "MoreStory/Android/HOME/IPAD" : "MoreStory/Android/HOME/IPHONE"}) {
    packaged.merge(filesIn(concat("qeb/res/", folder)));
  }

  const std::regex quotedName(R"re("([\w-]+\.(png|jpg|mp3))")re");
  int namesFound = 0;
  for (const auto& entry : fs::recursive_directory_iterator(MIRTHVALE_SOURCE_DIR "/Classes")) {
    const std::string source = files().read(entry.path()).value_or("");
    for (std::sregex_iterator name(source.begin(), source.end(), quotedName), end; name != end;
         ++name, ++namesFound) {
      EXPECT_TRUE(packaged.contains(name->str(1))) << entry.path() << " names " << name->str(1);
    }
  }
  EXPECT_GT(namesFound, 100);
}

TEST_P(Package, HasRowsForEveryFeatureCode) {
  const std::vector<std::array<const char*, 3>> tables{
      {"COMICS", "Comics.json", "Code"},
      {"MESSAGE_", "Message.json", "Code"},
      {"MUSIC", "Music.json", "Code"},
      {"NAMING", "Naming.json", "code"},
      {"PROP", "Choose Props.json", "Code"},
      {"QUIZ", "Quiz.json", "Code"},
      {"ADS", "Post Ads.json", "Code"},
      {"CALL", "Call.json", "Code"},
      {"INTRODUCTION", "Introduction.json", "Feature_Code"}};
  const Records story = storyRows();
  for (const auto& [keyword, table, column] : tables) {
    const Records rows = rowsOf(table);
    for (const Record& row : story) {
      const std::string& code = row["Feature_Code"];
      EXPECT_TRUE(!contains(code, keyword) || !allWithCode(rows, code, column).empty()) << code;
    }
  }
  for (const char* code : {"MESSAGELIST_1", "MESSAGELIST_2"}) {
    EXPECT_THAT(runsWithCode(rowsOf("Message list.json"), code), Not(IsEmpty()));
  }
}

TEST_P(Package, FitsEveryDialogueIntoItsBox) {
  for (const Record& row : storyRows()) {
    const auto option = parseOptionRow(withNames(row["Dialogue"]));
    if (!option) {
      expectFitsTheBox(row["Dialogue"]);
      continue;
    }
    Label label(option->text, kGothic, ByLayout<float>{.phone = 40, .tablet = 72});
    label.setDimensions({0.95f * Sprite(interfacePicture("story_fenzhi.png")).width(), 0});
    EXPECT_LE(label.lineCount(), 2) << option->text;
  }
  for (const Record& row : rowsOf("Call.json")) expectFitsTheBox(row["Message"]);
  for (const char* table : {"Message.json", "Message list.json"}) {
    for (const Record& row : rowsOf(table)) expectFitsTheBox(row["Voice_Over"]);
  }
}

TEST_P(Package, HidesNoMarkInsideADisplayUnit) {
  Records rows = storyRows();
  for (const char* table : {"Message.json", "Message list.json"}) {
    std::ranges::copy(rowsOf(table), std::back_inserter(rows));
  }
  for (const Record& row : rows) {
    for (const std::string& unit : displayUnits(withNames(row["Dialogue"]))) {
      EXPECT_TRUE(unit.size() == 1 || unit.find_first_of("[]{}") == std::string::npos)
          << row["Dialogue"];
    }
  }
}

using Translation = Playtest;

TEST_F(Translation, AgreesWithTheEnglishRowForRow) {
  launch();
  // All that is left of a text is its marks and the files that it names.
  const auto structureOf = [](const Record& row) {
    static const std::regex prose(R"((\[[A-D]\]|\{[A-D]\}|->[\w.]+)|[\s\S])");
    std::string structure;
    for (const char* column : {"Dialogue", "Message", "Voice_Over", "Options", "Content"}) {
      structure += row[column] == kNull ? kNull : std::regex_replace(row[column], prose, "$1");
    }
    for (const char* column :
         {"Code", "code", "Feature_Code", "Background_Pic", "Character_Pic", "Props_Pic", "Sound",
          "Sound_Effect", "Background_Music", "Avatar", "Default_Content", "Strips", "Picture",
          "Correct_Answers", "dialogue_mark"}) {
      structure += "|" + row[column];
    }
    return structure;
  };

  for (const char* folder : {"script", "ui", "ui_pad"}) {
    EXPECT_EQ(filesIn(concat(kEnglishRoot, folder)), filesIn(concat(kFrenchRoot, folder)));
  }
  for (const std::string& file : filesIn(concat(kEnglishRoot, "script"))) {
    const Records english = rowsOf(file, kEnglishRoot);
    const Records french = rowsOf(file, kFrenchRoot);
    ASSERT_EQ(english.size(), french.size()) << file;
    for (std::size_t i = 0; i < english.size(); ++i) {
      EXPECT_EQ(structureOf(english[i]), structureOf(french[i])) << file << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace mirthvale
