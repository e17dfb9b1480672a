/*
 * Exercises the list of chat partners and the conversations opened from it, on both layouts. The
 * fixture writes a table with one conversation for each of the two rows and opens the list from a
 * story. Reading a conversation removes its red dot and sets a saved read mark; with both marks
 * set, a tap on the text band closes the list and the story goes on. Other tests cover message
 * timing, scrolling and rows with nothing to preview.
 */
#include "Classes/Scene/Message/MessageLayer.h"

#include "tests/Classes/Scene/Message/ChatRows.h"

namespace mirthvale {
namespace {

constexpr const char* kList = "message_list_top.png";
constexpr const char* kOpenChat = "message_bg.png";
constexpr const char* kUnreadDot = "message_list_red_dot.png";
constexpr const char* kContinueHint = "Tap the dialogue box to continue the story.";

class ChatList : public PlaytestOnBothLayouts {
 protected:
  // Dalvern's rows run from the first code to the next one, and the single row after them is
  // Fennick's. "Too far." would show up if a tap moved the story on by more than one line.
  void list(const Rows& dalverns, const std::string& code = "MESSAGELIST_4") {
    Rows table = conversation("MESSAGELIST_1", dalverns);
    table.push_back(theirs("Hi [NAMING_1]").with("Code", "MESSAGELIST_2"));
    writeScript("Message list.json", table);
    open({feature(code), say("After."), say("Too far.")});
  }

  /// For a conversation that ends by itself.
  void readThrough(const std::string& avatar) {
    tap(avatar);
    ASSERT_TRUE(shows(kOpenChat));
    wait(0.6);
    tapBand();
    // The second tap falls while the chat closes and must not do any harm.
    tapBand();
    EXPECT_NEAR(waitUntil([] { return !shows(kOpenChat); }), 0.2, kSlack);
    // Gives the list time for its next look at the read marks.
    wait(1);
  }
};
ON_BOTH_LAYOUTS(ChatList);

TEST_P(ChatList, ClosesOnceBothAreReadAndRemembersThemAcrossARestart) {
  list({theirs("Dear Reader")});
  EXPECT_TRUE(shows("Tap any character to read the message.") && shows("Hi Ysolde"));
  EXPECT_EQ(findAll(kUnreadDot).size(), 2);
  readThrough("dalvern.png");
  tapBand();
  EXPECT_TRUE(shows("You have other unread messages."));

  killAndRelaunch();
  resume();
  // One dot instead of two shows that the first conversation's mark survived the restart.
  ASSERT_EQ(findAll(kUnreadDot).size(), 1);
  EXPECT_GT(find(kUnreadDot).box.y, find("fennick.png").box.y);
  readThrough("fennick.png");
  EXPECT_TRUE(shows(kContinueHint));
  next();
  wait(1);
  EXPECT_FALSE(shows(kList));
  EXPECT_EQ(dialogue(), "After.");
  EXPECT_EQ(savedLine(), 1);
  EXPECT_THAT(happened().missing, IsEmpty());
}

TEST_P(ChatList, ALaterListHasNewsInItsTopRow) {
  // Both marks are set before the list opens, as if both conversations had been read earlier.
  launch();
  progress().setIsUpAndDown2(true);
  progress().setIsUpAndDown3(true);
  list({theirs("Dear Reader")});
  EXPECT_TRUE(shows(kContinueHint));
  // The list looks at its read marks once a second, and may close only after that.
  wait(0.9);
  tapBand();
  EXPECT_TRUE(shows(kList));
  wait(0.2);
  tapBand();
  EXPECT_FALSE(shows(kList));

  // The marks from before are still set, yet this later list shows one new dot and stays open
  // until it is read.
  list({theirs("Dear Reader")}, "MESSAGELIST_5");
  EXPECT_EQ(findAll(kUnreadDot).size(), 1);
  wait(2);
  tapBand();
  EXPECT_TRUE(shows(kList));
}

TEST_P(ChatList, WaitingMessagesShowAtOnceAndLaterOnesTakeTheirTime) {
  list({theirs("One"), theirs("[NAMING_1] [NAMING_1]"), mine("[A]Yes[B]No"),
        theirs("{A}Good{B}Pity"), narration("Hm.")});
  tap("dalvern.png");
  // The first two messages are there without a wait, and only the first name mark of a text is
  // replaced.
  EXPECT_TRUE(shows("Ysolde [NAMING_1]"));
  EXPECT_THAT(heard(), ElementsAre("message.mp3", "message.mp3"));
  EXPECT_NEAR(waitFor("No"), 2, kSlack);
  // Fennick's row lies under the open chat, so this tap must neither open it nor mark it as read.
  tap("fennick.png");
  EXPECT_FALSE(progress().getIsUpAndDown3());
  tap("No");
  // Half a second after the reply, then 2 seconds for an incoming message. The narration after it
  // needs no such 2 seconds.
  EXPECT_NEAR(waitFor("Pity"), 0.5 + 2, kSlack);
  EXPECT_NEAR(waitFor("Hm."), 0.5 + 0.1, kSlack);
  EXPECT_EQ(heard().size(), 4);
}

TEST_P(ChatList, AScrolledHistoryIsNotPulledBackByANewMessage) {
  Rows rows(30, theirs("Old"));
  rows.insert(rows.end(), {narration("Hm."), theirs("New")});
  list(rows);
  tap("dalvern.png");
  EXPECT_NEAR(waitFor("Hm."), 2, kSlack);
  finishTyping();
  const Size window = director().windowSize();
  game->drag(window.at({0.5f, 0.9f}), window.at({0.5f, 0.4f}));
  tapBand();
  wait(3);
  // Thirty old messages and the new one have rung, so the new one has arrived although it is out
  // of sight.
  EXPECT_EQ(heard().size(), 31);
  EXPECT_FALSE(shows("New"));
}

TEST_P(ChatList, ALongPreviewIsCutAndAMissingConversationCanStillBeRead) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "word ";
  writeScript("Message list.json", conversation("MESSAGELIST_2", {theirs(text)}));
  open({feature("MESSAGELIST_4"), say("After.")});
  EXPECT_THAT(look(), Contains(testing::Field(&Seen::text, testing::EndsWith("word..."))));
  // Dalvern's row is there, with nothing to preview.
  const float rowY = find("dalvern.png").box.centre().y;
  // With no text to search for, the empty preview is recognised by its height: a label without
  // text, level with the avatar.
  EXPECT_THAT(look(), Contains(testing::Truly([rowY](const Seen& seen) {
                return seen.kind == Seen::Kind::Label && seen.text.empty() &&
                       std::abs(seen.box.centre().y - rowY) < 1;
              })));
  readThrough("dalvern.png");
  EXPECT_EQ(findAll(kUnreadDot).size(), 1);
}

TEST_P(ChatList, TheTwoSpareRowsHaveReadMarksOfTheirOwn) {
  list({theirs("Dear Reader")});
  auto* layer = dynamic_cast<MessageLayer*>(find(kList).node->parent());
  layer->creatMessageList();
  layer->creatMessageList1();
  EXPECT_LT(find("unkown.png").box.y, find("dalvern.png").box.y);
  layer->messageListCallback1();
  // Two dots from the start and one from each added row make four; the callback has read one of
  // them.
  EXPECT_EQ(findAll(kUnreadDot).size(), 3);
  EXPECT_TRUE(progress().getIsUpAndDown1());
}

}  // namespace
}  // namespace mirthvale
