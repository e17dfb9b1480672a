#include "Classes/Scene/Letter/LetterBreaks.h"

#include <gtest/gtest.h>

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
    broken += units[i] + std::string(breaks.count(i), '|');
  }
  EXPECT_EQ(broken, lines);
}

TEST(LetterBreaks, ALineHoldsTwentyTwoPlacesAndEndsAfterAMark) {
  expectBreaks("aaaaaaaaaa bbbbbbbbbbb");
  expectBreaks("aaaaaaaaaa |bbbbbbbbbbbb");
  expectBreaks("iiaaaaaaaa bbbbbbbbbbbb");
  expectBreaks("mmaaaaaaaa |bbbbbbbbbbb");
  expectBreaks("aaaaaaaaaa?|bbbbbbbbbbb");
}

TEST(LetterBreaks, EachBlankTakesTheRoomOfItsOwnAnswer) {
  expectBreaks("aaaaaaaaaaa #", {9});
  expectBreaks("aaaaaaaaaaaa |# aa #", {9, 7});
  expectBreaks("aaaaaaaaaaaa |# aa |#", {9, 8});
}

TEST(LetterBreaks, InFrenchABlankStandsAloneWithTheUnitAfterIt) {
  expectBreaks("Je suis |#.|Et |#,|toi", {5, 5}, BlankPlacement::OwnLine);
  expectBreaks("Et l'|||#.|||Toi", {5}, BlankPlacement::OwnLine);
  expectBreaks("##", {5, 5}, BlankPlacement::OwnLine);
  expectBreaks("#.|aaaaaaaaaa bbbbbbbbbbb", {5}, BlankPlacement::OwnLine);
}

TEST(LetterBreaks, WhatIsWiderThanALineBreaksBeforeTheUnitThatOverflows) {
  const std::string fullLine(22, 'a');
  for (const auto placement : {BlankPlacement::InLine, BlankPlacement::OwnLine}) {
    expectBreaks(fullLine + "|" + fullLine + "|aa", {}, placement);
    expectBreaks("So |" + fullLine + "| be it", {}, placement);
  }
  expectBreaks("So |#|be it", {40});
  expectBreaks("So |# |be it", {40}, BlankPlacement::OwnLine);
}

}  // namespace
}  // namespace mirthvale
