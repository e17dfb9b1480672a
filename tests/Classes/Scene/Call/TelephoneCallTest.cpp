/*
 * Plays telephone calls from written scripts through the reader, up to the point where the reader
 * goes on. A call rings until a tap answers it, then each tap in the text box brings the next line
 * or the replies. A chosen reply decides which marked lines are heard. The fixture writes the
 * script, opens the reader on a row that starts the call and puts "After." behind it, which shows
 * that control came back.
 */
#include "Classes/Globals.h"
#include "engine/gfx/Label.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

Row line(const std::string& from, const std::string& message) {
  return {{"From", from}, {"Message", message}};
}

class Call : public Playtest {
 protected:
  /// Makes `rows` the call that the reader's first row opens.
  void ring(Rows rows) {
    // The first row alone carries the call's code and the rows after it belong to the same call.
    // The CALL_2 row marks its end: a call that ran on would speak "Another call."
    rows.front() = rows.front().with("Code", "CALL_1").with("Picture", "orvel.png");
    rows.push_back(line("Tobin", "Another call.").with("Code", "CALL_2"));
    writeScript("Call.json", rows);
    open({feature("CALL_1"), say("After.")});
    wait(0.1);
  }
  // The spot lies outside the text box, so once the call is answered a tap here does not go on to
  // the next line.
  void answer() { game->tap({300, 900}); }

  /// Taps on until the reader is back, choosing `reply` when it is offered.
  Texts linesHeard(const std::string& reply) {
    Texts lines;
    // Ten taps are the limit, so a call that gets stuck fails the comparison instead of hanging
    // the test.
    for (int tap = 0; tap < 10; ++tap) {
      next();
      // The press comes before the line is recorded, so the list holds what follows the reply and
      // not the empty box behind the choices.
      if (shows(reply)) press(reply);
      if (dialogue() == "After.") break;
      lines.push_back(dialogue());
    }
    return lines;
  }
};

TEST_F(Call, RingsUntilAnsweredThenSpeaksAndHandsBack) {
  ring(
      {line("Orvel", "Hello, [NAMING_1]."), line("[NAMING_1]", "Hello."), line("Voice", "Click.")});
  EXPECT_GT(find("orvel.png").node->rotation(), 0);
  answer();
  // The picture swings while it rings. An equal angle 0.3 seconds later shows that answering
  // stopped it.
  const float angle = find("orvel.png").node->rotation();
  answer();
  wait(0.3);
  EXPECT_EQ(find("orvel.png").node->rotation(), angle);
  EXPECT_EQ(dialogue(), "") << "only a tap on the box goes on";

  for (const auto& [name, text] :
       {std::pair{"Orvel", "Hello, Ysolde."}, {"Ysolde", "Hello."}, {"", "Click."}}) {
    next();
    EXPECT_EQ(speaker(), name);
    EXPECT_EQ(dialogue(), text);
  }
  next();
  EXPECT_EQ(dialogue(), "After.");
  EXPECT_EQ(savedLine(), 1);
  EXPECT_FALSE(shows("orvel.png"));
  EXPECT_THAT(heard(), Contains("popup-close.mp3"));
  EXPECT_THAT(happened().missing, IsEmpty());
}

// Rows that begin with [A] to [D] are offered together, and a row marked {B} is heard after reply
// b alone. Unmarked rows are heard by all: b gives "Two.", "Well." and "Bye.", while c has no row
// of its own and gives just "Well."
TEST_F(Call, ReplySelectsItsBranchAndNoOther) {
  const Rows branching{
      line("Orvel", "[A]a"),      line("Orvel", "[B]b"),     line("Orvel", "[C]c"),
      line("Orvel", "[D]d"),      line("Orvel", "{A} One."), line("Orvel", "{B} Two."),
      line("Orvel", "{D} Four."), line("Orvel", "Well."),    line("Orvel", "{B} Bye.")};
  const std::map<std::string, Texts> expected{
      {"a", {"One.", "Well."}}, {"b", {"Two.", "Well.", "Bye."}}, {"c", {"Well."}}};
  for (const auto& [reply, lines] : expected) {
    ring(branching);
    answer();
    EXPECT_EQ(linesHeard(reply), lines) << reply;
  }
}

