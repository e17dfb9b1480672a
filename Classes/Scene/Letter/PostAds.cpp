/*
 * Runs the letter with blanks from its table entry to its end. After the prompt's button, a tap on
 * a blank opens its options, the chosen one flies to the blank, and removeLable00 writes it there
 * and checks whether the letter is complete. Then a popup follows, and its answer lets the layer
 * close. currentBlank and flyingAnswer carry the choice between these timed steps, so taps on
 * blanks are ignored while an answer flies.
 */
#include "Classes/Scene/Letter/PostAds.h"

#include <algorithm>
#include <array>

#include "Classes/Scene/Letter/LetterText.h"
#include "Classes/Scene/Letter/PostWebPoppup.h"
#include "Classes/Scene/ReadStory/ScriptData.h"

namespace mirthvale {
namespace {

constexpr Fraction kLetterAt{0.5f, 0.63f};

constexpr const char* kPrompt = "Tap to the blank on the letter and fill in the blanks!";
constexpr TextStyle kPromptStyle{.size = {.phone = 48, .tablet = 66},
                                 .lineHeight = {.phone = 75, .tablet = 95}};

// From the lower left corner of a blank's box.
constexpr Rect kTouchArea{-20, -20, 670, 90};
constexpr Vec2 kAnswerOffset{20, 5};

struct OptionLook {
  const char* picture;
  ByLayout<Fraction> textAt;
};
/// The buttons take these in turn.
constexpr std::array<OptionLook, 2> kOptionLooks{{
    {"quiz_box_right.png", {.phone = {0.5f, 0.56f}}},
    {"quiz_box_error.png", {.phone = {0.5f, 0.53f}, .tablet = {0.5f, 0.56f}}},
}};
constexpr ByLayout<float> kOptionSize{.phone = 40, .tablet = 65};
// As shares of the input box's height, the first from its middle.
constexpr ByLayout<float> kFirstOptionRise{.phone = 0.15f, .tablet = 0.12f};
constexpr ByLayout<float> kOptionSpacing{.phone = 0.38f, .tablet = 0.37f};

void checkBrackets(std::string_view text) {
  if (!hasPairedBrackets(text)) warn("error format string!");
}

}  // namespace

Record PostAds::AnalysisJson(const std::string& code) {
  const Columns columns{"Code", "Title", {"Prompt_Code", "Prompt"}, "Content", "Options"};
  Record record = firstWithCode(ScriptData::getTable(kLetterTable, columns), code);
  if (record.empty()) warn("ERROR CODE!");
  return record;
}

Texts PostAds::contentFormate(const Record& record) {
  checkBrackets(record["Content"]);
  // The marks go in before the text is cut, so that no bracketed name ends up among the units.
  return drawableUnits(ScriptData::getContentsVector(markBlanks(record["Content"])));
}

Texts PostAds::writeFormate(const Record& record) {
  checkBrackets(record["Options"]);
  // A copy, because each pass of the loop takes out only one line feed.
  std::string options = record["Options"];
  while (contains(options, "\n")) options = clearOtherChar(std::move(options));
  return answerGroups(options);
}

std::vector<int> PostAds::getAnswerVecLen(const Texts& groups) {
  std::vector<int> lengths(groups.size());
  std::ranges::transform(groups, lengths.begin(), answerLength);
  return lengths;
}

std::string PostAds::clearOtherChar(std::string text) {
  return replaceFirst(std::move(text), "\n", "");
}

bool PostAds::init() {
  const Record record = AnalysisJson(code);
  const Texts groups = writeFormate(record);
  letter = make<LetterSheet>(record["Title"], contentFormate(record), getAnswerVecLen(groups));
  // An unknown code has only caused a warning so far; it ends here, as its empty text yields no
  // blank.
  if (letter->blankPositions().empty()) return false;

  playPopupOpen();
  inputBox = addChild(make<DialogueBox>(), 1);
  inputBox->setVisible(false);
  addPrompt();
  backdrop = addBackdrop(this);
  addAt(this, letter, kLetterAt)->setVisible(false);
  // Comes after the letter has its place, because addBlanks converts the blanks' corners with the
  // letter's transform. It also comes before the letter pops in, so the corners are those of the
  // letter at rest.
  addBlanks(groups);
  optionMenu = addMenu(this, 30);
  listen({.touchBegan = std::bind_front(&PostAds::onTouchBegan, this)});
  return true;
}

void PostAds::addPrompt() {
  playPopupOpen();
  promptPanel = addPicture(this, kLetterPanel, kLetterPanelAt, 10);
  pop(promptPanel);

  Label* prompt = addText(promptPanel, kPrompt, kPromptStyle, {0.5f, 0.45f}, 10);
  prompt->setDimensions({0.8f * promptPanel->width(), 0.5f * promptPanel->height()});
  prompt->setPosition(prompt->position() + Vec2{0, extraStripHeight()});
  addButton(addMenu(promptPanel, 3), "ok_btn.png", kLetterOkAt,
            std::bind_front(&PostAds::startSureCallback, this));
}

void PostAds::addBlanks(const Texts& groups) {
  for (const Vec2 position : letter->blankPositions()) {
    // The number of blanks added so far, which is also the index of this one's answer group.
    const std::size_t index = blanks.size();
    const Vec2 corner = letter->toParent().apply(position);
    Label* answer = addText(this, "", {kLetterTextSize}, {}, 10);
    answer->setAnchor(kLowerLeft);
    answer->setPosition(corner + kAnswerOffset);
    // A blank without a group offers nothing and therefore counts as filled.
    Texts options = index < groups.size() ? optionsOf(groups[index]) : Texts{};
    // A letter too long for the window lays its last blanks where no tap reaches them.
    const Size window = director().windowSize();
    if (!Rect{0, 0, window.width, window.height}.contains(corner) && !options.empty()) {
      warn("blank ", index, " of the letter lies outside the window, and counts as filled");
      // Otherwise this blank would stay unfilled and the letter could never be completed.
      options.clear();
    }
    blanks.push_back({corner, std::move(options), answer});
  }
  letter->showCursor(firstUnansweredBlank());
}

void PostAds::startSureCallback(Button* /*button*/) {
  playClick();
  promptPanel->setVisible(false);
  inputBox->setVisible(true);
  letter->setVisible(true);
  pop(letter);
  // If no blank offers options, no answer will ever arrive to trigger this check, so it has to be
  // made here too.
  completeIfFilled();
}

bool PostAds::onTouchBegan(Vec2 point) {
  // A tap during the flight could change currentBlank, and removeLable00 would then write the
  // answer into another blank.
  if (promptPanel->isVisible() || busy || flyingAnswer || completed) return true;
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    if (kTouchArea.contains(point - blanks[i].corner) && !blanks[i].options.empty()) openBlank(i);
  }
  return true;
}

