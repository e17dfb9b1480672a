/*
 * Checks the parsing of the downloaded story list and the text helpers around it: icon file names
 * and URL encoding. Text that is not JSON gives no result, whereas JSON of an unexpected shape
 * gives an empty list or placeholder texts.
 */
#include "Classes/NetworkTool/StoryList.h"

#include <gtest/gtest.h>

#include "Classes/NetworkTool/UrlText.h"

namespace mirthvale {
namespace {

TEST(StoryList, JsonOfAnotherShapeHasNoEntries) {
  // Half a million nested arrays are valid JSON and must not exhaust the stack. The first half
  // alone is never closed, so it counts as broken.
  const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
  for (const std::string& text : Texts{"7", "[]", "{}", R"({"apps": {"a": 1}})", deep}) {
    EXPECT_EQ(parseStoryList(text).value().size(), 0U) << text.substr(0, 20);
  }
  for (const std::string& text : Texts{"", "<html>", R"({"apps": [)", deep.substr(0, 500'000)}) {
    EXPECT_FALSE(parseStoryList(text)) << text.substr(0, 20);
  }
}

// A number turns into its digits, true into empty text and an array into a marker. A missing key
// reads "null", as does any key of an entry that is no object.
TEST(StoryList, ValuesOfTheWrongTypeBecomeText) {
  const Records entries =
      parseStoryList(R"({"apps": [{"name": 12, "url": true, "icon": [1]}, "x"]})").value();
  EXPECT_EQ(entries.at(0)["name"], "12");
  EXPECT_EQ(entries.at(0)["url"], "");
  EXPECT_EQ(entries.at(0)["icon"], "kArrayType Error!");
  EXPECT_EQ(entries.at(0)["click_callback"], "null");
  EXPECT_EQ(entries.at(1)["name"], "null");
}

TEST(StoryList, AFloodOfEntriesIsCutOff) {
  // The leading 0 makes this one entry more than the limit.
  std::string text = R"({"apps": [0)";
  for (std::size_t i = 0; i < kMostStories; ++i) text += ",0";
  EXPECT_EQ(parseStoryList(text + "]}").value().size(), kMostStories);
}

TEST(StoryList, NamesAnIconsFileOnlyWhenThatIsSafe) {
  EXPECT_EQ(iconFileName("https://h/../a b.png?v=2"), "a b.png?v=2");
  EXPECT_EQ(iconFileName("plain.png"), "plain.png");
  for (const std::string& address : Texts{"",
                                          "/etc",
                                          "h/",
                                          "h/.",
                                          "h/..",
                                          "h/..\\x",
                                          "h/a\nb",
                                          "h/\x7F",
                                          {"h/a\0b", 5},
                                          "h/MoreStory.json"}) {
    EXPECT_EQ(iconFileName(address), std::nullopt) << address;
  }
  EXPECT_EQ(packagedIconName("ZELQ0002_ZELQ0001.png"), "ZELQ0002.jpg");
}

TEST(UrlText, EncodesOnlySpacesAndHighBytes) {
  // A percent sign stays as it is, so an address that is already encoded is not encoded twice.
  EXPECT_EQ(UrlText::UrlEncode("https://h/é?a=b c&d=5%"), "https://h/%C3%A9?a=b%20c&d=5%");
  EXPECT_EQ(UrlText::UrlDecode("%c3%A9+%20"), "é  ");
  // An escape cut short is left alone.
  EXPECT_EQ(UrlText::UrlDecode("5%2"), "5%2");
}

}  // namespace
}  // namespace mirthvale
