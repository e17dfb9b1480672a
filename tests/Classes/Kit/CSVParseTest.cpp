/*
 * Pins down how delimited text is cut into fields and rows and then looked up by header. The line
 * cases call split directly, while the others write a file and load it through create, which gives
 * null for an empty or absent file.
 */
#include "Classes/Kit/CSVParse.h"

#include "tests/support/Playtest.h"

namespace mirthvale::kavoFramework {
namespace {

class Csv : public Playtest {
 protected:
  Csv() { game.emplace(options); }

  std::unique_ptr<CSVParse> load(const std::string& bytes) {
    writeFile("table.csv", bytes);
    return CSVParse::create((folder.path() + "table.csv").c_str());
  }
};

TEST_F(Csv, SplitsALineIntoFields) {
  // In these cases the character after a closing quote is swallowed like a delimiter: "x"q,z gives
  // x, an empty field before the comma, then z. An unclosed quote gives an empty field, then the
  // rest of the line is split as usual.
  const std::pair<std::string, Texts> cases[] = {
      {"", {}},
      {"a,b;c", {"a", "b", "c"}},
      {"a,b,", {"a", "b", ""}},
      {",a,,b", {"", "a", "", "b"}},
      {R"("x,y",z)", {"x,y", "z"}},
      {R"(a"b,"c")", {"a\"b", "c"}},
      {R"("x"q,z)", {"x", "", "z"}},
      {R"("x""y")", {"x", "y\""}},
      {R"(")", {"", ""}},
      {R"("x,y)", {"", "x", "y"}},
  };
  Texts fields;
  for (const auto& [line, expected] : cases) {
    CSVParse(",;").split(fields, line);
    EXPECT_EQ(fields, expected) << line;
  }
}

TEST_F(Csv, CutsAFileIntoRows) {
  const std::pair<std::string, Texts> cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\nb\n\n", {"a", "", "b", ""}},
      {"a\rb\rc\n", {"a\rb"}},
  };
  for (const auto& [bytes, expected] : cases) {
    const auto table = load(bytes);
    Texts firstColumn;
    for (unsigned row = 0; row < table->rowCount(); ++row) {
      firstColumn.push_back(table->getData(row, 0));
    }
    EXPECT_EQ(firstColumn, expected) << bytes;
  }
  EXPECT_EQ(load(""), nullptr);
  EXPECT_EQ(CSVParse::create("absent.csv"), nullptr);
}

// The header is row 0, so Tobin is row 1. The longest row sets the column count to 3, and Orvel's
// row lacks an age.
TEST_F(Csv, FindsFieldsByTheirHeader) {
  const auto table = load("name,age\nTobin,9,extra\nOrvel\n");
  EXPECT_EQ(table->columnCount(), 3U);
  EXPECT_EQ(table->getDatas(1, "age"), "9");
  EXPECT_EQ(table->getDatas(2, "age"), "");
  EXPECT_EQ(table->getDatas(3, "name"), "");
  EXPECT_EQ(table->getDatas(1, "height"), "");
  EXPECT_EQ(table->findColsData(1, "age"), 1);
  EXPECT_EQ(table->findColsData(1, "extra"), -1);
  EXPECT_EQ(table->findColsData(2, "age"), -1);
  EXPECT_EQ(table->findColsData(3, "name"), -1);
}

}  // namespace
}  // namespace mirthvale::kavoFramework
