/*
 * Plays the rows of a chat one by one, with `rowIndex` naming the current one. `addNextMessage`
 * starts a row: narration is typed into the dialogue box and waits for a tap, a bubble passes
 * through `sendMessageCallBack` and `deliver` into the history, and the player's own row may first
 * offer a reply menu. The reply chosen last is kept in `replyIndex` and selects the parts of later
 * rows. Rows without a text for that reply are skipped, and after the last row a tap closes the
 * chat.
 */
#include "Classes/Scene/Message/Conversation.h"

#include <algorithm>
#include <iterator>

#include "Classes/Scene/Message/ReplyMenu.h"

namespace mirthvale {
namespace {

constexpr const char* kFirstAvatar = "orvel.png";
constexpr ByLayout<float> kNarrationHeight{.phone = 0.65f, .tablet = 0.6f};
constexpr int kReplyMenuTag = 438;
/// How many of a message's newlines are taken out.
constexpr int kNewlines = 5;
/// The reply that part "C" answers.
constexpr int kLastLetteredReply = 2;

}  // namespace

Conversation::Conversation(const Style& style, Records rows)
    : style(style), rows(std::move(rows)) {}

bool Conversation::init() {
  addPicture(this, "message_bg.png", kLowerLeft)->setAnchor(kLowerLeft);
  addDialogueBox();
  // The history measures the dialogue box to find its own height, so the box must be built and
  // placed first; the holders in turn need the history.
  history = addChild(make<History>(*dialogueBox, this), 10);
  addHolders();
  addNextMessage();
  listen({.touchBegan = [this](Vec2 point) { return onTouchBegan(point); }, .swallows = true});
  return true;
}

void Conversation::addDialogueBox() {
  dialogueBox = addChild(make<DialogueBox>(), 11);
  fillBelow(dialogueBox);
  nameBox = dialogueBox->addChild(make<NameBox>(*dialogueBox, style.nameBox), 100);
  dialogueBox->addTapHint(style.tapHintAt);
  typewriter = make<Typewriter>(*dialogueBox, Typewriter::Pace{}, kNarrationHeight);
  typewriter->shrinkToFit();
  dialogueBox->addChild(typewriter, 102)->setTag(9);
}

// A side or an avatar that a row does not name is that of the bubble before it.
void Conversation::addHolders() {
  auto side = Holder::Side::Incoming;
  std::string avatar = kFirstAvatar;
  for (const Record& row : rows) {
    if (isNarration(row)) {
      // Keeps the index of `holders` equal to that of `rows`.
      holders.push_back(nullptr);
      continue;
    }
    if (row["Avatar"] != kNull) avatar = row["Avatar"];
    if (row["From"] != kNull) {
      side = isPlayer(row["From"]) ? Holder::Side::Player : Holder::Side::Incoming;
    }
    holders.push_back(history->add(make<Holder>(side, avatar, style.textShare)));
  }
}

bool Conversation::onTouchBegan(Vec2 point) {
  if (!isInBand(*dialogueBox, point)) return true;
  // Tested before `busy`, which stays set after the end because the last `addNextMessage` raised
  // it.
  if (ended) {
    close();
    return false;
  }
  if (busy) {
    typewriter->speedUp();
    return false;
  }
  log(style.tapLog);
  addNextMessage();
  return true;
}

// Any number of rows may follow one another at once. The outermost call plays them in a loop, so
// that a long run of them does not pile up on the stack.
void Conversation::addNextMessage() {
  // When a row calls this again while it is being started, the count goes from 1 to 2 and the call
  // returns; the loop then brings it back to 1 and plays the next row.
  if (++stepsDue > 1) return;
  for (; stepsDue > 0; --stepsDue) {
    log("添加下一对话");
    busy = true;
    addCurrentMessage();
  }
}

void Conversation::addNextMessageAfter(Seconds pause) {
  run({delay(pause), call([this] { addNextMessage(); })});
}

void Conversation::addCurrentMessage() {
  if (hasRunOut()) return scheduleOnce("messageIsEnd", style.endDelay, [this] { messageIsEnd(); });

  clearLastReadStatus();
  if (isNarration(rows[rowIndex])) return narrate(rows[rowIndex]);
  if (!isAtDefaultRow()) {
    if (holders[rowIndex]->isFromPlayer()) return beginPlayersTurn();
    log("当前发送对象为NPC");
  }
  sendMessageCallBack(nullptr);
}

void Conversation::clearLastReadStatus() {
  nameBox->hide();
  typewriter->clear();
}

void Conversation::messageIsEnd() {
  log("message end!");
  ended = true;
}

void Conversation::narrate(const Record& row) {
  // The step comes first, so both the skip below and the tap after the typing start the following
  // row; `row` still refers to the narration.
  ++rowIndex;
  const auto text = chosenNarration(row["Voice-over"], replyIndex);
  if (!text) return addNextMessage();

  const std::string speaker = isPlayer(row["From"]) ? progress().getReadStoryName() : row["From"];
  if (speaker != kNull) showSpeaker(speaker);
  startReadDialogue(*text);
}

void Conversation::startReadDialogue(std::string text) {
  typewriter->start(std::move(text));
  schedule("storyWordAction", {beginNarration(), attributes.tick}, [this] { storyWordAction(); });
}

void Conversation::storyWordAction() {
  if (!typewriter->tick()) return;
  // From now on a tap asks for the next row instead of speeding up the letters.
  busy = false;
  unschedule("storyWordAction");
}

void Conversation::showSpeaker(const std::string& name) {
  if (!name.empty() && name != "Voice-Over") nameBox->show(name);
}

std::string Conversation::preparedText() const {
  std::string text = rows[rowIndex]["Dialogue"];
  for (int pass = 0; pass < style.nameMarks; ++pass) text = replaceName(std::move(text));
  // One newline goes per pass, so a sixth would stay in the text.
  for (int pass = 0; pass < kNewlines; ++pass) text = clearOtherChar(std::move(text));
  return text;
}

void Conversation::addSendMessage() {
  const std::string text = preparedText();
  Texts replies = replyOptions(text);
  if (replies.size() == 1) {
    const auto reply = loneReply(text);
    if (!reply) return deleteNoChoiceMessageAndMoveUpDown();
    replies = {*reply};
  }
  const auto send = [this](const Button* reply) { sendMessageCallBack(reply); };
  addReplyMenu(dialogueBox, replies, send)->setTag(kReplyMenuTag);
  showSpeaker(progress().getReadStoryName());
}

std::optional<std::string> Conversation::loneReply(const std::string& text) const {
  if (!haveChoiceMessage(text)) {
    log("不存在分支选择");
  } else if (replyIndex == kNoReply) {
    log("没有选项");
  } else if (replyIndex > kLastLetteredReply) {
    log("选项超过C");
  } else {
    return chosenPart(text, replyIndex);
  }
  // Without a usable reply the row is not dropped: the button shows the first option, with any
  // part marks left in.
  return replyOptions(text).front();
}

void Conversation::sendMessageCallBack(const Button* reply) {
  const std::string prepared = preparedText();
  // A lone button is no choice, so `replyIndex` keeps the last real one for later parts.
  const bool isChosen = reply && replyOptions(prepared).size() > 1;
  if (isChosen) replyIndex = reply->tag();
  nameBox->hide();
  // The pressed button goes with its menu, so its tag is read above.
  dialogueBox->removeChildByTag(kReplyMenuTag);

  const auto text = sentText(prepared, replyIndex, isChosen);
  if (!text) return deleteNoChoiceMessageAndMoveUpDown();
  holders[rowIndex]->setMessageBackground(*text);
  deliver(*holders[rowIndex]);
}

void Conversation::reveal(History::Entrance entrance) {
  // The current row must be a bubble's, since a narration has no holder to show.
  history->showMessage(*holders[rowIndex++], entrance);
}

// Its holder was never given a place, so nothing has to move.
void Conversation::deleteNoChoiceMessageAndMoveUpDown() {
  ++rowIndex;
  addNextMessage();
}

Texts Conversation::checkNextMessage(Texts found, bool advances) {
  return lookAhead(std::move(found), advances, "[", getMenuSendMessage);
}

Texts Conversation::checkNextChoiceMessage(Texts found, bool advances) {
  return lookAhead(std::move(found), advances, "{", getChoiceSendMessage);
}

Texts Conversation::lookAhead(Texts found, bool advances, std::string_view mark,
                              Texts (*split)(std::string_view)) {
  // With 5 rows, row 3 can look at row 4, and row 4 has nothing ahead.
  if (rowIndex + 1 >= rows.size()) return found;
  const std::string& text = rows[rowIndex + 1]["Dialogue"];
  // Needed because the splitters return a text without marks as one piece, which would be taken
  // for an option.
  if (!contains(text, mark)) return found;
  std::ranges::copy(split(text), std::back_inserter(found));
  if (advances) ++rowIndex;
  return found;
}

}  // namespace mirthvale
