/*
 * Waits half a second, slides two black pictures together at mid-window in another half second,
 * and only then listens for the tap that hands back to the reader. Banner ads are off until that
 * tap.
 */
#include "Classes/Scene/Effects/BlackScene.h"

namespace mirthvale {
namespace {

constexpr const char* kHalf = "BlackBg.jpg";
constexpr Seconds kClosingTime = 0.5;

}  // namespace

bool BlackScene::init() {
  platform().removeBannerAds();
  topHalf = addPicture(this, kHalf, kTopCentre, 5);
  // Anchored by its lower edge to the window's top, it starts just out of view; the other half
  // mirrors it.
  topHalf->setAnchor(kBottomCentre);
  bottomHalf = addPicture(this, kHalf, kBottomCentre, 5);
  bottomHalf->setAnchor(kTopCentre);
  scheduleOnce("startBlackScene", 0.5, [this] { startBlackScene(); });
  return true;
}

void BlackScene::startBlackScene() {
  for (Sprite* half : {topHalf, bottomHalf}) half->run({moveTo(kClosingTime, at(kCentre))});
  scheduleOnce("removeThisLayer", kClosingTime, [this] { removeThisLayer(); });
}

void BlackScene::removeThisLayer() {
  listen({.touchBegan = std::bind_front(&BlackScene::onTouchBegan, this)});
}

bool BlackScene::onTouchBegan(Vec2 /*point*/) {
  handBackToReader();
  platform().showBannerAds();
  return true;
}

}  // namespace mirthvale
