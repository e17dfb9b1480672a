/*
 * Runs through the quiz rows, with one popup up at a time. `ask` builds the question popup and
 * fills it, a box press goes to `isChoose`, which marks the answer, and `showExplain` swaps in the
 * explanation, from which a tap leads to the next question or back to the reader. `answered`,
 * `rightTag` and `labels` describe the popup on screen, and are renewed as the quiz moves on.
 */
#include "Classes/Scene/Quiz/TestView.h"

namespace mirthvale {
namespace {

constexpr int kDimmerTag = 607;
constexpr int kQuestionTag = 666;
constexpr int kExplanationTag = 661;
constexpr int kFirstBoxTag = 881;

constexpr TextStyle kProse{
    .size = {.phone = 54, .tablet = 90}, .color = {105, 74, 51}, .widthShare = 0.9f};
constexpr TextStyle kOption{.size = {.phone = 54, .tablet = 98},
                            .color = {52, 52, 52},
                            .widthShare = 1,
                            .align = Align::Left};
constexpr Fraction kFirstBoxAt{0.48f, 0.4f};
constexpr float kBoxSpacing = 0.13f;

/// For how long an explanation cannot be tapped away.
constexpr Seconds kReadingTime = 2;

}  // namespace

TestView::TestView(std::string code, const Records& records)
    : feature_id(std::move(code)), questions(processingData(records)) {}

std::vector<Question> TestView::processingData(const Records& records) {
  std::vector<Question> parsed;
  for (const Record& record : records) {
    parsed.push_back({record["Title"], parseQuizOptions(record["Options"]),
                      record["Correct Answer"], record["Explaination"]});
  }
  return parsed;
}

bool TestView::init() {
  if (questions.empty()) return false;
  setName("testViewLayer");
  addBackdrop(this)->setTag(kDimmerTag);
  ask();
  return true;
}

void TestView::ask() {
  answered = false;
  createTestBg1();
  settingQuz();
}

void TestView::createTestBg1() {
  openPopup(kQuestionTag);
  labels.title = addText(popup, "Question", kProse, {0.5f, 0.6f});
  labels.options = addOptionBoxes(0);
}

void TestView::settingQuz() {
  setTitle(question().title);
  fillOptions(labels.options);
  setRightChoose(question().answer);
}

void TestView::setRightChoose(const std::string& letter) {
  const auto index = optionNamedBy(letter);
  // Answer "C" gives index 2 and so tag 883; 0 is no box's tag.
  rightTag = index ? kFirstBoxTag + *index : 0;
}

void TestView::isChoose(Button* box) {
  // The first press counts as the answer. Setting `answered` here also switches `boxPicture` to
  // the right and wrong pictures before the covering boxes are made. A later press on a box does
  // what a tap elsewhere does.
  if (std::exchange(answered, true)) return showExplain();

  const char* mark = box->tag() == rightTag ? "quiz_dui.png" : "quiz_cuo.png";
  addPicture(box, mark, {1.05f, 0.5f})->setAnchor(kLeftCentre);
  playClick();
  labels.marked = addOptionBoxes(1);
  settingQuz11();
  onTap(&TestView::showExplain);
}

void TestView::showExplain() {
  // A box press can lead here with the tap listener still in place; left there, it would open the
  // explanation anew at each tap.
  removeListeners();
  createTestBg2();
  setExplainContent(question().explanation);
  scheduleOnce("delayTime1", kReadingTime, [this] { delayTime1(); });
}

void TestView::createTestBg2() {
  openPopup(kExplanationTag);
  labels.explanation = addText(popup, "", kProse, {0.5f, 0.45f}, 3);
}

void TestView::delayTime1() { onTap(&TestView::leaveExplanation); }

void TestView::leaveExplanation() {
  removeListeners();
  // With three questions the index goes 0, 1, 2, and reaching 3 ends the quiz; `question()` must
  // not be called from then on.
  ++questionIndex < questions.size() ? ask() : handBackToReader();
}

void TestView::openPopup(int tag) {
  if (popup) popup->removeFromParent();
  // The old labels belonged to the popup just removed; nulls make `setText` skip them until new
  // ones are added.
  labels = {};
  popup = addPicture(this, "quiz_popup.png", {0.5f, 0.55f}, 2);
  popup->setTag(tag);
  addPicture(popup, feature_id + ".png", {0.5f, 0.8f});
  pop(popup);
  playPopupOpen();
}

TestView::OptionLabels TestView::addOptionBoxes(int zOrder) {
  Menu* menu = addMenu(popup, zOrder);
  OptionLabels added{};
  for (int i = 0; i < std::ssize(question().options); ++i) {
    const int tag = kFirstBoxTag + i;
    // Up to four boxes run downwards, at heights of 0.4, 0.27, 0.14 and 0.01.
    const Fraction place{kFirstBoxAt.x, kFirstBoxAt.y - kBoxSpacing * static_cast<float>(i)};
    Button* box =
        addButton(menu, boxPicture(tag), place, std::bind_front(&TestView::isChoose, this));
    box->setTag(tag);
    added[i] = addText(box, "content", kOption, {0.08f, 0.54f}, 3);
    added[i]->setAnchor(kLeftCentre);
  }
  return added;
}

const char* TestView::boxPicture(int tag) const {
  if (!answered) return "quiz_box.png";
  return tag == rightTag ? "quiz_box_right.png" : "quiz_box_error.png";
}

void TestView::fillOptions(const OptionLabels& optionLabels) const {
  const Texts& options = question().options;
  for (std::size_t i = 0; i < options.size(); ++i) setText(optionLabels[i], options[i]);
}

void TestView::setText(Label* label, const std::string& text) {
  if (label) label->setText(text);
}

void TestView::onTap(void (TestView::*step)()) {
  listen({.touchBegan = [this, step](Vec2 /*point*/) {
    (this->*step)();
    return true;
  }});
}

}  // namespace mirthvale
