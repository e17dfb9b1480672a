/*
 * Asks about feedback; each answer ends in close(), which lowers the shared popup flags and
 * removes the popup. Yes then has the e-mail composed, while no brings the banner ads back, as
 * does the cross, whose step defaults to noCallback11.
 */
#include "Classes/Scene/Feedback/FeedbackPopup.h"

#include "Classes/Scene/Feedback/Feedback.h"

namespace mirthvale {

bool FeedbackPopup::init() {
  openPanel(kSmallPanel, {0.5f, 0.56f});
  addAnswers();
  addTitle(sentence("Feedback"), 0.68f, {0.5f, 0.91f});
  addContent(sentence("Anything you say will help us improve. Thanks!"), 0.8f, {0.5f, 0.56f});
  return true;
}

void FeedbackPopup::sureCallback11() {
  platform().feedback_yes();
  close();
  Feedback::GetInstance()->sendEmail();
  playPopupClose();
}

void FeedbackPopup::noCallback11() {
  close();
  playPopupClose();
  platform().showBannerAds();
}

void FeedbackPopup::closePupopLayer(Button* button) {
  // Lowered at the tap itself, ahead of the step that closes the popup; a tap while `busy` leaves
  // it alone.
  if (!busy) globals().openMenuPop = false;
  YesNoPopup::closePupopLayer(button);
}

void FeedbackPopup::close() {
  flags().setSubTouchSign(false);
  globals().openMenuPop = false;
  removeFromParent();
}

}  // namespace mirthvale
