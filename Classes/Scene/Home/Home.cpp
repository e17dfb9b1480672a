/*
 * Builds the title screen and routes its buttons to the popups and scenes behind them. init first
 * resets the state shared between scenes, then adds the pictures, hidden buttons and chapter
 * chooser; timers bring in the title and, half a second later, the buttons. Resume, new game and
 * privacy taps pass through accept, which raises `isOpenPop` and runs the button's step after a
 * short wait. If a new game was asked for, the same screen moves its title and menu away and opens
 * the naming popup instead.
 */
#include "Classes/Scene/Home/Home.h"

#include <array>

#include "Classes/NetworkTool/NetworkTool.h"
#include "Classes/Scene/Debug/DebugLayer.h"
#include "Classes/Scene/Home/Popup.h"
#include "Classes/Scene/Home/ResumePopups.h"
#include "Classes/Scene/Library/LibraryLayer.h"
#include "Classes/Scene/Loadding/Loadding.h"
#include "Classes/Scene/Naming/GiveAName.h"
#include "Classes/Scene/Privacy/ZelqWebViewLayer.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "Classes/Settings.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

// Three window widths to the right: with a width of 1000, x is 3000. Nodes put there still exist,
// so the timers that animate them go on working.
constexpr Fraction kOutOfView{3, 0};
constexpr float kSpeck = 0.01f;

/// In the order of their chapter codes, with a gap for the tenth chapter.
constexpr std::array kChooserLabels{
    "chapter1", "chapter2", "chapter3", "chapter4", "chapter5", "chapter6", "chapter7", "chapter8",
    "chapter9", "1A",       "1B",       "2A",       "2B",       "3A",       "3B",       "ending1",
    "ending2",  "4A",       "4B",       "5A",       "5B",       "6A",       "6B"};
constexpr int kNinthChapter = kPrologue + 9;
constexpr ByLayout<float> kChooserTextSize{.phone = 48, .tablet = 66};
constexpr float kChooserLineWidth = 100;

/// From a speck to a little too large, and back.
void popIn(Node* node) {
  // The scale is set first because the two moves multiply it: 0.01 * 120 is 1.2, and 1.2 * 0.83 is
  // 0.996, or nearly full size, after 0.4 seconds in all.
  node->setScale(kSpeck);
  node->setVisible(true);
  node->run({scaleBy(0.3, 120), scaleBy(0.1, 0.83f)});
}

// Either flag is enough: the first is raised by overlays such as an open debug log, the second by
// accept and beginNaming.
bool isCovered() { return flags().getSubTouchSign() || globals().isOpenPop; }

}  // namespace

Scene* Home::createScene() { return sceneOf("Home", create()); }

bool Home::init() {
  NetworkTool::GetInstance()->createFolder();
  NetworkTool::GetInstance()->requestLibraryData(kDomain, kBundleIdentifier);
  resetSharedState();
  sound().playHomeMusic("read_between_the_lines.mp3");

  background = addPicture(this, "home_bg.png", kCentre);
  title = addPicture(this, "biaoti.png", {0.5f, 0.86f}, 1);
  title->setScale(kSpeck);
  addButtons();
  schedule("shake", {0.1, 3}, [this] { shake(); });
  scheduleOnce("titleDisplay", 0.01, [this] { titleDisplay(); });
  addChapterChooser();
  if (ManagementCenter::GetInstance()->getIsDebug()) addChild(DebugLayer::create(), 30);

  // Has to come after resetSharedState, which would lower the `isOpenPop` that beginNaming raises.
  // titleDisplay runs from a timer, so it already finds `isNaming` set.
  if (progress().getGnewGame()) beginNaming();
  listenForBackKey(&Globals::isOpenPop);
  return true;
}

