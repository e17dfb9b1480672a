/*
 * Reads the scripts, tables, pictures and sounds that ship with the game and checks that they
 * agree with each other, with the names in the source and with the room on screen. Helpers turn
 * script files into rows of text cells, which the tests then search, measure or compare. The
 * Package tests run once for each language and layout, the Story tests follow the links between
 * pieces, and the Translation test sets the English files beside the French ones.
 */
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
using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

/// As wide as a name can well be, and ending in a letter that takes the next byte with it.
constexpr const char* kAwkwardName = "Maomwoé";

/// Every key of every row of a file in the script folder.
Records rowsOf(const std::string& file, const std::string& root = "") {
  // Without a root the game's own lookup finds the file. A root names a language folder directly,
  // so that two languages can be read side by side in one run.
  const std::string path =
      root.empty() ? ScriptData::FielManagementPath(file) : root + "script/" + file;
  // An unreadable file throws here through value(), and one that does not parse throws below, so
  // no test can pass on rows that were never read.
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

// A code without a file makes value() throw, so the codes from the prologue up to the letter table
// must have no gap.
Texts storyFiles() {
  Texts names{chapterFile(kEndingC).value()};
  for (int code = kPrologue; code < kLetterTable; ++code)
    names.push_back(chapterFile(code).value());
  return names;
}

// The borders between files are lost in this list. Checks that look at neighbouring rows go file
// by file instead.
Records storyRows() {
  Records all;
  for (const std::string& file : storyFiles())
    std::ranges::copy(rowsOf(file), std::back_inserter(all));
  return all;
}

// Gives bare names without their folder and does not look into subfolders. A folder that is not
// there makes the iterator throw.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(files().fullPath(folder))) {
    names.insert(entry.path().filename());
  }
  return names;
}

// "Hi [NAMING_2]!" becomes "Hi Maomwoé!". Only the numbers 1 to 3 are names; other marks stay as
// they are.
std::string withNames(const std::string& text) {
  static const std::regex mark(R"(\[NAMING_[123]\])");
  return std::regex_replace(text, mark, kAwkwardName);
}

/// The package as a device of one language and one layout finds it.
class Package : public Playtest, public testing::WithParamInterface<std::tuple<const char*, Size>> {
 protected:
  void SetUp() override {
    // The options have to be set before launch(), which starts the game with them.
    std::tie(options.language, options.screen) = GetParam();
    launch();
  }

  /// `names` is a cell, which may hold several separated by commas.
  static void expectFiles(const std::string& folder, const std::string& names) {
    for (const std::string& name : splitEntries(names, ',')) {
      // These are the ways in which a cell says that it names no file.
      if (name.empty() || name == kNull || name == "[NA]") continue;
      EXPECT_TRUE(files().isReadable(folder + name)) << folder << name;
    }
  }

  /// Each alternative of `text` must fit four lines of the dialogue box.
  static void expectFitsTheBox(const std::string& text) {
    // Names go in before the text is split, so each alternative is measured at its full length. A
    // text that yields no pieces is measured whole, or plain lines would go unchecked.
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
    // Joins both cells with a comma so that one call splits them all. If one is empty, the empty
    // name that results is skipped.
    expectFiles(common + "character/", row["Character_Pic"] + "," + row["Props_Pic"]);
    expectFiles(effects, row["Sound_Effect"]);
    expectFiles(music, row["Background_Music"]);
  }
  // Each entry is a table, the column that names files and the folder where they must lie.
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
  // No column holds this picture's name; it is the row's code with ".png" added.
  for (const Record& row : rowsOf("Quiz.json")) expectFiles(interface, row["Code"] + ".png");
  expectFiles(comics, "11.jpg");
}

TEST_P(Package, HoldsEveryPictureAndSoundThatAScreenNames) {
  // Folders are pooled into one set of names, so a file counts as packaged whichever of them holds
  // it.
  std::set<std::string> packaged = filesIn(interfacePicture(""));
  for (const char* folder :
       {"common/background", "common/music/bg_music", "common/music/sound_effect",
        "common/feature/comic/ui", "MoreStory/Android",
        isTabletLayout() ? "MoreStory/Android/HOME/IPAD" : "MoreStory/Android/HOME/IPHONE"}) {
    packaged.merge(filesIn(concat("qeb/res/", folder)));
  }

  // Finds quoted literals that are nothing but a file name: "back.png" matches, but "ui/back.png"
  // does not, as a slash is not allowed. The raw string needs its own delimiter because the
  // pattern itself contains a bracket followed by a quote.
  const std::regex quotedName(R"re("([\w-]+\.(png|jpg|mp3))")re");
  int namesFound = 0;
  for (const auto& entry : fs::recursive_directory_iterator(MIRTHVALE_SOURCE_DIR "/Classes")) {
    // Needs a name of its own, since the regex iterators point into it for the whole inner loop.
    // What cannot be read counts as empty.
    const std::string source = files().read(entry.path()).value_or("");
    for (std::sregex_iterator name(source.begin(), source.end(), quotedName), end; name != end;
         ++name, ++namesFound) {
      EXPECT_TRUE(packaged.contains(name->str(1))) << entry.path() << " names " << name->str(1);
    }
  }
  // Guards against a wrong folder or pattern, with which the loop would find nothing and pass. A
  // name found twice counts twice.
  EXPECT_GT(namesFound, 100);
}

