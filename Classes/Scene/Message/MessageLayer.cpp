/*
 * Shows a list of conversations above a dialogue box and lets the story go on once the shown rows
 * are read. init() builds the box first, since the background, hint and rows hang from it, and
 * settles the read marks before building the rows that depend on them. A tap on a row marks it
 * read, rebuilds it and opens a MessageList on top. That chat clears the shared listCanClick while
 * it is open, which blocks both the rows and the box. listEnd() sets mayContinue only when the
 * rows are read and the chat is closed.
 */
#include "Classes/Scene/Message/MessageLayer.h"

#include <algorithm>
#include <array>

#include "Classes/Scene/Common/DialogueBox.h"
#include "Classes/Scene/Common/TwoLineCut.h"
#include "Classes/Scene/Message/ChatTable.h"
#include "Classes/Scene/Message/MessageList.h"

namespace mirthvale {
namespace {

constexpr TextStyle kHintStyle{.size = {.phone = 38, .tablet = 58}, .align = Align::Left};
constexpr TextStyle kPreviewStyle{.size = {.phone = 30, .tablet = 58}};
constexpr ByLayout<float> kTopRowY{.phone = 0.5f, .tablet = 0.46f};
constexpr float kRowGap = 2;

/// The first list of the story. In the later ones, the top row has news again.
constexpr int kFirstHub = 4;
constexpr int kLastHub = 6;

struct ListRow {
  // Opened by a tap in any list, but previewed from this field only in the first.
  const char* conversation;
  /// The conversation that it previews in any list but the first.
  const char* laterPreview;
  const char* avatar;
  bool (StorageCenter::*isRead)() const;
  void (StorageCenter::*setRead)(bool);
};

/// From the bottom up.
constexpr std::array<ListRow, 4> kRows{{
    {"MESSAGELIST_1", "MESSAGELIST_2", "unkown.png", &StorageCenter::getIsUpAndDown,
     &StorageCenter::setIsUpAndDown},
    {"MESSAGELIST_2", "MESSAGELIST_3", "unkown.png", &StorageCenter::getIsUpAndDown1,
     &StorageCenter::setIsUpAndDown1},
    {"MESSAGELIST_1", "MESSAGELIST_1", "dalvern.png", &StorageCenter::getIsUpAndDown2,
     &StorageCenter::setIsUpAndDown2},
    {"MESSAGELIST_2", "MESSAGELIST_2", "fennick.png", &StorageCenter::getIsUpAndDown3,
     &StorageCenter::setIsUpAndDown3},
}};
constexpr int kTopRow = kRows.size() - 1;
constexpr int kLowestShownRow = 2;

bool isRead(const ListRow& row) { return (progress().*row.isRead)(); }

// Called with 2, it looks at rows 2 and 3 only, and so leaves out the two that init() does not
// build.
bool areReadFrom(int lowestRow) {
  return std::all_of(kRows.begin() + lowestRow, kRows.end(), isRead);
}

void addPreview(Sprite* box, const Records& conversation) {
  // front() needs at least one record, so a conversation without any is previewed as an empty
  // text.
  const std::string text = conversation.empty() ? "" : conversation.front()["Dialogue"];
  // The name goes in before the cut, because its length changes where the lines break.
  Label* label = addText(box, PlayerName::replaceName(text), kPreviewStyle, kLeftCentre);
  label->setAlign(Align::Left, VerticalAlign::Centre);
  label->setDimensions(box->size());
  label->setAnchor(kLeftCentre);
  label->setPosition(label->position() + Vec2{5, 0});
  cutToTwoLines(label);
}

void dressRow(Button* button, const ListRow& row, const Records& previewed) {
  const bool read = isRead(row);
  Sprite* avatar = addPicture(button, row.avatar, {0.1f, 0.5f});
  if (!read) addPicture(avatar, "message_list_red_dot.png", {1, 1});
  const char* box = read ? "message_list_box.png" : "message_list_red_input.png";
  addPreview(addPicture(button, box, {0.55f, 0.5f}), previewed);
  addPicture(button, read ? "message_list_line_gray.png" : "message_list_line_red.png",
             kBottomCentre);
  addPicture(button, read ? "message_list_jiantou1.png" : "message_list_jiantou2.png",
             {0.95f, 0.5f});
}

}  // namespace

MessageLayer::MessageLayer(std::string code) : code(std::move(code)) {
  // MESSAGELIST_5 gives 5, while a code outside 4 to 6 leaves hubId at 0. That value previews like
  // a later list, but does not make the top row unread again.
  for (int id = kFirstHub; id <= kLastHub; ++id) {
    if (this->code == concat("MESSAGELIST_", id)) hubId = id;
  }
}

Records MessageLayer::AnalysisJson(const std::string& code) {
  return readConversation(kChatListTable, code,
                          {"From", "Dialogue", "Sound", {"Voice_Over", "Voice-over"}});
}

bool MessageLayer::init() {
  flags().setSubTouchSign(true);
  globals().listCanClick = true;
  addDialogueBox();
  addPicture(this, "message_list_top.png", kUpperLeft, 1)->setAnchor(kUpperLeft);
  addIcons();

  progress().setMessageList(code);
  // This has to come before creatMessageList3(), or the top row would still be drawn as read.
  if (hubId > kFirstHub) progress().setIsUpAndDown3(false);
  creatMessageList2();
  creatMessageList3();

  listen({.touchBegan = [this](Vec2 point) { return onTouchBegan(point); }});
  schedule("listEnd", {1, 1}, [this] { listEnd(); });
  return true;
}

void MessageLayer::addDialogueBox() {
  logDeviceKind();
  dialogueBox = addPicture(this, "duihuakuang.png", {0.5f, 0.005f}, 1);
  const auto strip = static_cast<float>(platform().getBannerHeight());
  dialogueBox->setPosition(dialogueBox->position() + Vec2{0, strip + dialogueBox->height() / 2});
  fillBelow(dialogueBox);

  background = addPicture(dialogueBox, "messageList_bg.jpg", kUpperLeft, -1);
  background->setAnchor(kLowerLeft);
  // Lowered by 3% of this layer's height, so that the background's lower edge tucks in behind the
  // box and leaves no gap.
  background->setPosition(background->position() - at({0, 0.03f}));

  hintLabel =
      addText(dialogueBox, "Tap any character to read the message.", kHintStyle, {0.05f, 0.8f});
  hintLabel->setAnchor(kUpperLeft);
  hintLabel->setDimensions({0.9f * dialogueBox->width(), 200});
  hintLabel->setTag(1111);
}

void MessageLayer::addIcons() {
  const bool isTabletDevice = platform().getDevType();
  const float y = isTabletLayout() && !isTabletDevice ? 0.66f : 0.81f;
  const auto addIcon = [&](const char* picture, Fraction place) {
    Sprite* icon = addPicture(background, picture, place);
    icon->setAnchor(kLowerLeft);
    if (isTabletLayout() || isTabletDevice) icon->setScale(1.3f);
  };
  addIcon("touxiang_icon.png", {0.1f, y});
  addIcon("message_icon.png", {0.45f, y});
  addIcon("message_point.png", {0.8f, y + 0.03f});
}

void MessageLayer::buildRow(int number) {
  // Rows 0 and 1 ask for all four rows to be read, rows 2 and 3 only for those two.
  if (areReadFrom(number < kLowestShownRow ? 0 : kLowestShownRow)) {
    hintLabel->setText("Tap the dialogue box to continue the story.");
  }
  // The tag finds the menu of an earlier build, so a rebuilt row replaces the old one rather than
  // lying over it.
  background->removeChildByTag(number);
  Menu* menu = addMenu(background);
  menu->setTag(number);

  Button* button = addButton(menu, "message_list_dianji.png", {0.5f, kTopRowY},
                             [this, number](Button*) { openRow(number); });
  // With buttons 150 high, row 3 stays at the top, row 2 drops by 152 and row 0 by 456.
  const float drop = static_cast<float>(kTopRow - number) * (button->height() + kRowGap);
  button->setPosition(button->position() - Vec2{0, drop});

  const ListRow& row = kRows.at(number);
  dressRow(button, row, AnalysisJson(hubId == kFirstHub ? row.conversation : row.laterPreview));
}

void MessageLayer::openRow(int number) {
  if (!globals().listCanClick) return;
  const ListRow& row = kRows.at(number);
  // The order matters: buildRow() reads the new mark, and replaces this hint with the one to
  // continue when this was the last unread row.
  hintLabel->setText("You have other unread messages.");
  (progress().*row.setRead)(true);
  buildRow(number);
  addChild(MessageList::creatLayer(row.conversation), 5);
}

bool MessageLayer::onTouchBegan(Vec2 point) {
  if (!isInBand(*dialogueBox, point)) return false;
  log("呵呵哒");
  if (!globals().listCanClick) return false;
  nextReadCallBack();
  return true;
}

void MessageLayer::listEnd() {
  if (areReadFrom(kLowestShownRow) && globals().listCanClick) mayContinue = true;
}

void MessageLayer::nextReadCallBack() {
  if (mayContinue && globals().listCanClick) messageCallback();
}

void MessageLayer::messageCallback() {
  flags().setSubTouchSign(false);
  playClick();
  handBackToReader();
}

}  // namespace mirthvale
