/*
 * Builds the popups that answer Resume. Yes on the first fades over to the loading scene, and no
 * only closes it; in the second both buttons end in the same close, which clears the two flags
 * that its init set.
 */
#include "Classes/Scene/Home/ResumePopups.h"

#include "Classes/Scene/Loadding/Loadding.h"

namespace mirthvale {
namespace {
constexpr Fraction kPanelAt{0.5f, 0.54f};
}  // namespace

bool WelcomePopup::init() {
  globals().welcomeBack = true;
  openPanel(kPlainPanel, kPanelAt);
  addAnswers();
  addContent(sentence("Welcome back! Let's continue your love adventure!"), 0.95f, kMessageAt);
  return true;
}

void WelcomePopup::sureCallback11() {
  globals().isOpenPop = false;
  playPopupClose();
  // Set before the scene change, so that whatever the new scene runs while it is created already
  // finds it.
  progress().setChickTheResumeButton(true);
  changeScene(Loadding::createScene, Transition::Fade);
}

void WelcomePopup::noCallback11() {
  globals().isOpenPop = false;
  dismiss();
}

bool ResPopup::init() {
  globals().isOpenPop = true;
  globals().openResPop = true;
  openPanel(kPlainPanel, kPanelAt);
  addButton("ok_btn.png", {0.5f, 0.2f}, &ResPopup::sureCallback);
  addButton("story_close.png", kCloseCrossAt, &ResPopup::closePupopLayer);
  addContent(sentence("Save file not found. Please start a new game."), 0.8f, kMessageAt);
  return true;
}

void ResPopup::sureCallback11() {
  dismiss();
  globals().isOpenPop = false;
  globals().openResPop = false;
}

}  // namespace mirthvale
