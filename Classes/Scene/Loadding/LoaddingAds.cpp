/*
 * Covers the reader with a picture that fades in, runs the loading bar, and then either returns to
 * reading or replaces the scene with home, as the constructor's mode decides.
 */
#include "Classes/Scene/Loadding/LoaddingAds.h"

#include "Classes/Scene/Home/Home.h"
#include "engine/gfx/Texture.h"

namespace mirthvale {
namespace {
constexpr Seconds kFadeInTime = 0.5;
}  // namespace

bool LoaddingAds::init() {
  sound().stopAllMusic();
  textures().dropUnused();
  platform().removeBannerAds();

  curtain = addPicture(this, "loading_bg.png", kCentre, 20);
  curtain->setOpacity(0);
  curtain->run({fadeIn(kFadeInTime)});
  scheduleOnce("showLayer", kFadeInTime, [this] { showLayer(); });
  takeEveryTouchAndKey();
  return true;
}

void LoaddingAds::showLayer() {
  addPicture(this, "jindu_bg.png", kCentre);
  addBar();
  // `addBar` has put the same picture under the bar, so clearing the curtain, which lies above at
  // 20, uncovers the bar without changing the background.
  curtain->setOpacity(0);
}

void LoaddingAds::barIsDone() {
  scheduleOnce("leave", 0.2, [this] { goesHome ? gotoHome() : gotoReadStory(); });
}

void LoaddingAds::gotoReadStory() {
  globals().welcomeBack = true;
  platform().showBannerAds();
  handBackToReader();
}

void LoaddingAds::gotoHome() {
  freeMemory();
  changeScene(Home::createScene, Transition::Fade);
}

}  // namespace mirthvale
