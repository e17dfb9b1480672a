/*
 * Plays single chats inside a story and checks which messages appear, when, and how they are laid
 * out. A chat plays the rows under its code: incoming messages come by themselves after a delay,
 * the player's own wait for a tap, and narrations are typed into the text box. A chosen reply
 * decides which of the labelled rows after it are shown. When the rows are used up the chat stays
 * open until one more tap, which leads back to the story. The layout tests repeat this with long
 * texts and long histories on both screen shapes.
 */
#include "Classes/Scene/Message/Message.h"

#include "tests/Classes/Scene/Message/ChatRows.h"

namespace mirthvale {
namespace {

constexpr const char* kChatBackground = "message_bg.png";

class Chat : public Playtest {
 protected:
  // Only the first row gets the code; rows without one continue the conversation above them.
  void chat(const Rows& rows, const std::string& code = "MESSAGE_1") {
    writeScript("Message.json", conversation(code, rows));
    open({feature(code), say("After."), say("Too far.")});
  }

  /// The labels of the bubbles, oldest first, scrolled out of sight or not.
  static std::vector<Seen> bubbles() {
    std::vector<Seen> found = look();
    // Tag 100 marks the text label of a bubble, so every other node that was seen is dropped.
    std::erase_if(found, [](const Seen& seen) { return seen.node->tag() != 100; });
    return found;
  }
  static Texts messages() {
    Texts texts;
    for (const Seen& seen : bubbles()) texts.push_back(seen.text);
    return texts;
  }
  // All parts of a message hang on the label's parent: the avatar under tag 101, the bubble under
  // 103.
  static const Node* partOf(const Seen& label, int tag) {
    return label.node->parent()->childByTag(tag);
  }

