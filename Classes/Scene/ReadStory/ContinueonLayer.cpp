/*
 * Fades in a backdrop, then pops in a panel that offers to read on or go home. Reading on tests
 * the network at each press: success hands back to the reader, and failure leads to an error panel
 * with a retry button. `networkFailed` tells the first failure, which reshapes the panel on the
 * spot, from later ones, which show a spinner for a while first. Pictures are looked up through
 * `enFielManagementPath`.
 */
#include "Classes/Scene/ReadStory/ContinueonLayer.h"

#include <cmath>

#include "Classes/FileManagement.h"
#include "Classes/Scene/Home/Home.h"
#include "engine/host/Services.h"

namespace mirthvale {
namespace {

constexpr Fraction kPanelAt{0.5f, 0.56f};
constexpr Fraction kRetryAt{0.5f, 0.18f};
constexpr ByLayout<Fraction> kErrorTextAt{.phone = {0.5f, 0.55f}, .tablet = {0.5f, 0.6f}};
constexpr Seconds kOpeningTime = 1.5;
constexpr Seconds kRetryTime = 3;

constexpr TextStyle kTitleStyle{
    .size = {.phone = 73, .tablet = 103}, .color = kWhite, .font = "fonts/Montserrat-Regular.otf"};
constexpr TextStyle kBodyStyle{.size = {.phone = 50, .tablet = 70},
                               .color = {131, 131, 130},
                               .widthShare = 0.85f,
                               .font = "fonts/Montserrat-Light.otf"};

}  // namespace

std::string ContinueonLayer::enFielManagementPath(const std::string& name) {
  return FileManagement::isUserDocumentsRes(
      concat(kEnglishRoot, ManagementCenter::GetInstance()->getUiPath(), name));
}

bool ContinueonLayer::init() {
  playPopupOpen();
  backdrop = addAt(this, make<Sprite>(enFielManagementPath(kBackdrop)), kCentre, 9);
  backdrop->setOpacity(0);
  backdrop->run({fadeIn(kOpeningTime)});

  panel = addHidden("popup_white.png", kPanelAt, 10);
  Menu* buttons = addMenu(panel, 3);
  continueItem =
      addItem(buttons, "continue_on_btn.png", {0.5f, 0.24f}, &ContinueonLayer::continueCallback);
  homeItem = addItem(buttons, "home.png", {0.5f, 0.1f}, &ContinueonLayer::homeCallback);
  contentLabel = addText(
      panel, "You've reached the end of the chapter. Would you like to discover what's next?",
      kBodyStyle, {0.5f, 0.6f}, 10);

  // Comes after `panel` is built, since the error panel takes its text width and, on a tablet, its
  // title's place from it.
  addErrorPanel();
  spinner = addHidden("Introduction_close.png", kCentre, 20);
  spin(spinner);
  // The delay equals the fade, so the panel comes in just as the backdrop reaches full opacity.
  scheduleOnce("tanchuxiaoguo", kOpeningTime, [this] { tanchuxiaoguo(); });
  return true;
}

Sprite* ContinueonLayer::addHidden(const char* picture, Fraction place, int zOrder) {
  Sprite* sprite = addAt(this, make<Sprite>(enFielManagementPath(picture)), place, zOrder);
  sprite->setVisible(false);
  return sprite;
}

Button* ContinueonLayer::addItem(Menu* menu, const char* picture, Fraction place,
                                 void (ContinueonLayer::*handler)(Button*)) {
  return addAt(menu, make<Button>(enFielManagementPath(picture), std::bind_front(handler, this)),
               place);
}

void ContinueonLayer::addErrorPanel() {
  errorPanel = addHidden("popup1_title.png", kPanelAt, 10);
  addItem(addMenu(errorPanel, 3), "retry_btn.png", kRetryAt, &ContinueonLayer::continueCallback);
  Label* title = addText(errorPanel, "Network Error", kTitleStyle, {0.5f, 0.92f}, 10);
  if (isTabletLayout()) title->setPosition(panel->at({0.5f, 0.918f}));
  Label* text = addText(
      errorPanel,
      "Sorry,we are unable to connect to our server at this time. Please check your internet "
      "connection and try again.",
      kBodyStyle, kErrorTextAt, 10);
  // As wide as the end-of-chapter text, which it replaces.
  text->setMaxLineWidth(std::floor(kBodyStyle.widthShare * panel->width()));
}

void ContinueonLayer::tanchuxiaoguo() {
  panel->setVisible(true);
  pop(panel);
}

void ContinueonLayer::continueCallback(Button* /*button*/) {
  // The error panel's retry button leads here too, and it is still `continueItem` that is passed
  // on as the pressed one.
  pressAndRelease(continueItem, &ContinueonLayer::continueCallback12);
}

void ContinueonLayer::continueCallback12() {
  busy = false;
  if (services().checkNetworkAvailable()) return handBackToReader();

  // True from the second failure on. The network has been tested by now; the spinner only fills
  // the wait before the error panel returns, and the next test comes with the next press.
  if (std::exchange(networkFailed, true)) {
    panel->setVisible(false);
    errorPanel->setVisible(false);
    spinner->setVisible(true);
    scheduleOnce("continueCallback11", kRetryTime, [this] { continueCallback11(); });
    return;
  }
  continueCallback11();
  // On the first failure the panel stays visible along with the error panel. It loses its home
  // button, and its continue button takes the retry picture and place, to match the one on the
  // error panel.
  homeItem->setVisible(false);
  continueItem->setPicture(enFielManagementPath("retry_btn.png"));
  continueItem->setPosition(panel->at(kRetryAt));
  contentLabel->setPosition(panel->at({0.5f, 0.56f}));
}

void ContinueonLayer::continueCallback11() {
  errorPanel->setVisible(true);
  // Has nothing to hide at the first failure, which shows no spinner.
  spinner->setVisible(false);
  pop(errorPanel);
}

void ContinueonLayer::homeCallback(Button* button) {
  pressToLeave(button, &ContinueonLayer::homeCallback11);
}

void ContinueonLayer::homeCallback11() {
  platform().removeBannerAds();
  sound().stopAllMusic();
  flags().FeatureNotRuning();
  freeMemory();
  changeScene(Home::createScene, Transition::Fade);
  playPopupClose();
}

}  // namespace mirthvale
