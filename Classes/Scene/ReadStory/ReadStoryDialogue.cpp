// How the reader presents a row's dialogue: as a choice, as a conditional row, or as a line.

#include <algorithm>

#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "Classes/Scene/ReadStory/ScriptData.h"
#include "Classes/Scene/ReadStory/ScriptMarks.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

/// How many marks of each name a dialogue may hold.
constexpr int kNamePasses = 5;

constexpr int kChoiceLayerTag = 70;
constexpr int kFirstOptionTag = 90;
constexpr TextStyle kOptionStyle{.size = {.phone = 40, .tablet = 72}};

/// The height of option `index` of `count`, as a share of the window's.
float optionHeight(int index, int count) {
  const auto i = static_cast<float>(index);
  switch (count) {
    case 1:
      return 0.5f;
    case 2:
      return 0.55f - 0.2f * i;
    case 3:
      return 0.7f - 0.15f * i;
    default:
      return 0.8f - 0.2f * i;
  }
}

/// How far an option's label is lowered to centre its lines, as a share of the button's height.
float labelDrop(int lineCount) {
  if (lineCount == 2) return 0.24f;
  if (lineCount == 3) return ByLayout<float>{.phone = 0.12f, .tablet = 0.09f};
  return 0.34f;
}

}  // namespace

std::string ReadStory::replacePresentName(std::string text) {
  for (const char* mark : {"[NAMING_2]", "[NAMING_3]"}) {
    text = replaceFirst(std::move(text), mark, store().getText(mark));
  }
  return text;
}

std::string ReadStory::dialogueOf(int line) const {
  std::string text = clearOhterChar(cell(line, "Dialogue"));
  if (text == kNull) return "";
  for (int pass = 0; pass < kNamePasses; ++pass) {
    text = replacePresentName(replaceName(std::move(text)));
  }
  return text;
}

void ReadStory::dialogueControl(int line) {
  clearLastReadStatus();
  if (featureRunning) return;
  log(cell(line, "Dialogue"));
  if (fakeChoiceSelectControl(dialogueOf(line))) return log("存在分支选择");
  log("不存在分支选择");

  const auto text = fakeChoiceDialogueControl(dialogueOf(line));
  const int shownLine = nextLine;
  if (!text) return backgroundControl(shownLine);
  if (conditionalSkipped) featureControl(shownLine);
  if (!featureRunning && fakeChoiceSelectControl(*text)) return;

  if (conditionalSkipped) {
    backgroundMusicControl(shownLine);
    soundEffectControl(shownLine);
  }
  presentPictures(shownLine);
  // After passing over rows, that may have been the first run of a change of background.
  if (backgroundChanged) backgroundControl(shownLine);
  dialogueUnits = ScriptData::getContentsVector(*text);
  startReadDialogue(*text);
  log("dialogue:", *text);
}

// Moves `nextLine` past the rows that are meant for another choice, and returns the text of the
// row it stops at. None means that there is no text to show.
std::optional<std::string> ReadStory::fakeChoiceDialogueControl(std::string text) {
  conditionalSkipped = false;
  while (const auto row = parseConditionalRow(text)) {
    if (contains(progress().getFaceChoice(), row->letter)) {
      log("当前分支为选择显示分支");
      return row->text;
    }
    log("当前分支为非选择显示分支");
    conditionalSkipped = true;
    text = dialogueOf(++nextLine);
  }
  log("当前对话中不存在分支显示标记");

  if (hasRow(nextLine) && !isFeatureCode(cell(nextLine, "Feature_Code"))) return text;
  // A feature's row, or the chapter's end, is met just as if a tap had led there.
  startReadStory(nextLine);
  return std::nullopt;
}

bool ReadStory::fakeChoiceSelectControl(const std::string& text) {
  fakeChoiceSelectDeal(text);
  log("判断fakechoice后一步");
  if (choiceOptions.empty()) return false;
  showFakeChoice();
  return true;
}

// Collects the options from `nextLine` on, and leaves it on the last of them.
void ReadStory::fakeChoiceSelectDeal(const std::string& text) {
  for (auto option = parseOptionRow(text); option;
       option = parseOptionRow(dialogueOf(++nextLine))) {
    if (option->opensChoice) ReadStoryAttribute::setGoToLine(nextLine);
    choiceOptions.push_back(option->text);
  }
  log("当前对话中不存在分支选择标记");
  if (!choiceOptions.empty()) --nextLine;
}

void ReadStory::showFakeChoice() {
  raiseFeatureFlag();
  addChild(createChoiceLayer(choiceOptions), 20)->setTag(kChoiceLayerTag);
}

Layer* ReadStory::createChoiceLayer(const Texts& options) {
  dialogueBox->setVisible(false);
  characterSprite->setVisible(false);
  auto* layer = make<Layer>();
  addBackdrop(layer);

  const int count = static_cast<int>(options.size());
  if (count > 3) log("so long");
  for (int i = 0; i < count; ++i) {
    const Fraction place{0.5f, optionHeight(i, count)};
    Button* button = addButton(addMenu(layer), "story_fenzhi.png", place,
                               std::bind_front(&ReadStory::fakeChoiceOkCAllBack, this));
    button->setTag(kFirstOptionTag + i);

    Label* label = addText(layer, options[i], kOptionStyle, place);
    label->setDimensions({0.95f * button->width(), button->height() + 15});
    label->setPosition(label->position() - button->at({0, labelDrop(label->lineCount())}));
    label->setTag(button->tag());
  }
  return layer;
}

void ReadStory::fakeChoiceOkCAllBack(Button* button) {
  // The letter and the row that it leads to are saved together.
  const Store::Batch oneCommit(store());
  playClick();
  const int index = button->tag() - kFirstOptionTag;
  FakeChoiceData::GetInstance()->setFakeChoiceData(choiceOptions.at(index));
  if (index > 3) log("really！");
  progress().setFaceChoice(std::string(1, "ABCDE"[std::min(index, 4)]));

  choiceOptions.clear();
  dialogueBox->setVisible(true);
  characterSprite->setVisible(true);
  closeFakeChoiceLayer();
  nextReadCallBack();
  log("isOK");
}

void ReadStory::closeFakeChoiceLayer() {
  log("FakeChoice is close!");
  flags().FeatureNotRuning();
  removeChildByTag(kChoiceLayerTag);
}

void ReadStory::startReadDialogue(const std::string& text) {
  log("开始文字动画属性部署");
  typewriter->start(text);
  schedule("storyWordAction", {kFirstTickDelay, wordAttr.tick}, [this] { storyWordAction(); });
}

void ReadStory::storyWordAction() {
  if (!typewriter->tick(globals().autoRead)) return;
  unschedule("storyWordAction");
  if (!globals().autoRead || !readyToReadOn()) return;
  scheduleOnce("StartReadDialogueDely", 0.02, [this] { StartReadDialogueDely(); });
}

void ReadStory::StartReadDialogueDely() {
  if (!flags().getSubTouchSign()) startReadStory(nextLine);
}

}  // namespace mirthvale
