/*
 * Runs the reader's corner menu: a toggle that folds and unfolds three buttons and an icon, and
 * the popups behind them. A press is checked against the shared flags and buttonBusy; then the
 * button's control runs and the menu changes between folded and unfolded. buttonBusy goes up with
 * an animation and comes down by a timer, so presses in between are refused. A popup raises the
 * sub-touch flag, which blocks further presses while it is up. The icon changes its picture on
 * timers of its own and opens the story list directly.
 */
#include "Classes/Scene/ReadStory/ReadStoryMenu.h"

#include <array>

#include "Classes/Scene/Ending/RateUsLayer.h"
#include "Classes/Scene/Feedback/FeedbackPopup.h"
#include "Classes/Scene/Library/LibraryLayer.h"
#include "Classes/Scene/Loadding/ReHome.h"

namespace mirthvale {
namespace {

constexpr ByLayout<Fraction> kToggleAt{.phone = {0.9f, 0.94f}, .tablet = {0.9f, 0.92f}};
constexpr ByLayout<Fraction> kIconAt{.phone = {0.9f, 0.85f}, .tablet = {0.9f, 0.81f}};
/// Between two unfolded buttons, as a share of the window's height.
constexpr ByLayout<float> kSpacing{.phone = 0.09f, .tablet = 0.11f};

constexpr ByLayout<const char*> kPromoFolder{.phone = "qeb/res/MoreStory/Android/HOME/IPHONE/",
                                             .tablet = "qeb/res/MoreStory/Android/HOME/IPAD/"};
/// The last is an interface picture; the others are in the promotional folder.
constexpr std::array kIconNames{"0001.png",
                                "0002.png",
                                "0003.png",
                                "0004.png",
                                "0005.png",
                                "0006.png",
                                "0007.png",
                                "0008.png",
                                "0010.png",
                                "0011.png",
                                "0012.png",
                                "0100.png",
                                "home_morestories.png"};
constexpr Seconds kIconPeriod = 5;

const char* soundPicture() {
  return sound().getMusicStatus() ? "story_music.png" : "story_music_close.png";
}

}  // namespace

ReadStoryMenu::ReadStoryMenu() : menuLayer(addChild(make<Layer>(), 5)), menuAnchor(at(kToggleAt)) {}

bool ReadStoryMenu::init() {
  Menu* menu = addMenu(menuLayer);
  const auto add = [&](const char* picture, auto handler) {
    // The buttons made here start on the toggle's spot, which is also where folding returns them.
    return addButton(menu, picture, kToggleAt, std::bind_front(handler, this));
  };
  feedbackButton = add("story_feed_back.png", &ReadStoryMenu::Menu2);
  soundButton = add(soundPicture(), &ReadStoryMenu::Menu3);
  homeButton = add("story_home.png", &ReadStoryMenu::Menu6);
  // Added after them, the toggle covers the folded buttons and takes their taps.
  toggleButton = add("story_menu.png", &ReadStoryMenu::OpenMenu);
  addMoreStoriesIcon(menu);
  return true;
}

// Presses are refused while a popup or another holder has the sub-touch flag up, and while a
// feature is running.
bool ReadStoryMenu::isBlocked() { return flags().getSubTouchSign() || flags().getFeatureStatus(); }

bool ReadStoryMenu::accepts(const char* press) {
  log(press);
  return !isBlocked();
}

void ReadStoryMenu::foldMenu() {
  // Folding goes through OpenMenu(), so it is also refused while the menu is blocked, and it plays
  // the click.
  if (menuOpen && !buttonBusy) OpenMenu(toggleButton);
}

bool ReadStoryMenu::OpenMenu(Button* button) {
  if (!accepts("open/close callback!") || buttonBusy) return false;
  // Raised by hand so that menuRunAction() finds it set and skips the pop on the toggle. The
  // movement's wait, 0.5 seconds for unfolding or 0.3 for folding, is requested before the 0.2 of
  // menuRunAction() and is the one that counts.
  buttonBusy = true;
  OpenMenuMakeAction(menuOpen);
  playClick();
  menuRunAction(button);
  OpenMenuControl();
  return true;
}

bool ReadStoryMenu::Menu1(Button* button) {
  if (!accepts("menu1 callback！")) return false;
  playClick();
  choose(button, &ReadStoryMenu::Menu1Control);
  return true;
}

bool ReadStoryMenu::Menu2(Button* button) {
  if (buttonBusy || !accepts("menu2 callback！")) return false;
  playClick();
  choose(button, &ReadStoryMenu::Menu2Control);
  return true;
}

bool ReadStoryMenu::Menu3(Button* button) {
  if (buttonBusy || !accepts("menu3 callback！")) return false;
  choose(button, &ReadStoryMenu::Menu3Control);
  return true;
}

bool ReadStoryMenu::Menu4(Button* button) {
  if (!accepts("menu4 callback！")) return false;
  playClick();
  menuRunAction(button);
  Menu4Control();
  return true;
}

bool ReadStoryMenu::Menu6(Button* button) {
  if (buttonBusy || !accepts("menu6 callback！")) return false;
  playClick();
  choose(button, &ReadStoryMenu::Menu6Control);
  return true;
}

void ReadStoryMenu::choose(Button* button, Control control) {
  menuRunAction(button);
  (this->*control)();
  // Called directly and not through OpenMenu(), because a control that opened a popup has just
  // raised the flag that would refuse the press. With menuOpen true, this folds the menu.
  OpenMenuMakeAction(menuOpen);
}

void ReadStoryMenu::OpenMenuControl() { log("open/close control！"); }

void ReadStoryMenu::Menu1Control() {
  progress().setFireBaseRateUs("menu_rate_us");
  log("menu1 control！");
  openPopup(RateUsLayer::createLayer());
  platform().menu_rate_us();
}

void ReadStoryMenu::Menu2Control() {
  log("menu2 control！");
  openPopup(FeedbackPopup::createLayer());
  platform().feedback_popup();
}

void ReadStoryMenu::Menu3Control() {
  log("menu3 control！");
  const bool isOn = globals()._open_ovice = !globals()._open_ovice;
  // Switching the sound off is reported; switching it on is not.
  if (!isOn) platform().menu_sound_off();
  soundButton->setPicture(FielManagementPath(soundPicture()));
  sound().setMusicVolume(isOn ? 1 : 0);
  sound().setMusicVolume2(isOn ? 1 : 0);
  // Menu3() plays no click itself. It sounds here, once the new volumes are set.
  playClick();
}

void ReadStoryMenu::Menu4Control() { log("menu4 control！"); }

void ReadStoryMenu::Menu6Control() {
  log("menu6 control！");
  openPopup(ReHome::createLayer());
}

void ReadStoryMenu::openPopup(Screen* popup) {
  globals().openMenuPop = true;
  flags().setSubTouchSign(true);
  addChild(popup, 10);
}

// `open` is the state before the change: true folds the menu and shows the menu picture, false
// unfolds it and shows the closing one.
void ReadStoryMenu::OpenMenuMakeAction(bool open) {
  menuOpen = !open;
  open ? AllMenuActionForClose() : AllMenuActionForOpen();
  toggleButton->setPicture(FielManagementPath(open ? "story_menu.png" : "story_cloose.png"));
}

void ReadStoryMenu::AllMenuActionForOpen() {
  // In a phone window 1000 high the step is 90: feedback ends 90 below the toggle, sound 180 and
  // the icon 270, while home ends 180 to its left.
  const float step = kSpacing * height();
  const auto flyOut = [this](Button* button, Vec2 offset, Fraction overshoot) {
    const Vec2 place = menuAnchor + offset;
    // The button first flies past its place by the overshoot and then settles back. The two moves
    // take 0.2 and 0.3 seconds, which is the 0.5 after which the buttons are released.
    button->run({moveTo(0.2, place + at(overshoot)), moveTo(0.3, place)});
  };
  flyOut(feedbackButton, {0, -step}, {0, -0.025f});
  flyOut(soundButton, {0, -2 * step}, {0, -0.03f});
  flyOut(moreStoriesIcon, {0, -3 * step}, {0, -0.03f});
  flyOut(homeButton, {-2 * step, 0}, {-0.1f, 0});
  releaseButtonsAfter(0.5);
}

void ReadStoryMenu::AllMenuActionForClose() {
  for (Button* button : {feedbackButton, soundButton, homeButton}) {
    button->run({moveTo(0.25, menuAnchor)});
  }
  // The icon has a resting place of its own below the toggle and does not go under it, so it can
  // still be pressed while the menu is folded.
  moreStoriesIcon->run({moveTo(0.25, at(kIconAt))});
  releaseButtonsAfter(0.3);
}

void ReadStoryMenu::menuRunAction(Button* button) {
  // The pop is played just when no other animation holds the buttons; the flag is up afterwards in
  // either case.
  if (!std::exchange(buttonBusy, true)) pop(button);
  releaseButtonsAfter(0.2);
}

// Of two requests, the first one's wait counts.
void ReadStoryMenu::releaseButtonsAfter(Seconds wait) {
  scheduleOnce("setIsButtonFalse", wait, [this] { setIsButtonFalse(); });
}

void ReadStoryMenu::addMoreStoriesIcon(Menu* menu) {
  moreStoriesIcon = addAt(menu,
                          make<Button>(concat(kPromoFolder.value(), kIconNames.front()),
                                       std::bind_front(&ReadStoryMenu::icon001Callback, this)),
                          kIconAt);
  hintSprite = addPicture(moreStoriesIcon, "2333.png", kCentre);
  schedule("changeAppIcon", {kIconPeriod, kIconPeriod}, [this] { changeAppIcon(); });
  // Fading out for 2 seconds and in for 3 fills one icon period of 5 seconds, so a cycle has ended
  // when the next begins.
  schedule("hint2333", {0.1, kIconPeriod}, [this] { hint2333(); });
}

void ReadStoryMenu::changeAppIcon() {
  // The index runs from 0 to 12 and then wraps to 0, so the thirteen pictures repeat endlessly.
  iconIndex = (iconIndex + 1) % kIconNames.size();
  const char* name = kIconNames.at(iconIndex);
  // False for the last index alone, since 12 + 1 is not below 13. That picture comes from the
  // interface folder and is shown without the hint.
  const bool isPromotion = iconIndex + 1 < kIconNames.size();
  hintSprite->setVisible(isPromotion);
  moreStoriesIcon->setPicture(isPromotion ? concat(kPromoFolder.value(), name)
                                          : FielManagementPath(name));
}

void ReadStoryMenu::hint2333() {
  hintSprite->run({fadeOut(2)});
  scheduleOnce("fadeIn2333", 2, [this] { fadeIn2333(); });
}

void ReadStoryMenu::fadeIn2333() { hintSprite->run({fadeIn(3)}); }

void ReadStoryMenu::icon001Callback(Button* button) {
  // The press is reported even if the check below then refuses it.
  platform().more_game_reading();
  if (isBlocked() || buttonBusy) return;
  playClick();
  button->run({scaleBy(0.1, 1.2f), scaleTo(0.1, 1)});
  // The list is added without openPopup(), so the popup flags are not raised here. When there is
  // no list, the press ends with the click and the button's bounce.
  if (Layer* list = LibraryLayer::createLayer()) menuLayer->addChild(list, 50);
}

}  // namespace mirthvale
