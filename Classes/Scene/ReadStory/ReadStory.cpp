/*
 * Plays a chapter of the story row by row. `init` picks the chapter and row from the saved status,
 * builds the scene and steps the first row; after that, taps, the feature poll and the automatic
 * reading switch go through `nextReadCallBack` to `startReadStory`. That step saves the row
 * number, has the row's columns take effect and moves `nextLine` on. While a text is being typed
 * or a feature is running it returns early, so `nextLine` still names the row to be read.
 */
#include "Classes/Scene/ReadStory/ReadStory.h"

#include "Classes/Scene/Ending/RateUsLayer.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "Classes/Scene/ReadStory/ScriptData.h"
#include "Classes/Scene/ReadStory/Stage.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr const char* kOpeningBackground = "sky_day_clear.jpg";
constexpr ByLayout<float> kBackgroundScale{.phone = 1, .tablet = 1.8f};
constexpr ByLayout<float> kAutoReadButtonX{.phone = 0.2f, .tablet = 0.1f};
constexpr Typewriter::Pace kReadingPace{.ticksPerLine = 15, .hurry = 0.5f};

bool isNewGame() {
  return ReadStoryAttribute::getGameSelectStatus() == ReadStoryAttribute::isNewGame();
}

}  // namespace

Scene* ReadStory::createScene() { return sceneOf("ReadStory", create()); }

bool ReadStory::init() {
  const Store::Batch oneCommit(store());
  freeMemory();
  globals().isHome = false;
  globals().openMenuPop = false;
  globals().codeType = "";
  // Comes before the scene is built and stepped, as it sets `chapterCode`, `rows` and `nextLine`.
  initDataAndStatus();

  if (!ReadStoryMenu::init()) return false;
  addBackground();
  addAutoReadButton();
  addDialogueBox();
  loadAd();

  flags().setSubTouchSign(false);
  // A feature flag left raised would make the first step below return without showing a row.
  flags().FeatureNotRuning();
  startReadStory(nextLine);

  listen({.touchBegan = [this](Vec2 point) {
    const bool counts = isInBand(*dialogueBox, point);
    if (counts) nextReadCallBack();
    return counts;
  }});
  listenForBackKey(&Globals::openMenuPop);
  schedule("lookBackApp", {2, 2}, lookBackApp);
  return true;
}

void ReadStory::initDataAndStatus() {
  if (isNewGame()) {
    ReadStoryAttribute::getNewGameChapterMsg();
    // The hidden chooser on the home screen may start the story elsewhere.
    chapterCode = globals().is_choose_chapter;
    platform().chapter_start("1");
  } else {
    chapterCode = ReadStoryAttribute::getResumeGameChapterMsg();
    // A status that is none of the three resumes too, which keeps the saved progress.
    if (ReadStoryAttribute::getGameSelectStatus() != ReadStoryAttribute::isNextGame()) {
      // With row 12 saved, reading starts by showing row 12 again; a next chapter skips this and
      // starts at row 0.
      nextLine = stringToInt(progress().getChapterCount());
    }
  }
  ReadStoryAttribute::setChapterMsg(chapterCode);
  ReadStoryAttribute::setLastChapter(chapterCode);
  flags().setTickHomeButton(false);
  rows = ScriptData::getChapterData(chapterCode);
}

void ReadStory::addBackground() {
  // Whatever an earlier game left stored, a new one opens on the sky without a fade.
  if (progress().getIntoNewGame()) rememberBackground(kOpeningBackground);
  progress().setIntoNewGame(false);

  std::string name = store().getText(kShownBackgroundKey);
  if (name.empty() || isNewGame()) name = kOpeningBackground;
  backgroundSprite = addAt(this, make<Sprite>(backgroundPath(name)), kCentre);
  backgroundSprite->setScale(kBackgroundScale);
}

void ReadStory::addAutoReadButton() {
  Menu* menu = addMenu(this, 10);
  // The height keeps the button a tenth of the screen's width below the top: at 1000 by 2000 it is
  // 1 - 0.05 = 0.95.
  addButton(menu, "story_debug.png", {kAutoReadButtonX, 1 - 0.1f * width() / height()},
            std::bind_front(&ReadStory::autoReadCallback, this));
  menu->setVisible(ManagementCenter::GetInstance()->getIsDebug());
}