  Seconds waitForEnd(Seconds limit = 10) {
    return waitUntil([this] { return std::ranges::count(happened().log, "message end!"); }, limit);
  }
  // The chat does not close at its end by itself, so the end is awaited first and then one tap is
  // given.
  void closeAndExpect(const std::string& line) {
    waitForEnd();
    next();
    wait(1);
    EXPECT_FALSE(shows(kChatBackground));
    EXPECT_EQ(dialogue(), line);
  }
};

// Rows without a label are played for everyone, the others only after their own reply. After
// Coffee the player has a further message to send, and after Water the narration is skipped, since
// it has no part for C.
TEST_F(Chat, EachReplyPlaysItsOwnBranch) {
  const std::vector<Texts> branches{{"Drink?", "Tea", "Milk?", "Done."},
                                    {"Drink?", "Coffee", "Sugar?", "Two", "Done."},
                                    {"Drink?", "Water", "Ice?", "Brr.", "Done."}};
  for (const Texts& branch : branches) {
    chat({theirs("Drink?"), mine("[A]Tea[B]Coffee[C]Water"), theirs("{A}Milk?{B}Sugar?{C}Ice?"),
          mine("{B}Two"), theirs("{C}Brr."), narration("{A}Cosy. {B}Bold."), theirs("Done.")});
    waitFor("Water");
    EXPECT_EQ(speaker(), "Ysolde");
    tap(branch[1]);
    EXPECT_EQ(speaker(), "");
    if (branch[1] == "Coffee") {
      waitFor("Two");
      tapBand();
    }
    if (branch[1] != "Water") {
      waitFor(branch[1] == "Tea" ? "Cosy." : "Bold.");
      finishTyping();
      tapBand();
    }
    waitFor("Done.");
    EXPECT_EQ(messages(), branch);
    closeAndExpect("After.");
    EXPECT_EQ(savedLine(), 1);
  }
}

// Default rows are history: they show at once and in silence. "Second" has no sender and still
// counts as incoming, so it takes its time and rings.
TEST_F(Chat, OnlyIncomingMessagesKeepThePlayerWaitingAndRing) {
  chat({byDefault(theirs("Old")), byDefault(mine("Mine")), theirs("First"), say("Second"),
        mine("[A]Yes[B]No")});
  EXPECT_THAT(messages(), ElementsAre("Old", "Mine"));
  EXPECT_NEAR(waitFor("First"), 0.6 + 0.5, kSlack);
  EXPECT_NEAR(waitFor("Second"), 0.6 + 2, kSlack);
  EXPECT_NEAR(waitFor("No"), 0.6, kSlack);
  tap("No");
  EXPECT_EQ(messages().back(), "No");
  wait(1.4);
  tapBand();
  // The end comes 1.6 seconds after the reply. 1.4 have passed already, and the tap in between
  // neither shortens the rest nor closes the chat.
  EXPECT_NEAR(waitForEnd(), 0.6 + 1 - 1.4, kSlack);
  EXPECT_TRUE(shows(kChatBackground));
  EXPECT_THAT(heard(), ElementsAre("message.mp3", "message.mp3"));

  // Under this code the first message takes 2 seconds rather than 1.1.
  chat({theirs("Slow")}, "MESSAGE_CH5_1");
  EXPECT_NEAR(waitFor("Slow"), 2, kSlack);
}

TEST_F(Chat, NarrationIsHurriedByOneTapAndLeftByAnother) {
  const std::string sixLines = "1\n2\n3\n4\n5\n[NAMING_1]";
  // The sender is recognised without its brackets, and "Voice-Over" gives no name. The name mark
  // inside the narration's text stays as it is.
  chat(
      {narration(sixLines).with("From", "NAMING_1"), narration("Next").with("From", "Voice-Over")});
  waitFor(sixLines);
  EXPECT_EQ(speaker(), "Ysolde");
  tapBand();
  const Seconds start = game->time();
  finishTyping();
  // The tap does not complete the text at once: six lines still take 6 * 3 * 0.05, or 0.9 seconds.
  EXPECT_NEAR(game->time() - start, 6 * 3 * 0.05, kSlack);

  // This lies outside the text box, so it must not move the chat on.
  game->tap({300, 900});
  wait(3);
  EXPECT_EQ(dialogue(), sixLines);
  next();
  EXPECT_EQ(dialogue(), "Next");
  EXPECT_EQ(speaker(), "");
}

TEST_F(Chat, ANarratorNamedNullIsNotNamed) {
  chat({theirs("Hi"), narration("Hm.").with("From", "[NAMING_1]")});
  progress().setReadStoryName("null");
  waitFor("Hm.");
  EXPECT_EQ(speaker(), "");
}

// The line break is gone and three of the four name marks are replaced. "Again" names no avatar
// and keeps the one from the row before, which makes two of fennick.png and one of orvel.png.
TEST_F(Chat, TextsArePreparedAndAvatarsCarryOver) {
  chat({byDefault(say("[NAMING_1] [NAMING_1]\n [NAMING_1] [NAMING_1]")),
        byDefault(theirs("A").with("Avatar", "fennick.png")), byDefault(say("Again")), mine("B")});
  waitFor("B");
  tapBand();
  EXPECT_THAT(messages(), ElementsAre("Ysolde Ysolde Ysolde [NAMING_1]", "A", "Again", "B"));
  EXPECT_EQ(findAll("orvel.png").size(), 1);
  EXPECT_EQ(findAll("fennick.png").size(), 2);
}

// "Stray" comes before any code and the 7 is no row, so both are passed over. Code 2 ends the
// first run, the next MESSAGE_1 starts another, and a null code continues it just as a missing one
// would.
TEST_F(Chat, PlaysEveryRunOfItsCodeAndNoOther) {
  writeFile(scriptPath("Message.json"), R"([{"Dialogue": "Stray"}, 7,
      {"Code": "MESSAGE_1", "Dialogue": "One"}, {"Code": 2, "Dialogue": "Other"}, {},
      {"Code": "MESSAGE_1", "Dialogue": "Two"}, {"Code": null, "Dialogue": "Three"}])");
  open({feature("MESSAGE_1"), say("After.")});
  waitForEnd();
  EXPECT_THAT(messages(), ElementsAre("One", "Two", "Three"));
}

// A table that does not parse, one that is no array and one that is empty all end the same way:
// the error is logged, and one tap leads on.
TEST_F(Chat, ABrokenTableLetsReadingGoOn) {
  for (const char* table : {"[{", "{}", "[]"}) {
    writeFile(scriptPath("Message.json"), table);
    open({feature("MESSAGE_1"), say("After."), say("Too far.")});
    EXPECT_THAT(happened().log, Contains("MSG CODE IS ERROR!"));
    closeAndExpect("After.");
  }
}

TEST_F(Chat, TheOptionalChatIsPlayedAfterChoiceBInPlaceOfTwoRows) {
  writeScript("Message.json", conversation("MESSAGE_CH3_1", {theirs("Psst")}));
  const Rows script{say("Before."), feature("MESSAGE_CH3_1"), say("One."), say("Two."),
                    say("Three.")};
  read(script);
  progress().setFaceChoice("A");
  tapBand();
  EXPECT_FALSE(shows(kChatBackground));
  waitFor("One.");

  // With B the chat takes the place of "One." and "Two.", so reading goes on at "Three.", row 4
  // counted from 0.
  read(script);
  progress().setFaceChoice("B");
  tapBand();
  waitFor("Psst");
  closeAndExpect("Three.");
  EXPECT_EQ(savedLine(), 4);
}

TEST_F(Chat, LooksAheadAtTheNextRow) {
  writeScript("Message.json", conversation("C", {theirs("Hi"), mine("[A]x[B]y"), theirs("{A}z")}));
  launch();
  Message* message = Message::creatLayer("C");
  EXPECT_THAT(message->checkNextChoiceMessage({}, true), IsEmpty());
  // This call keeps the option it was given, adds those of the next row and moves past that row.
  // That is why the same look ahead, empty a line earlier, now finds "z", and why it is empty
  // again after the last row.
  EXPECT_THAT(message->checkNextMessage({"w"}, true), ElementsAre("w", "x", "y"));
  EXPECT_THAT(message->checkNextChoiceMessage({}, true), ElementsAre("z"));
  EXPECT_THAT(message->checkNextChoiceMessage({}, true), IsEmpty());
}

class ChatLayout : public Chat, public testing::WithParamInterface<Size> {
 protected:
  // The screen size has to be set before the game is launched.
  ChatLayout() { options.screen = GetParam(); }

