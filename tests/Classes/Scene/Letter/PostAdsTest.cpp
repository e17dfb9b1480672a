/*
 * Plays a letter with blanks in the running game, on both layouts. The fixture writes the letter's
 * row, starts a story that leads to it and taps the prompt away. A tapped blank offers its
 * answers, and the chosen one flies into place; once no blank is left to fill, a closing text
 * appears and its button leads on to the line "After.". The last two tests write no table and
 * measure the story's own letter and answers in both languages.
 */
#include "Classes/Scene/Letter/LetterSheet.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr const char* kSheet = "post_ads_popup.png";
constexpr const char* kBlankBox = "ads_input_box.png";
constexpr const char* kClosingText = "The bus is arriving. Maybe I'll finish it later.";
constexpr const char* kTwoBlanks = "I am really so very [A]. Please do send more [B].";

class Letter : public PlaytestOnBothLayouts {
 protected:
  void writeLetter(const std::string& content, const std::string& answers) {
    writeScript(
        "Post Ads.json",
        {{{"Code", "ADS_1"}, {"Title", "Gran,"}, {"Content", content}, {"Options", answers}}});
  }
  void openPastThePrompt() {
    open({feature("ADS_1"), say("After.")});
    wait(0.3);
    tap("ok_btn.png");
    wait(0.3);
  }
  void tapBlank(std::size_t index) { game->tap(findAll(kBlankBox).at(index).box.centre()); }
  // The waits belong to the steps: 0.3 seconds for the options to pop up, 0.7 for the answer to
  // fly. A tap on a blank within either time is ignored, so a shorter wait would lose the next
  // fill.
  void fill(std::size_t blank, const std::string& answer) {
    tapBlank(blank);
    wait(0.3);
    tap(answer);
    wait(0.7);
  }
  static bool isInBlank(const std::string& thing, std::size_t index) {
    return findAll(kBlankBox).at(index).box.contains(find(thing).box.centre());
  }
  void finish() {
    waitFor(kClosingText);
    tap("ok_btn.png");
    waitFor("After.");
  }
};
ON_BOTH_LAYOUTS(Letter);

// The "|" is the cursor. It starts in the first blank and moves on to the second once the first is
// answered.
TEST_P(Letter, IsFilledInThenBrokenOff) {
  writeLetter(kTwoBlanks, "[A]sorry,late\n[B]riddles,socks");
  open({feature("ADS_1"), say("After.")});
  waitFor("Tap to the blank on the letter and fill in the blanks!");
  EXPECT_FALSE(shows(kSheet));
  tap("ok_btn.png");
  wait(0.3);
  EXPECT_TRUE(shows("Gran,"));
  EXPECT_TRUE(isInBlank("|", 0));

  fill(0, "sorry");
  EXPECT_TRUE(isInBlank("sorry", 0));
  EXPECT_TRUE(isInBlank("|", 1));
  // A filled blank can be answered again, and the new answer replaces the old one.
  fill(0, "late");
  EXPECT_TRUE(isInBlank("late", 0));
  EXPECT_FALSE(shows("sorry"));
  wait(3);
  EXPECT_FALSE(shows(kClosingText));

  fill(1, "socks");
  // fill() has already waited 0.7 seconds, so the text comes about 2.4 seconds after the answer
  // was tapped.
  EXPECT_NEAR(waitFor(kClosingText), 1.7, 0.1);
  forget();
  tap("ok_btn.png");
  // The second tap must do nothing: one click is heard, and the saved line is 1, the row right
  // after the letter.
  tap("ok_btn.png");
  waitFor("After.");
  EXPECT_EQ(savedLine(), 1);
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
  EXPECT_FALSE(shows(kSheet));
}

TEST_P(Letter, IgnoresTapsWhileOptionsPopOrAnAnswerFliesAndOnceComplete) {
  writeLetter(kTwoBlanks, "[A]sorry,late[B]riddles,socks");
  openPastThePrompt();
  tapBlank(0);
  tapBlank(1);
  // "riddles" belongs to the second blank, so seeing it would mean that the early tap got through.
  EXPECT_FALSE(shows("riddles"));
  wait(0.3);
  tap("late");
  tapBlank(1);
  EXPECT_FALSE(shows("riddles"));
  wait(0.7);
  fill(1, "socks");
  tapBlank(1);
  EXPECT_FALSE(shows("riddles"));
}