void ReadStory::addDialogueBox() {
  logDeviceKind();
  dialogueBox = addChild(make<DialogueBox>(), 1);
  globals().dialogueBgHeight = dialogueBox->height();

  const auto addFigure = [this](float across, int zOrder, int tag) {
    Sprite* figure = addPicture(dialogueBox, "touming.png", {}, zOrder);
    figure->setAnchor(kBottomCentre);
    figure->setPosition(standingPlace(*dialogueBox, across));
    figure->setScale(kFigureScale);
    figure->setTag(tag);
    return figure;
  };
  characterSprite = addFigure(kCentreStage, -1, kNoTag);
  leftCharacterSprite = addFigure(kStageLeft, -1, 988);
  rightCharacterSprite = addFigure(kStageRight, -1, 989);
  propSprite = addFigure(kCentreStage, 0, kNoTag);
  // Overrides the place given by `addFigure`: with its anchor at the bottom centre, the prop
  // stands on the box's upper edge.
  propSprite->setPosition({kCentreStage * width(), dialogueBox->height()});

  speakerBox = dialogueBox->addChild(make<NameBox>(*dialogueBox, NameBox::Look{}), 10);
  typewriter = dialogueBox->addChild(make<Typewriter>(*dialogueBox, kReadingPace), 15);
  typewriter->setTag(9331);
  blink(dialogueBox->addTapHint(), 1);
}

std::string ReadStory::cell(int line, std::string_view column) const {
  return hasRow(line) ? rows[line][column] : kNull;
}

void ReadStory::startReadStory(int line) {
  log("当前阅读行数", line);
  featureRunning = flags().getFeatureStatus();
  if (typewriter->isTyping()) {
    typewriter->speedUp();
    log("dialogue Action is Run!");
  }
  if (featureRunning) log("Feature is Run!");
  if (typewriter->isTyping() || featureRunning) return;
  if (line < 0) return log("is first couet-1!");
  if (!hasRow(line)) return log("最后一行Last line number!");

  // The row's number and all that it changes reach the disk together, before any of it is drawn.
  const Store::Batch oneCommit(store());
  currentLine = line;
  progress().setChapterCount(intToString(line));

  backgroundMusicControl(line);
  soundEffectControl(line);
  featureControl(line);
  const bool passesNextRow = isOptionalChatOpen(cell(line, "Feature_Code"));
  // Such a row takes its pictures from the row after it, which is then passed over: from row 5 the
  // pictures of row 6 are shown, and, without a jump, this increment and the last one make 7 the
  // next row.
  if (passesNextRow) ++nextLine;
  presentPictures(passesNextRow ? line + 1 : line);
  dialogueControl(line);

  // A row may have stepped a later one itself, which has then moved on from there.
  if (currentLine == line) ++nextLine;
}

bool ReadStory::readyToReadOn() {
  foldMenu();
  if (flags().getSubTouchSign()) return false;
  log("nextRead");
  return true;
}

void ReadStory::nextReadCallBack() {
  if (readyToReadOn()) startReadStory(nextLine);
}

void ReadStory::lastTimeReadStory() {
  // These tests come before the subtraction, because a step refused by `startReadStory` would
  // leave `nextLine` two rows back. With row 7 on screen, `nextLine` is 8 and becomes 6; with row
  // 0 it is 1, and there is nothing to go back to.
  if (typewriter->isTyping() || flags().getFeatureStatus() || nextLine < 2) return;
  nextLine -= 2;
  startReadStory(nextLine);
}

void ReadStory::checkFeatureStatus() {
  log("正在检测feature动作");
  if (flags().getFeatureStatus()) return;
  log("feature is end!");
  // Stopped before the step, so that a poll scheduled by the new row is not cancelled here.
  unschedule("checkFeatureStatus");
  nextReadCallBack();
}

void ReadStory::lookBackApp() { progress().setUserBackApp(false); }

void ReadStory::autoReadCallback(Button* /*button*/) {
  const bool isOn = globals().autoRead = !globals().autoRead;
  log(isOn ? "开启自动阅读" : "关闭自动阅读");
  if (isOn) nextReadCallBack();
}

void ReadStory::addRateUsPopup(int line) {
  if (line != 0 || (chapterCode != kPrologue + 3 && chapterCode != kPrologue + 7)) return;
  // Raised before the popup is added; until it is lowered, `startReadStory` steps no row.
  flags().FeatureRuning();
  addChild(RateUsLayer::createLayer(), 10);
}

}  // namespace mirthvale
