/*
 * Builds the question and carries out the answer: yes covers the story with the loading layer that
 * leads home, no closes the popup and brings the banner back.
 */
#include "Classes/Scene/Loadding/ReHome.h"

#include "Classes/Scene/Loadding/LoaddingAds.h"

namespace mirthvale {

bool ReHome::init() {
  openPanel(kPlainPanel, {0.5f, 0.56f});
  addAnswers({0.92f, 0.94f});
  addContent(sentence("Return to the home page? Your progress will be saved."), 0.8f, kMessageAt);
  return true;
}

void ReHome::sureCallback11() {
  flags().setSubTouchSign(false);
  platform().removeBannerAds();
  globals().openMenuPop = false;
  sound().stopAllMusic();
  playPopupClose();
  // The loading layer is a child of this popup, so the popup must stay until the scene changes.
  addChild(LoaddingAds::createLayer(LoaddingAds::kGoHome), 20);
}

void ReHome::noCallback11() {
  globals().openMenuPop = false;
  flags().setSubTouchSign(false);
  dismiss();
  platform().showBannerAds();
}

}  // namespace mirthvale
