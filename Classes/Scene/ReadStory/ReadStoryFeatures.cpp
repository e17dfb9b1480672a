// What the reader does with a row's feature code: opens a scene, plays an effect, or moves on to
// another chapter.

#include <array>

#include "Classes/Scene/Call/TelephoneCall.h"
#include "Classes/Scene/Choice/ChooseMusic.h"
#include "Classes/Scene/Choice/ChooseProps.h"
#include "Classes/Scene/Comic/ComicEffect.h"
#include "Classes/Scene/Effects/BlackScene.h"
#include "Classes/Scene/Effects/Eyes.h"
#include "Classes/Scene/Ending/RateUsLayer.h"
#include "Classes/Scene/Introduction/IntroductionLayer.h"
#include "Classes/Scene/Letter/PostAds.h"
#include "Classes/Scene/Library/LibraryLayer.h"
#include "Classes/Scene/Loadding/Loadding.h"
#include "Classes/Scene/Loadding/LoaddingAds.h"
#include "Classes/Scene/Message/Message.h"
#include "Classes/Scene/Message/MessageLayer.h"
#include "Classes/Scene/Naming/GivePresentName.h"
#include "Classes/Scene/Quiz/TestView.h"
#include "Classes/Scene/ReadStory/ContinueonLayer.h"
#include "Classes/Scene/ReadStory/ReadStory.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "Classes/Scene/ReadStory/ScriptMarks.h"
#include "Classes/Scene/ReadStory/Stage.h"