  static std::string words(int count) {
    std::string text = "I";
    for (int i = 1; i < count; ++i) text += i % 3 == 0 ? " wander" : " on";
    return text;
  }

  /// Each bubble holds its text, and each row starts a small step under the one before.
  static void expectTidyBubbles() {
    float lastBottom = 0;
    // Zero means that there is no earlier bubble to measure the gap from.
    float allowance = 0;
    for (const Seen& seen : bubbles()) {
      SCOPED_TRACE(seen.text);
      const auto& label = dynamic_cast<const Label&>(*seen.node);
      const Rect bubble = partOf(seen, 103)->windowBox();
      EXPECT_GT(seen.box.x, bubble.x);
      EXPECT_LT(seen.box.x + label.textSize().width, bubble.right());
      // The text's height is taken down from the label's top, so the last line must end above the
      // bubble's lower edge.
      EXPECT_GE(seen.box.top() - label.textSize().height, bubble.y);
      if (allowance > 0) {
        EXPECT_NEAR(lastBottom - bubble.top(), 20, allowance);
      }

      const Node* avatar = partOf(seen, 101);
      // An avatar can reach lower than a short bubble, and the next row has to clear whichever
      // ends lower.
      lastBottom = avatar ? std::min(bubble.y, avatar->windowBox().y) : bubble.y;
      // On a tablet, the player's rows grow a little faster than their bubbles.
      const bool isRoomy = !avatar && isTabletLayout();
      // Half a unit for rounding. For a three-line message of the player on a tablet it is 0.5 +
      // 13 * 2, or 26.5.
      allowance = 0.5f + (isRoomy ? 13.0f * static_cast<float>(label.lineCount() - 1) : 0);
    }
  }
};
ON_BOTH_LAYOUTS(ChatLayout);

TEST_P(ChatLayout, BubblesOfAnyLengthNeitherOverlapNorLeaveAGap) {
  // The options differ in length so that tapping the 20 words surely means reply B.
  Rows rows{theirs("Well?"), mine("[A]" + words(30) + "[B]" + words(20))};
  for (int count = 1; count < 45; ++count) {
    rows.push_back(byDefault(theirs("{A}" + words(45 - count) + "{B}" + words(count))));
    // With only an {A} part this row is dropped after reply B and must leave no gap behind.
    rows.push_back(byDefault(theirs("{A}" + words(count))));
    rows.push_back(byDefault(mine(words(count))));
  }
  chat(rows);
  waitFor(words(20));
  tap(words(20));
  waitForEnd();
  // The question, the reply and two shown rows for each of the 44 lengths make 90.
  ASSERT_EQ(bubbles().size(), 2 + 2 * 44);
  expectTidyBubbles();
}

TEST_P(ChatLayout, ANarrationOfMoreThanFourLinesIsTypedWholeInsideTheBox) {
  const std::string sixLines = "One\ntwo\nthree\nfour\nfive\nand six.";
  const std::string wrapped = words(60);
  chat({narration(sixLines), narration(wrapped)});
  for (const std::string& text : {sixLines, wrapped}) {
    SCOPED_TRACE(text);
    waitFor(text);
    finishTyping();
    const Seen seen = find(text);
    const auto& label = dynamic_cast<const Label&>(*seen.node);
    ASSERT_GT(label.lineCount(), 4);
    const Rect box = find("input_box.png").box;
    EXPECT_LE(seen.box.top(), box.top());
    EXPECT_GE(seen.box.top() - label.textSize().height, box.y);

    // Some ink on the last line, which lies on the pale box.
    const Bitmap shot = game->shot();
    // The screenshot may have another size than the window, so window positions are scaled to
    // pixels.
    const float scale = static_cast<float>(shot.width) / director().windowSize().width;
    // Goes down by all lines but the last: with six lines, five line heights below the label's
    // top.
    const float lastLineTop = seen.box.top() - (label.textSize().height - label.lineHeight());
    int ink = 0;
    const int rows = static_cast<int>(label.lineHeight());
    const int columns = static_cast<int>(label.textSize().width);
    for (int dy = 0; dy < rows; ++dy) {
      for (int dx = 0; dx < columns; ++dx) {
        const float x = seen.box.x + static_cast<float>(dx);
        const float y = lastLineTop - label.lineHeight() + static_cast<float>(dy);
        // Window heights count from the bottom and picture rows from the top, hence the flip.
        const Color pixel =
            shot.at(static_cast<int>(x * scale), shot.height - 1 - static_cast<int>(y * scale));
        // Counts pixels too dark in red and green to be the pale box, which leaves the ink of the
        // letters.
        ink += pixel.red < 160 && pixel.green < 140;
      }
    }
    EXPECT_GT(ink, 50);
    tapBand();
  }
}

TEST_P(ChatLayout, FiveHundredRowsPlayToTheEndAndCanBeDraggedBack) {
  Rows rows;
  for (int i = 0; i < 500; ++i) {
    const std::string text = concat(i, " ", words(1 + i % 20));
    // Every tenth row arrives in its own time and the rest are history. At about 2.6 seconds each,
    // the fifty timed rows take some 130 seconds, which the limit of 200 below allows for.
    rows.push_back(i % 10 == 9 ? theirs(text) : byDefault(i % 2 ? mine(text) : theirs(text)));
  }
  chat(rows);
  waitForEnd(200);
  ASSERT_EQ(bubbles().size(), 500);
  const Size window = director().windowSize();
  const float boxTop = find("input_box.png").box.top();
  // The newest bubble must have come to rest just above the text box, however long the history is.
  EXPECT_NEAR(partOf(bubbles().back(), 103)->windowBox().y, boxTop + 100, 50);

  const Node* oldest = partOf(bubbles().front(), 103);
  // The bound on the drags ends the loop even if the history does not move.
  for (int drags = 0; drags < 200 && oldest->windowBox().top() > window.height; ++drags) {
    game->drag(window.at({0.5f, 0.95f}), window.at({0.5f, 0.35f}));
  }
  EXPECT_LE(oldest->windowBox().top(), window.height);
  // The oldest bubble must come into view without being pulled down behind the text box.
  EXPECT_GT(oldest->windowBox().y, boxTop);
  closeAndExpect("After.");
}

}  // namespace
}  // namespace mirthvale
