#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/Scene/Common/DialogueActionAttribute.h"
#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/NameBox.h"
#include "Classes/Scene/Common/PlayerName.h"
#include "Classes/Scene/Common/Screen.h"
#include "Classes/Scene/Common/Typewriter.h"
#include "Classes/Scene/Message/ChatTable.h"
#include "Classes/Scene/Message/ChatText.h"
#include "Classes/Scene/Message/History.h"

namespace mirthvale {

/// A phone chat that plays its rows in order: bubbles in the history, narration and the player's
/// replies in the dialogue box. A subclass sets the pace and says how the chat closes.
class Conversation : public Screen, public ChatText, public PlayerName {
 public:
  bool init() override;

  /// `found` with the options of the next row added, if it has any; `advances` then steps onto it.
  [[nodiscard]] Texts checkNextMessage(Texts found, bool advances);
  /// The same for its parts.
  [[nodiscard]] Texts checkNextChoiceMessage(Texts found, bool advances);

  // Only the beginning of a touch counts, and the history scrolls by itself.
  void onTouchMoved(Vec2 /*point*/) {}
  void onTouchEnded(Vec2 /*point*/) {}
  /// The history tells its conversation whenever it scrolls; there is nothing to do then.
  void scrollViewDidScroll(ScrollView* /*view*/) {}

 protected:
  struct Style {
    NameBox::Look nameBox;
    ByLayout<Fraction> tapHintAt;
    /// Where incoming text wraps, as a share of its holder's width.
    float textShare;
    /// How many of a message's name marks become the player's name.
    int nameMarks;
    /// From the end of the rows until a tap can close the chat.
    Seconds endDelay;
    const char* tapLog;
  };

  Conversation(const Style& style, Records rows);

  /// The player's turn has come; calls `addSendMessage`, now or later.
  virtual void beginPlayersTurn() { addSendMessage(); }
  /// The current row's bubble is ready; calls `reveal` and then `addNextMessage`, now or later.
  virtual void deliver(const Holder& holder) = 0;
  /// A narration starts; returns the time until its first letters show.
  [[nodiscard]] virtual Seconds beginNarration() { return kFirstTickDelay; }
  /// The player tapped the dialogue box after the end.
  virtual void close() = 0;

  /// Starts the current row.
  void addNextMessage();
  void addNextMessageAfter(Seconds pause);
  /// Offers the current row's replies.
  void addSendMessage();
  /// Sends the current row, by the press on `reply` or, when that is null, by itself.
  virtual void sendMessageCallBack(const Button* reply);
  /// Shows the current row's bubble and makes the next row the current one.
  void reveal(History::Entrance entrance);

  static void playMessageSound() { sound().playSoundEffects("message.mp3"); }
  [[nodiscard]] bool isAtDefaultRow() const { return !hasRunOut() && isDefaultRow(rows[rowIndex]); }

  History* history = nullptr;

 private:
  void addDialogueBox();
  void addHolders();
  bool onTouchBegan(Vec2 point);

  void addCurrentMessage();
  void clearLastReadStatus();
  void narrate(const Record& row);
  void startReadDialogue(std::string text);
  void storyWordAction();
  void showSpeaker(const std::string& name);
  /// Drops the current row, which is a bubble's, and starts the next.
  void deleteNoChoiceMessageAndMoveUpDown();
  void messageIsEnd();

  [[nodiscard]] bool hasRunOut() const { return rowIndex >= rows.size(); }
  [[nodiscard]] std::string preparedText() const;
  /// What the button of a row's only reply says; none when the row is to be dropped.
  [[nodiscard]] std::optional<std::string> loneReply(const std::string& text) const;
  [[nodiscard]] Texts lookAhead(Texts found, bool advances, std::string_view mark,
                                Texts (*split)(std::string_view));

  Style style;
  Records rows;
  /// By row; null for a narration.
  std::vector<Holder*> holders;
  std::size_t rowIndex = 0;
  int replyIndex = kNoReply;
  /// The calls of `addNextMessage` that are still to be served.
  int stepsDue = 0;
  /// Clear only while a narration stands whole and waits for a tap.
  bool busy = false;
  bool ended = false;

  DialogueActionAttribute attributes;
  DialogueBox* dialogueBox = nullptr;
  NameBox* nameBox = nullptr;
  Typewriter* typewriter = nullptr;
};

}  // namespace mirthvale