namespace mirthvale {
namespace {

// Z-orders on the reader, whose background is at 0, dialogue box at 1 and menu at 5.
constexpr int kBehindDialogue = 0;
constexpr int kScene = 5;
constexpr int kOverMenu = 10;
constexpr int kOverAll = 20;

/// A chat that is played only after choice B, and then stands in for the two rows after it.
constexpr std::string_view kOptionalChat = "MESSAGE_CH3_1";

void reportStart(int chapter) {
  const std::string label = chapterLabel(chapter);
  // Chapters numbered below kFirstBranch are reported as chapters, and those from it on as
  // branches.
  chapter < kFirstBranch ? platform().chapter_start(label) : platform().branch_start(label);
}

void reportCompletion(int chapter) {
  const std::string label = chapterLabel(chapter);
  chapter < kFirstBranch ? platform().chapter_complete(label) : platform().branch_complete(label);
}

}  // namespace

void ReadStory::featureControl(int line) {
  struct Feature {
    std::string_view keyword;
    void (ReadStory::*act)(const std::string& code);
  };
  // The first keyword that a code contains counts, so the order matters.
  static constexpr std::array<Feature, 21> kFeatures{{
      {"COMICS", &ReadStory::openComic},
      {"GO_TO_LINE", &ReadStory::goToLine},
      {"MESSAGELIST", &ReadStory::openChatList},
      {"MESSAGE", &ReadStory::openChat},
      {"MUSIC", &ReadStory::openMusicChoice},
      {"NAMING", &ReadStory::openNaming},
      {"PROP", &ReadStory::openPropChoice},
      {"QUIZ", &ReadStory::openQuiz},
      {"ADS", &ReadStory::openLetter},
      {"CALL", &ReadStory::openCall},
      {"BLACKSCENE", &ReadStory::openBlackScene},
      {"INTRODUCTION", &ReadStory::openIntroduction},
      {"GO", &ReadStory::changeChapter},
      {"IS_ENDING", &ReadStory::endStory},
      {"SHAKE_DIALOGUE_BG", &ReadStory::shakeDialogueBox},
      {"SHAKE_BACKGROUND", &ReadStory::shakeBackground},
      {"EYE_CLOSED", &ReadStory::closeEyes},
      {"EYE_OPEN", &ReadStory::openEyes},
      {"INTERSTITIAL_AD", &ReadStory::openInterlude},
      {"PRE_ROLL", &ReadStory::openContinuePopup},
      {"MORE_GAME", &ReadStory::openMoreStories},
  }};

  // Handlers receive just the code, so the row is kept for those that look around it: goToLine()
  // reads the row before, delayTime() and handOffToLoading() the row after.
  featureLine = line;
  const std::string code = cell(line, "Feature_Code");
  // This runs for rows without a feature too and brings back what an earlier feature hid. A music
  // row leaves the box and the figure as they are.
  if (!contains(code, "MUSIC")) {
    dialogueBox->setVisible(true);
    characterSprite->setVisible(true);
  }
  if (!isFeatureCode(code)) return;

  // The flag goes up before the handler runs, because a handler that has nothing to show lowers it
  // again at once. Raised afterwards, it would stay up with no scene to end it.
  raiseFeatureFlag();
  schedule("checkFeatureStatus", {.delay = 0.5}, [this] { checkFeatureStatus(); });
  // "MESSAGELIST_1" also contains "MESSAGE", and "GO_TO_LINE" also contains "GO"; the longer
  // keywords stand first in the table, so each such code reaches its own handler.
  for (const auto& [keyword, act] : kFeatures) {
    if (contains(code, keyword)) return (this->*act)(code);
  }
  // A feature code without a known keyword ends here: the null scene makes openFeature() log a
  // warning and lower the flag.
  openFeature(nullptr, kScene);
}

// Raises the shared flag and the reader's own member together. The handlers below lower just the
// shared one.
void ReadStory::raiseFeatureFlag() {
  flags().FeatureRuning();
  featureRunning = true;
}

// Without a scene, reading goes on.
void ReadStory::openFeature(Node* scene, int zOrder, const char* logLine) {
  // When a scene is added, the flag stays up and reading waits. A null scene is thus an accepted
  // result of the create calls below.
  if (scene) {
    addChild(scene, zOrder);
  } else {
    warn(chapterFile(chapterCode).value_or(""), ", row ", featureLine,
         ": nothing to show for the feature code ", cell(featureLine, "Feature_Code"));
    flags().FeatureNotRuning();
  }
  if (logLine) log(logLine);
}

void ReadStory::openComic(const std::string& code) {
  typewriter->clear();
  dialogueBox->setVisible(false);
  characterSprite->setVisible(false);
  openFeature(ComicData::GetInstance()->createQuizLayer(code), kScene, "ComicData");
}

void ReadStory::goToLine(const std::string& /*code*/) {
  const int target = ReadStoryAttribute::getGoToLine();
  // After choice B the mark is "{B}". The jump is made if the row before this one carries that
  // mark and the saved row exists; otherwise nextLine is untouched and reading goes on in order.
  // For target 12, nextLine becomes 11.
  const std::string mark = concat("{", progress().getFaceChoice(), "}");
  // The step adds one when it ends.
  if (contains(cell(featureLine - 1, "Dialogue"), mark) && hasRow(target)) nextLine = target - 1;
  flags().FeatureNotRuning();
  log("gotoLine");
}

void ReadStory::openChatList(const std::string& code) {
  typewriter->clear();
  openFeature(MessageLayer::creatLayer(code), kScene, "messageList");
}

void ReadStory::openChat(const std::string& code) {
  typewriter->clear();
  // Three cases: the optional chat after choice B moves nextLine one row further and opens; the
  // same chat after another choice lowers the flag and opens nothing; any other chat opens without
  // touching nextLine.
  if (isOptionalChatOpen(code)) {
    ++nextLine;
  } else if (contains(code, kOptionalChat)) {
    return flags().FeatureNotRuning();
  }
  openFeature(Message::creatLayer(code), kScene, "message");
}

bool ReadStory::isOptionalChatOpen(std::string_view code) {
  return contains(code, kOptionalChat) && contains(progress().getFaceChoice(), "B");
}

void ReadStory::openMusicChoice(const std::string& code) {
  openFeature(ChooseMusicData::GetInstance()->createPropLayer(code), kScene, "ChooseMusicData");
}

void ReadStory::openNaming(const std::string& code) {
  log("naming");
  openFeature(GivePresentName::createLayer(code), kScene, "naming");
}

void ReadStory::openPropChoice(const std::string& code) {
  openFeature(PropData::GetInstance()->createPropLayer(code), kScene, "prop");
}

void ReadStory::openQuiz(const std::string& code) {
  openFeature(Test::GetInstance()->createQuizLayer(code), kScene, "quiz");
}

void ReadStory::openLetter(const std::string& code) {
  speakerBox->stretchFor(progress().getCharaterName());
  speakerBox->setVisible(false);
  typewriter->clear();
  openFeature(PostAds::createLayer(code), kScene, "PostAds");
}

void ReadStory::openCall(const std::string& code) {
  openFeature(TelephoneCall::creatLayer(code), kScene, "call");
  globals().hidDialogueBg = true;
  dialogueBox->setVisible(false);
}

void ReadStory::openBlackScene(const std::string& /*code*/) {
  openFeature(BlackScene::createLayer(), kScene, "BALAKSCENE");
}

void ReadStory::openIntroduction(const std::string& code) {
  for (Sprite* figure : {characterSprite, leftCharacterSprite, rightCharacterSprite}) {
    figure->setVisible(false);
  }
  // The introduction goes beneath the dialogue box, which can therefore stay in view; the three
  // figures are hidden beforehand.
  openFeature(IntroductionData::GetInstance()->createIntroductLayer(code), kBehindDialogue,
              "introductionn");
}

void ReadStory::changeChapter(const std::string& code) {
  progress().setChapterCount("0");
  // The completion must be reported before returnToChapter() saves the new chapter. After that
  // call the same getter gives the chapter being entered, which is the one reported as started.
  reportCompletion(ReadStoryAttribute::getResumeGameChapterMsg());
  returnToChapter(code);
  log("剧本跳转");
  reportStart(ReadStoryAttribute::getResumeGameChapterMsg());
}

void ReadStory::returnToChapter(const std::string& code) {
  freeMemory();
  // The next reader takes this status as the order to begin at the first row of the saved chapter.
  ReadStoryAttribute::setGameSelectStatus(ReadStoryAttribute::isNextGame());
  progress().setCharacterPic(kClear);
  // The last choice letter is passed along with the code to find the chapter. If none is found,
  // the saved chapter stays and the way leads through the loading screen.
  const auto change = chapterNamedIn(code, progress().getFaceChoice());
  if (change) ReadStoryAttribute::setChapterMsg(change->code);
  // This has to come before "leave" is scheduled below, or it would cancel that timer as well.
  unscheduleAll();

  // isDirect is captured by value because the lambda may run after this method has returned. A
  // direct change goes straight to a new reader, any other through the loading screen.
  const auto leave = [isDirect = change && change->isDirect] {
    flags().FeatureNotRuning();
    changeScene(isDirect ? createScene : Loadding::createScene, Transition::Fade);
  };
  // A reader that is still being built must first arrive, or its arrival would undo the change.
  isOnStage() ? leave() : scheduleOnce("leave", 0, leave);
}

// The flags set first hold for every ending row, but completion is reported just for the three
// ending chapters. Ending C leads to the story list, and any other chapter to the rating layer.
void ReadStory::endStory(const std::string& /*code*/) {
  globals().isEndding = true;
  flags().setSubTouchSign(true);
  if (chapterCode == kEndingA || chapterCode == kEndingB || chapterCode == kEndingC) {
    progress().setFireBaseRateUs(chapterLabel(chapterCode));
    reportCompletion(chapterCode);
  }
  if (chapterCode == kEndingC) {
    // Its close ends the story; without it the reader stays on the ending row.
    if (Layer* list = LibraryLayer::createLayer()) {
      globals().endMoreGame = true;
      addChild(list, kOverMenu);
    }
  } else {
    freeMemory();
    addChild(RateUsLayer::createLayer(), kOverMenu);
  }
  log("ending剧本");
}

void ReadStory::shakeDialogueBox(const std::string& /*code*/) {
  log("对话框抖动");
  shakeOneSprite(dialogueBox);
}

void ReadStory::shakeBackground(const std::string& /*code*/) {
  log("背景图片抖动");
  shakeOneSprite(backgroundSprite);
}

void ReadStory::shakeOneSprite(Sprite* sprite) {
  shakeNode(sprite, {0, 20});
  // A shake adds no scene that could end the feature, so a timer as long as the shake lowers the
  // flag.
  scheduleOnce("shakeOneSpriteCallback", kShakeTime, shakeOneSpriteCallback);
}

void ReadStory::shakeOneSpriteCallback() { flags().FeatureNotRuning(); }

void ReadStory::closeEyes(const std::string& /*code*/) {
  openFeature(CloseEyes::creatLayer(), kOverMenu, "闭眼动作");
}

void ReadStory::openEyes(const std::string& /*code*/) {
  openFeature(OpenEyes::creatLayer(), kOverMenu, "睁眼动作");
  scheduleOnce("delayTime", 0.1, [this] { delayTime(); });
}

// The eyes open on the next row's background.
void ReadStory::delayTime() {
  // The picture is set at once, without the two-run fade. Saving its name makes
  // backgroundControl() find that row's background equal to the saved one, so it starts no change
  // of its own.
  const std::string name = cell(featureLine + 1, "Background_Pic");
  if (name == kNull) return;
  backgroundSprite->setPicture(backgroundPath(name));
  rememberBackground(name);
}

void ReadStory::openInterlude(const std::string& code) {
  // If the loading screen takes the advertisement over, nothing is opened here.
  if (!handOffToLoading("INTERSTITIAL_AD")) openFeature(LoaddingAds::createLayer(code), kOverAll);
}

void ReadStory::openContinuePopup(const std::string& /*code*/) {
  globals().codeType = "PRE_ROLL";
  openFeature(ContinueonLayer::create(), kOverAll);
}

void ReadStory::openMoreStories(const std::string& /*code*/) {
  if (!handOffToLoading("MORE_GAME")) openFeature(LibraryLayer::createLayer(), kOverAll);
}

// Right before a GO row, the loading screen takes the task over and that row is stepped at once.
bool ReadStory::handOffToLoading(const char* task) {
  // False leaves the feature to the caller, which then opens its own scene. True means that the
  // flag is already lowered and the next row already stepped, so the caller must add nothing.
  if (!contains(cell(featureLine + 1, "Feature_Code"), "GO")) return false;
  // The task is left in the globals before the step, since that step may already lead to the
  // change of scene.
  globals().codeType = task;
  flags().FeatureNotRuning();
  ++nextLine;
  nextReadCallBack();
  return true;
}

}  // namespace mirthvale
