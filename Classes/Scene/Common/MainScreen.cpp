/*
 * Toggles the exit popup with the back key, keeping the sub-touch flag in step with it.
 */
#include "Classes/Scene/Common/MainScreen.h"

#include "Classes/Scene/Common/ClosePopup.h"

namespace mirthvale {
namespace {
constexpr int kExitPopupTag = 200;
}  // namespace

void MainScreen::listenForBackKey(bool Globals::*isPopupUp) {
  // The member pointer is read at each key release, so the global's current value counts.
  listen({.keyReleased = [this, isPopupUp](Key key) {
    if (!(globals().*isPopupUp)) onKeyReleased(key);
    return false;
  }});
}

void MainScreen::onKeyReleased(Key key) {
  log("KeyCode", static_cast<int>(key));
  if (key != Key::Back) return;
  // The tagged child itself is the state, so a popup that has removed itself through its No button
  // is simply opened anew.
  childByTag(kExitPopupTag) ? hintCloseLayer() : showCloseLayer();
}

void MainScreen::showCloseLayer() {
  log("showCloseLayer");
  flags().setSubTouchSign(true);
  addChild(ClosePopup::createLayer(), 100)->setTag(kExitPopupTag);
}

void MainScreen::hintCloseLayer() {
  log("hintCloseLayer");
  flags().setSubTouchSign(false);
  removeChildByTag(kExitPopupTag);
}

}  // namespace mirthvale