void Home::resetSharedState() {
  // RateUsLayer raises this at an ending; left up, it would make a promotion closed later run
  // endReset.
  globals().endMoreGame = false;
  globals().isHome = true;
  globals().isChapterMoreGame = false;
  // A popup may have ended with the last scene, and never have lowered these.
  globals().isOpenPop = false;
  flags().setSubTouchSign(false);

  globals()._open_ovice = true;
  sound().setMusicVolume(1);
  sound().setMusicVolume2(1);
  log("BEGIN_HOME");
  platform().removeBannerAds();
  progress().setIntoNewGame(false);
  progress().setClickRateUsYesInEndStatus(false);
}

void Home::addButtons() {
  menu = addMenu(this, 3);
  const auto add = [this](const char* picture, Fraction place, auto handler) {
    return addButton(menu, picture, place, std::bind_front(handler, this));
  };
  // Measures the distance from the right edge in window heights, so that it keeps pace with the
  // pictures' vertical places: in a window 1000 wide and 2000 high, 0.05 gives 1 - 100 / 1000 =
  // 0.9.
  const auto fromRight = [this](float shareOfHeight) {
    return 1 - shareOfHeight * height() / width();
  };

  resumeButton = add("home_resume.png", {0.5f, 0.1f}, &Home::resumeCallback);
  newGameButton = add("home_new_game.png", {0.5f, 0.19f}, &Home::newGameCallback);
  Button* toggle = add("home_chapters.png", {fromRight(0.05f), 0.87f}, &Home::icon002Callback);
  toggle->setScale(0.4f);
  toggle->setVisible(ManagementCenter::GetInstance()->getIsDebug());
  moreStoriesButton =
      add("home_morestories.png", {fromRight(0.06f), 0.07f}, &Home::icon003Callback);
  privacyButton = add("home_privacy_policy.png", {0.5f, 0.027f}, &Home::privacyPolicyCallBack);

  // Hidden until buttonDisplay pops them in.
  for (Button* button : {resumeButton, newGameButton, privacyButton}) button->setVisible(false);
}

void Home::addChapterChooser() {
  chooser = addMenu(this, 5);
  for (int i = 0; i < std::ssize(kChooserLabels); ++i) {
    auto* label = make<Label>(kChooserLabels.at(i), kGothic, kChooserTextSize);
    label->setColor(kBlack);
    label->setAlign(Align::Centre);
    label->setMaxLineWidth(kChooserLineWidth);
    const int row = i / 2;
    // Two columns, filled row by row: index 9, "1A", is in row 4 on the right, at {0.7, 0.7}; the
    // last, index 22, is in row 11 on the left, at {0.3, 0.35}.
    const Fraction place{i % 2 == 0 ? 0.3f : 0.7f, 0.9f - 0.05f * static_cast<float>(row)};
    addAt(chooser, make<Button>(label, choiceChapterCallback), place)->setTag(kFirstChapter + i);
  }
  // Parked one window width to the left until the toggle is pressed.
  chooser->setPosition(at({-1, 0}));
}

void Home::beginNaming() {
  // Cleared at once, so that the next home screen opens as usual unless a new game is asked for
  // again.
  progress().setGnewGame(false);
  globals().isOpenPop = true;
  background->setPicture(FielManagementPath("name_bg.png"));
  menu->setPosition(at(kOutOfView));
  title->setPosition(at(kOutOfView));
  addChild(GiveAName::createLayer("NAMING_1"), 20);
  // Silences the opening sounds of the title and buttons, which still pop in, but out of view.
  isNaming = true;
}

void Home::titleDisplay() {
  if (!isNaming) playPopupOpen();
  popIn(title);
  // The title's pop takes 0.4 seconds, so it is over before the buttons start.
  scheduleOnce("buttonDisplay", 0.5, [this] { buttonDisplay(); });
}

void Home::buttonDisplay() {
  if (!isNaming) playPopupOpen();
  for (Button* button : {resumeButton, newGameButton, privacyButton}) popIn(button);
  schedule("lookBackApp", {2, 2}, lookBackApp);
}

