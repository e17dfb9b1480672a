/*
 * Pins down the rules by which text is cut up, read as a number, loaded from JSON tables and
 * turned into chapters. These are plain functions, so the tests need no running game and go
 * through lists of inputs with their expected results.
 */
#include "Classes/Chapters.h"
#include "Classes/Table.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

// The cut goes by bytes. In "a+bcd" the plus is not plain and takes "bc" along; in "été" the two
// bytes of the first é take the t, and the last é has no third byte to take.
TEST(DisplayUnits, PlainBytesStandAloneAndAnyOtherTakesTwoMore) {
  const std::vector<std::pair<std::string, Texts>> cases{
      {"", {}},
      {"[A] Y", {"[", "A", "]", " ", "Y"}},
      {"{#&'}", {"{", "#", "&", "'", "}"}},
      {"a+bcd", {"a", "+bc", "d"}},
      {"ok\n", {"o", "k", "\n"}},
      {"été", {"ét", "é"}},
      {"好…", {"好", "…"}},
  };
  for (const auto& [text, units] : cases) EXPECT_EQ(displayUnits(text), units) << text;
}

TEST(NumberText, ReadsTheIntegerAtTheStart) {
  const std::map<std::string, int> cases{
      {"602", 602}, {" 12x", 12}, {"-3", -3}, {"", 0}, {"x1", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(NumberText::stringToInt(text), value) << text;
}

TEST(Table, TurnsEveryKindOfValueIntoText) {
  const std::map<std::string, std::string> cases{{R"("text")", "text"},
                                                 {"null", "null"},
                                                 {"12", "12"},
                                                 {"-1", "-1"},
                                                 {"true", ""},
                                                 {"1.5", "null"},
                                                 {"[1]", "kArrayType Error!"},
                                                 {"{}", "kObjectType Error!"}};
  for (const auto& [json, text] : cases) {
    // The second column is read as "absent" but stored as "kept", so a key missing from the JSON
    // still yields "null" under the new name.
    const Records rows = parseTable(R"([{"v": )" + json + "}]", {"v", {"absent", "kept"}}, "");
    ASSERT_EQ(rows.size(), 1U) << json;
    EXPECT_EQ(rows[0]["v"], text);
    EXPECT_EQ(rows[0]["kept"], "null");
  }
}

TEST(Table, GivesNoRowsForAnythingButAnArrayOfObjects) {
  // A million nested arrays would exhaust the stack of a parser that calls itself for each level.
  const std::string deep = std::string(1'000'000, '[') + std::string(1'000'000, ']');
  for (const std::string& text : Texts{"", "[{", "{}", "7", "[1, null]", deep}) {
    EXPECT_THAT(parseTable(text, {"v"}, ""), IsEmpty()) << text.substr(0, 20);
  }
}

TEST(Chapters, AGoCodeNamesItsChapterAndTheFaceChoicePicksWithinAPair) {
  struct Case {
    const char* code;
    const char* face;
    const char* file;
    const char* label;
  };
  // In a pair the face decides, not the letter in the code: face A picks the A file, and B, C or
  // no face the other. "GO_1B" with A gives 1A, and EC is paired with 6B.
  for (const auto& [code, face, file, label] : std::vector<Case>{
           {"GO_CH1", "", "CH1.json", "1"},
           {"GO_CH10", "A", "CH10.json", "10"},
           {"GO_1B", "A", "1A.json", "1a"},
           {"GO_1A", "C", "1B.json", "1b"},
           {"GO_4A", "", "4B.json", "4b"},
           {"GO_9A", "A", "9A.json", ""},
           {"GO_10A", "B", "10B.json", ""},
           {"GO_EB", "A", "EA.json", "ea"},
           {"GO_EC", "A", "EC.json", "ec"},
           {"GO_EC", "B", "6B.json", "6b"},
       }) {
    const int chapter = chapterNamedIn(code, face).value().code;
    EXPECT_EQ(chapterFile(chapter), file) << code;
    EXPECT_EQ(chapterLabel(chapter), label) << code;
  }
  EXPECT_FALSE(chapterNamedIn("GO_ON", "A"));
  EXPECT_FALSE(chapterFile(643));
}

}  // namespace
}  // namespace mirthvale
