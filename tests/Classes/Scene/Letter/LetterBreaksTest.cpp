/*
 * Checks where a letter's text is broken into lines, with blanks kept in the line or set on lines
 * of their own. expectBreaks takes one string as both input and expectation: it removes the bars,
 * has the rest split into units and broken, then puts a bar back at each break and compares. The
 * last test gives up exact expectations and feeds random mixes, to see that breaking ends and
 * stays within the text.
 */
#include "Classes/Scene/Letter/LetterBreaks.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/Dice.h"

namespace mirthvale {
namespace {

/// `lines` is the text with a "|" at every line end that is expected.
void expectBreaks(const std::string& lines, const std::vector<int>& answerLengths = {},
                  BlankPlacement placement = BlankPlacement::InLine) {
  std::string text = lines;
  std::erase(text, '|');
  const Texts units = displayUnits(text);
  const LineBreaks breaks = breakLetter(units, answerLengths, placement);

  std::string broken;
  for (std::size_t i = 0; i < units.size(); ++i) {
    // A break is stored as the index of the unit it follows, and the same index may occur more
    // than once, so three bars in a row stand for three line ends there.
    broken += units[i] + std::string(breaks.count(i), '|');
  }
  EXPECT_EQ(broken, lines);
}

// Ten letters, a space and eleven letters make 22 and fit; one letter more breaks. Two "i" make
// room for a 23rd unit, while two "m" overflow with 22. The "?" ends its line although all 22
// would fit.
TEST(LetterBreaks, ALineHoldsTwentyTwoPlacesAndEndsAfterAMark) {
  expectBreaks("aaaaaaaaaa bbbbbbbbbbb");
  expectBreaks("aaaaaaaaaa |bbbbbbbbbbbb");
  expectBreaks("iiaaaaaaaa bbbbbbbbbbbb");
  expectBreaks("mmaaaaaaaa |bbbbbbbbbbb");
  expectBreaks("aaaaaaaaaa?|bbbbbbbbbbb");
}

TEST(LetterBreaks, EachBlankTakesTheRoomOfItsOwnAnswer) {
  // The numbers fit a blank one place wider than its answer: 12 + 10 is 22, and with one more
  // letter 13 + 10 overflows. Likewise 10 + 4 + 8 fits in the second line and 10 + 4 + 9 does not.
  expectBreaks("aaaaaaaaaaa #", {9});
  expectBreaks("aaaaaaaaaaaa |# aa #", {9, 7});
  expectBreaks("aaaaaaaaaaaa |# aa |#", {9, 8});
}

TEST(LetterBreaks, InFrenchABlankStandsAloneWithTheUnitAfterIt) {
  expectBreaks("Je suis |#.|Et |#,|toi", {5, 5}, BlankPlacement::OwnLine);
  expectBreaks("Et l'|||#.|||Toi", {5}, BlankPlacement::OwnLine);
  // The unit kept with a blank may itself be a blank, so no break falls between these two.
  expectBreaks("##", {5, 5}, BlankPlacement::OwnLine);
  expectBreaks("#.|aaaaaaaaaa bbbbbbbbbbb", {5}, BlankPlacement::OwnLine);
}

TEST(LetterBreaks, WhatIsWiderThanALineBreaksBeforeTheUnitThatOverflows) {
  const std::string fullLine(22, 'a');
  for (const auto placement : {BlankPlacement::InLine, BlankPlacement::OwnLine}) {
    expectBreaks(fullLine + "|" + fullLine + "|aa", {}, placement);
    // The word fills its line exactly, so the space after it is what overflows, and it opens the
    // next line.
    expectBreaks("So |" + fullLine + "| be it", {}, placement);
  }
  expectBreaks("So |#|be it", {40});
  expectBreaks("So |# |be it", {40}, BlankPlacement::OwnLine);
}

// Any mix of letters, marks, blanks and words longer than a line, in both placements.
TEST(LetterBreaks, EndForAnyText) {
  const std::array<std::string, 7> units{"a", "m", "i", " ", ".", "#", "\xc3\xa9"};
  Dice dice(7);
  for (int letter = 0; letter < 2000; ++letter) {
    Texts text;
    for (unsigned piece = dice.below(40); piece > 0; --piece) {
      const std::string& unit = dice.oneOf(units);
      text.insert(text.end(), unit == "a" ? 1 + dice.below(40) : 1, unit);
    }
    std::vector<int> answerLengths;
    // A text can draw more than six "#", so blanks without a length of their own are covered too.
    for (int blank = 0; blank < 6; ++blank) {
      answerLengths.push_back(1 + static_cast<int>(dice.below(40)));
    }
    for (const auto placement : {BlankPlacement::InLine, BlankPlacement::OwnLine}) {
      const LineBreaks breaks = breakLetter(text, answerLengths, placement);
      // For an empty text no index is small enough, so the breaks must then be empty.
      EXPECT_TRUE(breaks.empty() || *breaks.rbegin() < text.size());
    }
  }
}

}  // namespace
}  // namespace mirthvale