void Home::shake() { shakeNode(moreStoriesButton, {20, 0}); }

void Home::lookBackApp() {
  // Lowers one flag per run: while the first is up, the second is left for the next run.
  if (progress().getUserStareApp()) {
    progress().setUserStareApp(false);
  } else {
    progress().setUserBackApp(false);
  }
}

// `isOpenPop` keeps further taps out until whatever the step opens has closed.
bool Home::accept(Button* button, Seconds wait, void (Home::*step)()) {
  // A refused tap changes nothing here, and callers learn of it by the result.
  if (isCovered()) return false;
  globals().isOpenPop = true;
  pop(button);
  playClick();
  scheduleOnce("tap", wait, std::bind_front(step, this));
  return true;
}

void Home::resumeCallback(Button* button) {
  // Reported before accept decides, so taps that are then refused count too.
  platform().click_resume();
  if (accept(button, 0.3, &Home::resumeCallback11)) flags().setTickHomeButton(true);
}

void Home::resumeCallback11() {
  ReadStoryAttribute::setGameSelectStatus(ReadStoryAttribute::isResumeGame());
  // A story in progress is met by the welcome popup; without one, ResPopup opens unless
  // `openResPop` is set.
  if (store().getFlag(kStoryInProgressKey)) {
    store().setInt(kStoryInProgressKey, 1);
    addChild(WelcomePopup::createLayer(), 10);
  } else if (!globals().openResPop) {
    addChild(ResPopup::createLayer(), 10);
  }
}

void Home::newGameCallback(Button* button) {
  platform().click_new_gmae();
  if (!accept(button, 0.3, &Home::newGameCallback11)) return;
  flags().setTickHomeButton(true);
  store().setFlag(kNameEditedKey, false);
}

void Home::newGameCallback11() {
  if (!store().getFlag(kStoryInProgressKey)) {
    // init reads this on the next home screen and opens the naming popup. With no story in
    // progress there is nothing to lose, so no question is asked; otherwise the popup's yes sets
    // the same flag.
    progress().setGnewGame(true);
    changeScene(Loadding::createScene, Transition::Fade);
    return;
  }
  Popup* question = Popup::create(101);
  question->setTitle("");
  question->setContent(
      sentence("Are you sure to start a new game? Your previous progress will be lost!"));
  addChild(question->getPupopLayer(), 5);
}

void Home::icon003Callback(Button* /*button*/) {
  platform().more_game_home();
  if (isCovered()) return;
  playClick();
  // When createLayer gives null, the tap ends with the click sound.
  if (LibraryLayer* list = LibraryLayer::createLayer()) addChild(list, 25);
}

void Home::privacyPolicyCallBack(Button* button) {
  accept(button, 0.2, &Home::addPrivacyPolicyLayer);
}

void Home::addPrivacyPolicyLayer() {
  // Starts one window height below and slides up into place; 199 puts it above the other layers
  // added here, the highest of which is at 30.
  addAt(this, ZelqWebViewLayer::create(), {0, -1}, 199)->run({moveTo(0.4, {0, 0})});
}

void Home::icon002Callback(Button* /*button*/) {
  if (flags().getSubTouchSign()) return;
  playClick();
  // Even counts bring the chooser in and odd ones send it off to the right: count 0 gives x 0,
  // count 1 gives 1500, count 2 gives 0 again.
  chooser->setPosition({globals().chooserPresses++ % 2 == 0 ? 0.0f : 1500.0f, 0});
}

void Home::choiceChapterCallback(Button* button) {
  if (flags().getSubTouchSign()) return;
  playClick();
  // Tags run without a gap, but the codes skip the tenth chapter: kNinthChapter stays as it is,
  // while kNinthChapter + 1 becomes kNinthChapter + 2.
  globals().is_choose_chapter = button->tag() + (button->tag() > kNinthChapter ? 1 : 0);
}

}  // namespace mirthvale