TEST_P(Package, HasRowsForEveryFeatureCode) {
  // Each entry is a word to look for in a feature code, the table that must then have rows for it,
  // and the column that holds the code. The underscore in "MESSAGE_" keeps out the MESSAGELIST
  // codes, which are checked at the end.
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
      // Reads as "if the code has the keyword, the table has rows for it". A code with several
      // keywords must be found in the table of each.
      EXPECT_TRUE(!contains(code, keyword) || !allWithCode(rows, code, column).empty()) << code;
    }
  }
  for (const char* code : {"MESSAGELIST_1", "MESSAGELIST_2"}) {
    EXPECT_THAT(runsWithCode(rowsOf("Message list.json"), code), Not(IsEmpty()));
  }
}

TEST_P(Package, FitsEveryDialogueIntoItsBox) {
  for (const Record& row : storyRows()) {
    // A row that parses as an option is drawn on a button, not in the box, so it gets two lines at
    // 0.95 of the button picture's width. Other rows go on without names, as expectFitsTheBox()
    // puts them in itself.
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
  // Texts from other columns are filed under "Dialogue" so that the one loop below covers them
  // too.
  for (const Record& row : rowsOf("Call.json")) rows.emplace_back().add("Dialogue", row["Message"]);
  for (const Record& row : rowsOf("Message.json"))
    rows.emplace_back().add("Dialogue", row["Voice_Over"]);
  // A mark is read before the names are put in, and after.
  for (const Record& row : rows) {
    for (const std::string& text : {row["Dialogue"], withNames(row["Dialogue"])}) {
      for (const std::string& unit : displayUnits(text)) {
        // A mark can only be noticed if its bracket or brace is a unit by itself. "[" passes,
        // while a unit such as "é[" would carry the bracket along unseen.
        EXPECT_TRUE(unit.size() == 1 || unit.find_first_of("[]{}") == std::string::npos) << text;
      }
    }
  }
  // The letter draws unit by unit, so no unit may end inside a character.
  for (const Record& row : rowsOf("Post Ads.json")) {
    for (const char* column : {"Content", "Options"}) {
      for (const std::string& unit : displayUnits(row[column])) {
        // "é" is two bytes in UTF-8, and a unit that began with the second would mean that the one
        // before it had cut the letter in half.
        EXPECT_FALSE(continuesCharacter(unit.front())) << row[column];
      }
    }
  }
}

using Story = Playtest;

/// The face with which a piece is left, as its last in-text or prop choice sets it.
Texts facesChosenIn(const Records& rows) {
  static const std::regex option(R"(^\[[A-D]\])");
  Texts faces;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& code = rows[i]["Feature_Code"];
    // Each later choice replaces the faces of earlier ones, so only the last one in the piece
    // counts. An empty result means that the piece leaves the face as it was.
    if (contains(code, "PROP")) {
      faces.clear();
      for (const Record& prop : allWithCode(rowsOf("Choose Props.json"), code, "Code")) {
        for (const Option& choice : parseOptionList(prop["Options"]))
          faces.push_back(choice.letter);
      }
    } else if (std::regex_search(rows[i]["Dialogue"], option) &&
               (i == 0 || !std::regex_search(rows[i - 1]["Dialogue"], option))) {
      faces.clear();  // the reader keeps the place of the option pressed
      // Runs over the whole block of options and goes by place, not by the letter written: rows
      // marked [A] and [C] give A and B. From the fifth on the letter stays E. Only the first row
      // of a block gets here, so a block is not counted again from its middle.
      for (std::size_t j = i; j < rows.size() && std::regex_search(rows[j]["Dialogue"], option);
           ++j)
        faces.push_back(std::string(1, "ABCDE"[std::min<std::size_t>(j - i, 4)]));
    }
  }
  return faces;
}

// An ending is entered in both sets, so endings is always a part of reached.
struct Walk {
  std::set<int> reached;
  std::set<int> endings;
};