TEST_P(Letter, AnEmptyAnswerDoesNotFillButABlankWithNothingToOfferCountsAsFilled) {
  writeLetter(kTwoBlanks, "[A]sorry,[B]socks,");
  openPastThePrompt();
  // The empty option has no text to look for, so its button is tapped by picture.
  fill(0, "quiz_box_error.png");
  fill(1, "socks");
  EXPECT_FALSE(shows("|")) << "the cursor does not go back to a blank that was answered";
  wait(3);
  EXPECT_FALSE(shows(kClosingText));
  fill(0, "sorry");
  finish();

  // Here [A] has no option with text and [B] has no group at all, so the letter closes without one
  // tap on a blank.
  writeLetter(kTwoBlanks, "[A],");
  openPastThePrompt();
  finish();
}

TEST_P(Letter, ABlankBeyondTheWindowCountsAsFilled) {
  std::string longLetter = "Here is [A].";
  for (int line = 0; line < 40; ++line) longLetter += " And so on, and on, and on again.";
  writeLetter(longLetter + " Last [B].", "[A]sorry[B]socks");
  openPastThePrompt();
  EXPECT_EQ(findAll(kBlankBox).size(), 1U) << "the second lies below the window";
  // The log counts blanks from 0, so this is the second one.
  EXPECT_THAT(happened().log, Contains(HasSubstr("blank 1 of the letter lies outside")));
  fill(0, "sorry");
  finish();
}

// ADS_1 has a row without a blank, and ADS_2 has no row in the table. The story must get past
// both.
TEST_P(Letter, WithoutARowOrABlankTheStoryGoesOn) {
  writeLetter("Nothing to fill.", "[A]sorry,late");
  open({feature("ADS_1"), feature("ADS_2"), say("After.")});
  waitFor("After.");
  EXPECT_THAT(happened().log, Contains(HasSubstr("ERROR CODE!")));
}

TEST_P(Letter, TheStorysLetterFitsItsPaperInBothLanguages) {
  for (const char* language : {"en", "fr"}) {
    // The game is dropped first so that the next opening launches it in the new language.
    game.reset();
    options.language = language;
    openPastThePrompt();
    const Seen sheet = find(kSheet);
    // The margins are 5% at the left, right and bottom and 3% at the top. Every child of the sheet
    // must have two opposite corners inside, which puts its whole box inside.
    const Rect writingArea{sheet.box.x + 0.05f * sheet.box.width,
                           sheet.box.y + 0.05f * sheet.box.height, 0.9f * sheet.box.width,
                           0.92f * sheet.box.height};
    for (const auto& part : sheet.node->children()) {
      const Rect box = part->windowBox();
      EXPECT_TRUE(writingArea.contains({box.x, box.y}) &&
                  writingArea.contains({box.right(), box.top()}))
          << language << ": " << box.x << ", " << box.y;
    }
    EXPECT_THAT(happened().missing, IsEmpty());
  }
}

// A box is sized by bytes, so the table pads an option with spaces where it needs more room.
TEST_P(Letter, TheStorysAnswersFitTheirBlanksInBothLanguages) {
  for (const char* language : {"en", "fr"}) {
    game.reset();
    options.language = language;
    // The letter is opened anew for each button, so both answers of a blank are tried, and the
    // boxes are measured while still empty.
    for (const char* button : {"quiz_box_right.png", "quiz_box_error.png"}) {
      openPastThePrompt();
      const std::vector<Seen> blanks = findAll(kBlankBox);
      for (std::size_t i = 0; i < blanks.size(); ++i) {
        tapBlank(i);
        wait(0.3);
        const std::string answer =
            dynamic_cast<const Label&>(*find(button).node->children().at(0)).text();
        tap(button);
        wait(0.7);
        // Padding spaces leave no ink, so they are cut before measuring. An answer of spaces alone
        // would give an empty string, since npos + 1 is 0.
        const Label ink(answer.substr(0, answer.find_last_not_of(' ') + 1), kGothic,
                        kLetterTextSize);
        EXPECT_LE(find(answer).box.x + ink.width(), blanks[i].box.right()) << answer;
      }
    }
  }
}

}  // namespace
}  // namespace mirthvale
