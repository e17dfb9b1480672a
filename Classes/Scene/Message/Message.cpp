/*
 * Paces the messages of a chat. deliver() shows default rows and the player's own messages at
 * once, and holds other incoming ones back before their sound and showMessage(). showMessage()
 * reveals the message, scrolls to it and asks for the next, without a pause while the chat is at a
 * default row.
 */
#include "Classes/Scene/Message/Message.h"

namespace mirthvale {
namespace {

constexpr Seconds kFirstMessageDelay = 0.5;
constexpr Seconds kMessageDelay = 2;
constexpr Seconds kPauseAfterMessage = 0.6;
/// The one chat whose first message takes as long as any other.
constexpr std::string_view kUnhurriedChat = "MESSAGE_CH5_1";

}  // namespace

Message::Message(const std::string& code)
    : Conversation({.nameBox = {.overlap = {.phone = 0.45f, .tablet = 0.41f}},
                    .tapHintAt = {kTapHintAt.phone},
                    .textShare = 0.9f,
                    .nameMarks = 3,
                    .endDelay = 1,
                    .tapLog = "添加下一条对话"},
                   AnalysisJson(code)),
      firstMsg(code != kUnhurriedChat) {}

Records Message::AnalysisJson(const std::string& code) {
  return readConversation(
      kChatTable, code,
      {"Default_Content", "From", "Dialogue", "Sound", {"Voice_Over", "Voice-over"}, "Avatar"});
}

void Message::sendMessageCallBack(const Button* reply) {
  log("messageCallback!!!");
  Conversation::sendMessageCallBack(reply);
}

void Message::deliver(const Holder& holder) {
  if (isAtDefaultRow() || holder.isFromPlayer()) return showMessage();
  // The short wait is used up by the first incoming message that gets this far; default rows and
  // replies return above and leave it in place. So the waits run 0.5, 2, 2 seconds, or 2 from the
  // start in the unhurried chat.
  const Seconds wait = std::exchange(firstMsg, false) ? kFirstMessageDelay : kMessageDelay;
  scheduleOnce("showMessage", wait, [this] {
    playMessageSound();
    showMessage();
  });
}

void Message::showMessage() {
  reveal(isAtDefaultRow() ? History::Entrance::AtOnce : History::Entrance::Sliding);
  history->scrollToNewest();
  isAtDefaultRow() ? addNextMessage() : addNextMessageAfter(kPauseAfterMessage);
}

}  // namespace mirthvale