/// Every piece that a reader can come to from the first chapter, leaving out `avoided`.
Walk walkTheStory(int avoided = 0) {
  Walk walk;
  // The face belongs to the state, because the same piece can lead to different places with
  // different faces. Remembering the pairs also ends the walk when pieces lead in a circle.
  std::set<std::pair<int, std::string>> seen;
  std::vector<std::pair<int, std::string>> next{{kFirstChapter, ""}};
  while (!next.empty()) {
    const auto [code, face] = next.back();
    next.pop_back();
    if (code == avoided || !seen.insert({code, face}).second) continue;
    walk.reached.insert(code);
    const Records rows = rowsOf(chapterFile(code).value());
    // Only the last row says where a piece leads, so a piece must have at least one row.
    const std::string& last = rows.back()["Feature_Code"];
    if (contains(last, "IS_ENDING")) {
      walk.endings.insert(code);
      continue;
    }
    Texts faces = facesChosenIn(rows);
    // No choice was made here, so the reader goes on with the face brought along.
    if (faces.empty()) faces = {face};
    for (const std::string& chosen : faces) {
      const auto change = chapterNamedIn(last, chosen);
      EXPECT_TRUE(contains(last, "GO") && change) << *chapterFile(code) << " leads nowhere";
      if (contains(last, "EC")) {
        EXPECT_EQ(chosen, "A") << "the third ending needs the face A";
      }
      // The expectation above reports a dead end but does not stop the walk, so the empty result
      // has to be kept out here.
      if (change) next.emplace_back(change->code, chosen);
    }
  }
  return walk;
}

TEST_F(Story, LeadsFromTheFirstChapterToEveryPieceAndEnding) {
  launch();
  // The walk starts at the first chapter, so the step from the prologue into it is checked
  // separately, and the prologue is passed over below.
  EXPECT_THAT(rowsOf("prologue.json").back()["Feature_Code"], HasSubstr("CH1"));
  const Walk walk = walkTheStory();
  for (const std::string& file : storyFiles()) {
    if (file == "prologue.json") continue;
    // Compares files rather than codes, so a file is reached if any code that stands for it is.
    EXPECT_TRUE(
        std::ranges::any_of(walk.reached, [&](int code) { return chapterFile(code) == file; }))
        << file << " cannot be reached";
  }
  EXPECT_EQ(walk.endings, (std::set{kEndingA, kEndingB, kEndingC}));

  // The continue popup needs a network, so a player offline must have a way round it.
  std::vector<int> needingANetwork;
  for (int code = kFirstChapter; code < kLetterTable; ++code) {
    const Records rows = rowsOf(chapterFile(code).value());
    if (std::ranges::any_of(
            rows, [](const Record& row) { return contains(row["Feature_Code"], "PRE_ROLL"); }))
      needingANetwork.push_back(code);
  }
  // Stops the test if the list is empty, as front() below would then have nothing to return.
  ASSERT_THAT(needingANetwork, SizeIs(1));
  EXPECT_GE(needingANetwork.front(), kFirstBranch);
  // Walks again as if that piece were closed, and all three endings must still be found.
  EXPECT_EQ(walkTheStory(needingANetwork.front()).endings,
            (std::set{kEndingA, kEndingB, kEndingC}));
}

TEST_F(Story, UsesEveryDeviceOfTheScripts) {
  launch();
  const Records story = storyRows();
  // One row is enough. These checks fail when the scripts no longer contain a case that the game
  // has code for.
  const auto anyRow = [](const Records& rows, auto&& test) {
    return std::ranges::any_of(rows, test);
  };
  for (const char* mark : {"[NAMING_1]", "[NAMING_2]", "[NAMING_3]"}) {
    EXPECT_TRUE(anyRow(story, [&](const Record& row) { return contains(row["Dialogue"], mark); }))
        << mark;
  }
  EXPECT_TRUE(anyRow(
      story, [](const Record& row) { return parseConditionalRow(row["Dialogue"]).has_value(); }));
  EXPECT_TRUE(anyRow(story, [](const Record& row) { return contains(row["Character_Pic"], ","); }));
  EXPECT_TRUE(anyRow(story, [](const Record& row) { return row["Props_Pic"].ends_with(".png"); }));

  const Records chats = rowsOf("Message.json");
  EXPECT_TRUE(anyRow(chats, [](const Record& row) { return row["Default_Content"] == "Default"; }));
  EXPECT_TRUE(anyRow(chats, [](const Record& row) { return row["Voice_Over"] != kNull; }));
  EXPECT_TRUE(anyRow(chats, [](const Record& row) { return contains(row["Dialogue"], "{A}"); }));
  EXPECT_TRUE(anyRow(rowsOf("Call.json"),
                     [](const Record& row) { return parseOptionRow(row["Message"]).has_value(); }));
}

