/*
 * Runs a call from ringing to hanging up. Setup reads the rows into parallel lists of messages and
 * speakers, builds the caller and the box, and rocks the caller until the first tap. That tap
 * hands control to a listener on the box, whose taps speed up the typing or move on. One row index
 * drives the rest: it names the next row to consider, and the call ends when it reaches the number
 * of messages.
 */
#include "Classes/Scene/Call/TelephoneCall.h"

#include <algorithm>
#include <array>

#include "Classes/Scene/Call/CallRows.h"

namespace mirthvale {
namespace {

constexpr Fraction kCallerAt{0.5f, 0.66f};
constexpr ByLayout<float> kCallerScale{.phone = 1.2f, .tablet = 1.8f};

constexpr std::array<NameStretch, 3> kStretches{
    {{7, 1.5f, 0.666f}, {9, 1.7f, 0.588f}, {25, 1.9f, 0.526f}}};
constexpr NameBox::Look kNameLook{.ink = {61, 71, 24}, .stretches = kStretches};

struct ReplyLook {
  const char* picture;
  Color ink;
};
/// The buttons take these in turn.
constexpr std::array<ReplyLook, 2> kReplyLooks{
    {{"message_1.png", kInk}, {"message_2.png", kWhite}}};
constexpr ByLayout<float> kReplySize{.phone = 30, .tablet = 58};
// A button's tag less this number is its reply, so tag 1000 means reply 1.
constexpr int kFirstReplyTag = 999;

std::string firstFilledCell(const Records& rows, std::string_view column) {
  // A cell that reads "null" counts as filled, which is why addCaller tests for that text too.
  const auto row =
      std::ranges::find_if(rows, [column](const Record& each) { return !each[column].empty(); });
  return row == rows.end() ? "" : (*row)[column];
}

bool isNameless(std::string_view speaker) {
  return contains(speaker, "voice") || contains(speaker, "Voice") || contains(speaker, kNull);
}

}  // namespace

TelephoneCall::TelephoneCall(std::string code)
    : FeatureTable("Call.json", {"Code", "Picture", "Message", "Sound", "From", "id"}),
      code(std::move(code)) {}

bool TelephoneCall::init() {
  // Reading the call also fills the message and speaker lists that later taps walk through.
  addCaller(AnalysisJson(code)["Picture"]);
  addBackdrop(this);
  addMessageBox();
  startAction();
  listen({.touchBegan = [this](Vec2 /*point*/) {
    endAction();
    return false;
  }});
  return true;
}

Record TelephoneCall::AnalysisJson(const std::string& callCode) {
  const Records callRows = runsWithCode(rows(), callCode);
  if (callRows.empty()) warn("Call.json: no row has the code ", callCode);
  // Both lists grow together, so one index finds a message and its speaker. A second run would
  // append the call again.
  for (const Record& row : callRows) {
    messages.push_back(replaceName(row["Message"]));
    speakers.push_back(row["From"]);
  }

  Record call;
  call.add("Picture", firstFilledCell(callRows, "Picture"));
  if (const std::string ringTone = firstFilledCell(callRows, "Sound"); !ringTone.empty()) {
    call.add("Sound", ringTone);
    log(ringTone);
  }
  return call;
}

void TelephoneCall::addCaller(const std::string& picture) {
  caller = addAt(this, make<Sprite>(), kCallerAt, 4);
  if (!picture.empty() && picture != kNull) caller->setPicture(FielManagementPathCall(picture));
  caller->setScale(kCallerScale);
}

void TelephoneCall::addMessageBox() {
  messageBox = addChild(make<DialogueBox>(), 5);
  nameBox = messageBox->addChild(make<NameBox>(*messageBox, kNameLook), 20);
  blink(messageBox->addTapHint(), 1);
  typewriter = messageBox->addChild(make<Typewriter>(*messageBox, Typewriter::Pace{}), 102);
  typewriter->shrinkToFit();
}

void TelephoneCall::startAction() {
  caller->run({rotateBy(0.2, 10), rotateBy(0.2, -10)}, kForever);
}

void TelephoneCall::endAction() {
  caller->stopActions();
  // Remembers whether the switch was on, so that hanging up does not turn on sound that the player
  // had off.
  muted = std::exchange(globals()._open_ovice, false);
  // The switch affects sounds only as they start, so the effect already playing is turned down
  // here.
  if (muted) sound().setMusicVolume2(0);

  // If the old listener stayed, another tap would answer again, find the switch already off and
  // clear the flag that brings the sound back.
  removeListeners();
  messageBox->listen({.touchBegan = [this](Vec2 point) {
    tapped(point);
    return false;
  }});
}

void TelephoneCall::tapped(Vec2 point) {
  // A finished line needs a tap on the box itself, but a tap anywhere that reaches here speeds up
  // a running one. Once it is sped up, further taps wait for its end.
  if (!typewriter->isTyping()) {
    if (messageBox->covers(point)) goOn();
  } else if (!typewriter->isSpedUp()) {
    typewriter->speedUp();
    tickEvery(wordAttr.tick / 10);
  }
}

void TelephoneCall::goOn() {
  // Open replies block the tap while rows remain after them. When they are the last rows, a tap on
  // the box hangs up without a choice.
  if (replyMenu && nextRow < messages.size()) return;
  // The chosen reply holds until the next choice. It starts at 0, so rows marked for the first
  // reply are heard even before one is made.
  nextRow = rowHeardAfter(chosenReply, messages, nextRow);
  if (nextRow == messages.size()) return dismiss();

  if (const Texts replies = repliesAt(messages, nextRow); !replies.empty()) {
    return offerReplies(replies);
  }
  showSpeaker(speakers[nextRow]);
  typeNextRow();
}

void TelephoneCall::dismiss() {
  // This precedes the closing sound, which reads the switch as it starts and takes over the effect
  // id that the volume call uses.
  if (muted) {
    globals()._open_ovice = true;
    sound().setMusicVolume2(1);
  }
  playPopupClose();
  globals().hidDialogueBg = false;
  handBackToReader();
}

void TelephoneCall::showSpeaker(const std::string& speaker) {
  if (isNameless(speaker)) return nameBox->hide();
  if (!isPlayer(speaker)) return nameBox->show(speaker);
  const std::string name = progress().getReadStoryName();
  name.empty() || name == kNull ? nameBox->hide() : nameBox->show(name);
}

void TelephoneCall::typeNextRow() {
  // The index moves on as typing starts, so it already names the following row while this one
  // appears.
  typewriter->start(withoutBranchMark(messages[nextRow++]));
  tickEvery(wordAttr.tick);
}

void TelephoneCall::tickEvery(Seconds interval) {
  // Both speeds share one timer name, so the old timer is removed before the new interval is set.
  unschedule("storyWordAction");
  schedule("storyWordAction", {kFirstTickDelay, interval}, [this] { storyWordAction(); });
}

void TelephoneCall::storyWordAction() {
  if (typewriter->tick()) unschedule("storyWordAction");
}

void TelephoneCall::offerReplies(const Texts& replies) {
  // Steps over the whole group at once: two replies at rows 3 and 4 move the index from 3 to 5,
  // where the call resumes after the choice.
  nextRow += replies.size();
  typewriter->clear();
  nameBox->setVisible(true);
  replyMenu = addMenu(messageBox);
  for (int i = 0; i < std::ssize(replies); ++i) {
    const auto& [picture, ink] = kReplyLooks[i % kReplyLooks.size()];
    Button* button = addButton(replyMenu, picture, {0.5f, 0.7f - 0.4f * static_cast<float>(i)},
                               std::bind_front(&TelephoneCall::sendMessageCallBack, this));
    button->setTag(kFirstReplyTag + i);
    addText(button, replies[i], {kReplySize, ink}, kCentre);
  }
}

// The caller answers the reply, so the name box keeps what it shows.
void TelephoneCall::sendMessageCallBack(Button* button) {
  // The tag is read before the menu, which holds the button, is removed. Clearing the pointer lets
  // taps on the box move the call on again.
  chosenReply = button->tag() - kFirstReplyTag;
  std::exchange(replyMenu, nullptr)->removeFromParent();
  nextRow = rowHeardAfter(chosenReply, messages, nextRow);
  // If no row is left for this reply, the next tap on the box hangs up.
  if (nextRow < messages.size()) typeNextRow();
}

}  // namespace mirthvale
