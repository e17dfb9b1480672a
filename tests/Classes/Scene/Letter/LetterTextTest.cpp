/*
 * Checks how a letter's raw table text is prepared: marking blanks as "#", cutting the text into
 * units, and splitting the answers into groups, options and lengths.
 */
#include "Classes/Scene/Letter/LetterText.h"

#include <gmock/gmock.h>

namespace mirthvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LetterText, OnlyAWholePairOfBracketsIsABlank) {
  EXPECT_EQ(markBlanks("So [A], so [long][C]"), "So #, so ##");
  EXPECT_EQ(markBlanks("] a [A] b ["), "] a # b [");
  EXPECT_EQ(markBlanks(""), "");
}

// An accented letter is drawn together with what follows it, yet a "#" after it remains a unit of
// its own.
TEST(LetterText, UnitsNeitherSplitACharacterNorHideABlank) {
  EXPECT_THAT(drawableUnits(displayUnits("a créée")), ElementsAre("a", " ", "c", "r", "éée"));
  EXPECT_THAT(drawableUnits(displayUnits("à#+#b")), ElementsAre("à", "#", "+", "#", "b"));
}

TEST(LetterText, GroupsGiveOptionsAndLengths) {
  EXPECT_THAT(answerGroups("x[A]a,b[B][C]c"), ElementsAre("a,b", "", "c"));
  EXPECT_THAT(answerGroups("]a["), IsEmpty());

  EXPECT_THAT(optionsOf("a,,b,"), ElementsAre("a", "", "b", ""));
  // Empty options are kept beside a real one, but a list of nothing else offers none.
  EXPECT_THAT(optionsOf(",,"), IsEmpty());

  EXPECT_EQ(answerLength("sorry,very late"), 9);
  EXPECT_EQ(answerLength("sorry,a,b"), 5);
  EXPECT_EQ(answerLength("alone"), 5);
}

}  // namespace
}  // namespace mirthvale