TEST_F(Call, RepliesWaitForAPressWhichRemovesThemAll) {
  ring({line("Orvel", "Well?"), line("", "[A]a"), line("", "[B]b"), line("", "[C]c"),
        line("", "[D]d"), line("", "{A} Good.")});
  answer();
  next();
  next();
  // The first tap shows "Well?", the second offers the replies, and this third one must change
  // nothing.
  next();
  EXPECT_EQ(dialogue(), "");
  press("a");
  EXPECT_EQ(dialogue(), "Good.");
  // The row names nobody, so the last speaker's name stays.
  EXPECT_EQ(speaker(), "Orvel");
  for (const Seen& seen : look()) EXPECT_THAT(seen.picture, Not(HasSubstr("message_2")));
}

TEST_F(Call, NameBoxHidesForAVoiceAndIsBackWithTheReplies) {
  ring({line("Voice", "Click."), line("", "[A]a"), line("", "{A} Good.")});
  answer();
  next();
  EXPECT_FALSE(shows("story_name_box.png"));
  next();
  EXPECT_TRUE(shows("story_name_box.png"));
}

// A bracket without its partner is plain text, and a reply with no line after it leaves one empty
// box before the reader is back.
TEST_F(Call, OddRowsNeverLeaveThePlayerStuck) {
  const std::vector<std::pair<Rows, Texts>> cases{
      {{line("Orvel", "An open [ bracket.")}, {"An open [ bracket."}},
      {{line("Orvel", "[A]a")}, {""}},
      {{line("Orvel", "A}"), line("Orvel", "")}, {"", ""}},
  };
  for (const auto& [rows, lines] : cases) {
    ring(rows);
    answer();
    EXPECT_EQ(linesHeard("a"), lines);
  }
}

TEST_F(Call, EveryLineOfALongTextIsTypedAndATapAnywhereHurriesIt) {
  const std::string fiveLines = "One\nTwo\nThree\nFour\nFive";
  ring({line("Orvel", fiveLines), line("Orvel", fiveLines)});
  answer();
  // Measures from the tap that starts a line to the end of its typing. Five lines take about five
  // seconds unless a tap after 0.2 seconds completes them.
  const auto typingTime = [this](bool isHurried) {
    tapBand();
    const Seconds start = game->time();
    wait(0.2);
    if (isHurried) answer();
    finishTyping();
    return game->time() - start;
  };
  EXPECT_LT(typingTime(true), 0.5);
  EXPECT_NEAR(typingTime(false), 5, 0.3);
}

TEST_F(Call, ATextOfAnyLengthIsShownWholeInsideTheBox) {
  const std::string longText =
      "This line of the call goes on and on, so that it wraps into many more lines than the box "
      "was drawn for, and every word of it must still be read there, down to the very last one.";
  const std::string threeLines = "A\nB\nC";
  ring({line("Orvel", threeLines), line("Orvel", longText), line("Orvel", "Short.")});
  answer();
  // The long text shrinks below size 38 to fit. "Short." comes after it to show that the full size
  // returns.
  for (const auto& [text, isShrunk] :
       {std::pair{threeLines, false}, {longText, true}, {"Short.", false}}) {
    next();
    const Seen seen = find(text);
    const auto& label = dynamic_cast<const Label&>(*seen.node);
    EXPECT_LE(seen.box.top(), find("story_name_box.png").box.y) << text;
    // The label's top less the height of its text is where the last line ends, which may not be
    // below the box.
    EXPECT_GE(seen.box.top() - label.textSize().height, find("input_box.png").box.y) << text;
    EXPECT_EQ(label.fontSize() < 38, isShrunk) << text;
  }
}

TEST_F(Call, SilencesTheGameAndLeavesTheSoundSwitchAsItWas) {
  for (const bool wasOn : {true, false}) {
    ring({line("Orvel", "Hello.")});
    // Set while it already rings, so the call has to remember the switch as it stands when
    // answered, not when opened.
    globals()._open_ovice = wasOn;
    answer();
    next();
    EXPECT_FALSE(globals()._open_ovice);
    forget();
    next();
    ASSERT_THAT(heard(), ElementsAre("popup-close.mp3"));
    // The closing sound plays after the switch is restored, so its volume reveals the restored
    // value.
    EXPECT_EQ(happened().sounds.front().volume, wasOn ? 1 : 0);
  }
}

// Without rows there is nothing to say, but the player still gets out by a tap in the box.
TEST_F(Call, UnknownCodeEndsOnTheFirstTapInTheBox) {
  open({feature("CALL_99"), say("After.")});
  answer();
  wait(1);
  EXPECT_EQ(dialogue(), "");
  next();
  EXPECT_EQ(dialogue(), "After.");
}

}  // namespace
}  // namespace mirthvale
