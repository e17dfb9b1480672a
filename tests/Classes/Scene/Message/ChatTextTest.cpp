/*
 * Checks how a chat row's text is cut into reply options, and which part of a sent message or
 * narration is shown after the last reply. Replies count from 0, so 0 stands for A.
 */
#include "Classes/Scene/Message/ChatText.h"

#include <gtest/gtest.h>

namespace mirthvale {
namespace {

constexpr auto kDropped = std::nullopt;

struct Case {
  std::string text;
  int reply;
  // No value means that the row is skipped altogether; an empty string is still shown.
  std::optional<std::string> shown;
};

TEST(ChatText, SplitsIntoOptions) {
  const std::vector<std::pair<std::string, Texts>> cases{
      {"Plain", {"Plain"}},
      {"[A]Yes[B]No", {"Yes", "No"}},
      {"Hello [A]Yes", {"Yes"}},
      {"[A]B[B]A", {"B", "A"}},
      {"[A]x[D]y", {"x", "D", "y"}},
      {"[A]x\n[B]y", {"x\n[B", "y"}},
      {"A", {}},
  };
  for (const auto& [text, options] : cases) {
    EXPECT_EQ(ChatText::getMenuSendMessage(text), options) << text;
  }
}

// Unlike getMenuSendMessage, replyOptions keeps a text that is a lone letter and the brackets of a
// name mark.
TEST(ChatText, NeitherALoneLetterNorANameMarkIsTakenForALabel) {
  EXPECT_EQ(replyOptions("B"), Texts{"B"});
  EXPECT_EQ(replyOptions("[A]I am [NAMING_1].[B]No"), (Texts{"I am [NAMING_1].", "No"}));
}

// A single label is matched by its letter, several by their position: reply 0 to "{B}x{A}y" gives
// "x". A labelled text without a match is dropped, also when there was no reply yet.
TEST(ChatText, TheLastReplySelectsWhatIsSent) {
  const std::vector<Case> cases{
      {"Plain", kNoReply, "Plain"},
      {"", 0, ""},
      {"C", 0, "C"},
      {"{A}Great!", 0, "Great!"},
      {"{A}Great!", 1, kDropped},
      {"{A}Great!", kNoReply, kDropped},
      {"{C}Later.", 2, "Later."},
      {"[A]{B}Okay", 1, "Okay"},
      {"{A}x{B}y{C}z", 2, "z"},
      {"{B}x{A}y", 0, "x"},
      {"{A}x{B}y", 2, kDropped},
      {"{A}x{B}y", kNoReply, kDropped},
      {"See [this] one", kNoReply, "See [this] one"},
  };
  for (const auto& [text, reply, shown] : cases) {
    EXPECT_EQ(sentText(text, reply, false), shown) << text << " after reply " << reply;
  }
}

// Here the letter decides, not the position: reply 0 to "{B}Bye {A}Hi" gives "Hi". The character
// before the next label is cut off, normally a space, and as a whole character even if it has two
// bytes. A lone {C} is no label and stays in the text.
TEST(ChatText, TheLastReplySelectsTheNarration) {
  const std::vector<Case> cases{
      {"{C}As\nit stands", kNoReply, "{C}As\nit stands"},
      {"{A}Hi {B}Bye", 0, "Hi"},
      {"{A}Hi {B}Bye", 1, "Bye"},
      {"{A}Hi {B}Bye", 2, kDropped},
      {"{A}Hi {B}Bye", kNoReply, kDropped},
      {"{A}Hi{B}Bye", 0, "H"},
      {"So, {A}Hi {B}Bye", 0, "Hi"},
      {"{A}Hi", 0, "Hi"},
      {"{A}Hi", 1, kDropped},
      {"{B}Bye", 0, kDropped},
      {"{A}Café{B}Thé", 0, "Caf"},
      {"{A}{B}Bye", 0, ""},
      {"{B}Bye {A}Hi", 0, "Hi"},
  };
  for (const auto& [text, reply, shown] : cases) {
    EXPECT_EQ(chosenNarration(text, reply), shown) << text << " after reply " << reply;
  }
}

}  // namespace
}  // namespace mirthvale