void PostAds::openBlank(std::size_t index) {
  currentBlank = index;
  letter->showCursor(index);
  const Texts& options = blanks[index].options;
  for (int i = 0; i < std::ssize(options); ++i) addOption(options[i], i);
}

void PostAds::addOption(const std::string& text, int index) {
  // The looks repeat, so a third option has the first picture again.
  const auto& [picture, textAt] = kOptionLooks[index % kOptionLooks.size()];
  // The callback holds its own copy of the text, as it runs long after this call.
  Button* button = addButton(optionMenu, picture, {},
                             [this, text](Button* /*button*/) { choiceMenuCallback(text); });
  // On a phone the first button is at 0.15 of the box's height above its middle, and the second at
  // 0.15 - 0.38 = -0.23, which is below it.
  const float rise = kFirstOptionRise - kOptionSpacing * static_cast<float>(index);
  button->setPosition(inputBox->position() + inputBox->at({0, rise}));
  addText(button, text, {kOptionSize, kWhite}, textAt);
  menuAction(button);
}

void PostAds::menuAction(Node* node) {
  pop(node);
  // Keeps taps from opening a blank until menuAction11 clears it 0.25 seconds later.
  busy = true;
  scheduleOnce("menuAction11", 0.25, [this] { menuAction11(); });
}

void PostAds::choiceMenuCallback(const std::string& chosenText) {
  playClick();
  flyingAnswer = addAt(this, make<Label>(chosenText, kOptionSize), {0.5f, 0.25f});
  flyingAnswer->setColor(kInk);
  flyingAnswer->setAnchor(kLowerLeft);
  flyingAnswer->run({moveTo(0.3, blanks[currentBlank].answer->position() + Vec2{20, -20})});

  // Set as soon as the choice is made, so the cursor moves on at once, while isFilled waits for
  // the text to arrive.
  blanks[currentBlank].isAnswered = true;
  letter->showCursor(firstUnansweredBlank());
  // The flight takes 0.3 seconds, so the label has landed before it is replaced.
  scheduleOnce("removeLable00", 0.4, [this] { removeLable00(); });
  // Stays last: chosenText refers to the copy inside the chosen button's callback, and that button
  // is removed here.
  optionMenu->removeAllChildren();
}

void PostAds::removeLable00() {
  Label* answer = blanks[currentBlank].answer;
  // The flying label holds the only record of the choice, so its text is taken over before it is
  // removed.
  answer->setText(flyingAnswer->text());
  labelAction(answer);
  // Clearing the pointer also lets taps on blanks through again.
  std::exchange(flyingAnswer, nullptr)->removeFromParent();
  // Has to follow setText, because isFilled looks at the answer's text.
  completeIfFilled();
}

std::optional<std::size_t> PostAds::firstUnansweredBlank() const {
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    // Blanks without options are passed over, as they cannot be opened and the cursor would stay
    // there.
    if (!blanks[i].isAnswered && !blanks[i].options.empty()) return i;
  }
  return std::nullopt;
}

void PostAds::completeIfFilled() {
  // Once true, this also stops further taps on blanks during the two seconds before the popup.
  completed = std::ranges::all_of(blanks, &Blank::isFilled);
  if (completed) scheduleOnce("writAll", 2, [this] { writAll(); });
}

void PostAds::writAll() {
  backdrop->setVisible(false);
  addChild(PostWebPoppup::createLayer([this] { isPostWeb = true; }), 10);
  // Repeats until closeThisLayer sees isPostWeb and unschedules itself, so the popup's callback
  // has nothing to do but set the flag.
  schedule("closeThisLayer", {0.2, 0.2}, [this] { closeThisLayer(); });
}

void PostAds::closeThisLayer() {
  if (!isPostWeb) return;
  unschedule("closeThisLayer");
  // The answers are children of this layer and not of the letter, so they would not shrink and
  // move with it.
  for (const Blank& blank : blanks) blank.answer->setVisible(false);
  letter->run({scaleBy(0.2, 0.1f)});
  letter->run({moveTo(0.3, at({0.1f, 0.9f}))});
  scheduleOnce("removeFurture", 0.2, [this] { removeFurture(); });
}

}  // namespace mirthvale