TEST_F(Story, KeepsToWhatTheScreensCanShow) {
  launch();
  EXPECT_EQ(rowsOf("CH1.json").front()["Background_Pic"], "sky_day_clear.jpg");

  static const std::regex option(R"(^\[[A-D]\])");
  for (const std::string& file : storyFiles()) {
    std::string background;
    std::size_t options = 0;
    for (const Record& row : rowsOf(file)) {
      const bool isOption = std::regex_search(row["Dialogue"], option);
      // Counts options that follow each other directly. Any other row, even one without dialogue,
      // sets the count back to 0, so a fourth option in a row is what fails.
      options = isOption ? options + 1 : 0;
      EXPECT_LE(options, 3u) << file;
      if (row["Dialogue"] == kNull) continue;
      // Each line names what is shown with it, so that a game resumed there looks the same.
      for (const char* column : {"Character", "Background_Pic", "Character_Pic", "Props_Pic"}) {
        EXPECT_NE(row[column], kNull) << file << ": " << column << " of " << row["Dialogue"];
      }
      // "[NA]" is allowed in the other columns, where it stands in place of a name, but a line
      // must have a background.
      EXPECT_NE(row["Background_Pic"], "[NA]") << file << ": " << row["Dialogue"];
      // A choice is shown before a new background fades in, so it must keep the old one.
      if (isOption && !background.empty()) {
        // The first line of a file has no background before it to compare with, so an option there
        // is let through.
        EXPECT_EQ(row["Background_Pic"], background) << file;
      }
      // Rows with a feature code do not change the remembered background, so an option after one
      // is compared with the last plain line.
      if (!isFeatureCode(row["Feature_Code"])) background = row["Background_Pic"];
    }
  }

  static const std::regex reply(R"(\[[A-D]\])");
  for (const char* table : {"Message.json", "Message list.json"}) {
    for (const Record& row : rowsOf(table)) {
      // Here the replies share one cell, so the marks are counted anywhere in the text. A
      // default-made iterator is the end of the search.
      const auto replies = std::distance(
          std::sregex_iterator(row["Dialogue"].begin(), row["Dialogue"].end(), reply), {});
      EXPECT_LE(replies, 2) << row["Dialogue"];
    }
  }
  std::size_t replies = 0;
  for (const Record& row : rowsOf("Call.json")) {
    // In a call each reply has a row of its own, so the length of the run is counted, as for
    // options in the story.
    replies = std::regex_search(row["Message"], option) ? replies + 1 : 0;
    EXPECT_LE(replies, 2u) << row["Message"];
  }
  for (const Record& row : rowsOf("Quiz.json")) {
    const auto choices = std::distance(
        std::sregex_iterator(row["Options"].begin(), row["Options"].end(), reply), {});
    EXPECT_THAT(choices, AllOf(Ge(2), Le(3))) << row["Title"];
  }
  for (const char* table : {"Choose Props.json", "Music.json"}) {
    for (const Record& row : rowsOf(table)) {
      EXPECT_THAT(parseOptionList(row["Options"]), SizeIs(AllOf(Ge(2u), Le(3u)))) << row["Code"];
    }
  }
}

using Translation = Playtest;

TEST_F(Translation, AgreesWithTheEnglishRowForRow) {
  launch();
  // All that is left of a text is its marks and the files that it names.
  const auto structureOf = [](const Record& row) {
    // Each match is either a mark or file name, kept through $1, or one other character, for which
    // $1 is empty. "[A]Go->x.mp3 now" leaves "[A]->x.mp3". The class [\s\S] also takes line
    // breaks, which a dot would not.
    static const std::regex prose(R"((\[[A-D]\]|\{[A-D]\}|->[\w.]+)|[\s\S])");
    std::string structure;
    for (const char* column : {"Dialogue", "Message", "Voice_Over", "Options", "Content"}) {
      // The null cell is kept as it is, so a text on one side and none on the other still differ.
      structure += row[column] == kNull ? kNull : std::regex_replace(row[column], prose, "$1");
    }
    for (const char* column :
         {"Code", "code", "Feature_Code", "Background_Pic", "Character_Pic", "Props_Pic", "Sound",
          "Sound_Effect", "Background_Music", "Avatar", "Default_Content", "Strips", "Picture",
          "Correct_Answers", "dialogue_mark"}) {
      // These cells must be equal to the letter. The bar keeps neighbours apart, or "a" and "bc"
      // would look the same as "ab" and "c".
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
    // Has to stop the test, since the loop below uses the English count to index the French rows.
    ASSERT_EQ(english.size(), french.size()) << file;
    for (std::size_t i = 0; i < english.size(); ++i) {
      EXPECT_EQ(structureOf(english[i]), structureOf(french[i])) << file << ", row " << i;
    }
  }
}

}  // namespace
}  // namespace mirthvale
