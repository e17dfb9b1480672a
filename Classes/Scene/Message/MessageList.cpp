/*
 * Plays a chat over the list it was opened from. While firstMsg1 holds, incoming messages appear
 * at once, each asking for the next; the first reply or narration ends that, and later ones slide
 * in with pauses. listCanClick is off from init() to removeLayer(), so the list beneath stays
 * idle.
 */
#include "Classes/Scene/Message/MessageList.h"

namespace mirthvale {
namespace {

/// To read the waiting messages, before the first reply or narration.
constexpr Seconds kReadingTime = 2;
constexpr Seconds kMessageDelay = 2;
constexpr Seconds kPauseAfterMessage = 0.5;
constexpr Seconds kCloseDelay = 0.2;

}  // namespace

MessageList::MessageList(const std::string& code)
    : Conversation({.nameBox = {},
                    .tapHintAt = kTapHintAt,
                    .textShare = 0.92f,
                    .nameMarks = 1,
                    .endDelay = 0.5,
                    .tapLog = "\x10添加下一条对话"},
                   AnalysisJson(code)) {}

Records MessageList::AnalysisJson(const std::string& code) {
  return readConversation(
      kChatListTable, code,
      {"From", "Dialogue", {"Sound", "Sound "}, {"Voice_Over", "Voice-over"}, "Avatar"});
}

bool MessageList::init() {
  globals().listCanClick = false;
  Node* strayTapCatcher = addChild(make<Node>(), -1);
  strayTapCatcher->listen({.touchBegan = [](Vec2) { return true; },
                           .touchEnded = [](Vec2) { toumingCallBack(); },
                           .swallows = true});
  return Conversation::init();
}

void MessageList::beginPlayersTurn() {
  // The flag is only read here; deliver() clears it when the reply itself arrives.
  if (!firstMsg1) return addSendMessage();
  scheduleOnce("addSendMessage", kReadingTime, [this] { addSendMessage(); });
}

Seconds MessageList::beginNarration() {
  // A narration that comes before any reply waits 2 seconds and clears the flag; any other starts
  // after kFirstTickDelay.
  return std::exchange(firstMsg1, false) ? kReadingTime : kFirstTickDelay;
}

void MessageList::deliver(const Holder& holder) {
  if (holder.isFromPlayer()) {
    firstMsg1 = false;
    showMessage();
  } else if (firstMsg1) {
    showMessage1();
  } else {
    scheduleOnce("showMessage", kMessageDelay, [this] { showMessage(); });
  }
}

void MessageList::showMessage() {
  playMessageSound();
  reveal(History::Entrance::Sliding);
  addNextMessageAfter(kPauseAfterMessage);
}

void MessageList::showMessage1() {
  playMessageSound();
  reveal(History::Entrance::AtOnce);
  addNextMessage();
}

void MessageList::close() {
  scheduleOnce("removeLayer", kCloseDelay, [this] { removeLayer(); });
}

void MessageList::removeLayer() {
  removeFromParent();
  progress().setNoClickList(false);
  // Undoes the lock from init(). Without this, MessageLayer would go on ignoring taps on its rows
  // and its box.
  globals().listCanClick = true;
}

}  // namespace mirthvale
