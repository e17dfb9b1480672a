/*
 * Supplies what popups share: a backdrop with a panel above it, texts and buttons hung on that
 * panel, and one path for presses. The panel must be added before any text or the default menu,
 * since these become its children. An accepted press marks the popup busy, and its work follows
 * from a timer.
 */
#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {
namespace {

constexpr ByLayout<float> kTitleSize{.phone = 73, .tablet = 103};
constexpr ByLayout<float> kContentLineHeight{.phone = 75, .tablet = 95};

}  // namespace

void PopupLayer::openPanel(const std::string& picture, Fraction place) {
  playPopupOpen();
  addPanel(picture, place);
  pop(panel);
}

void PopupLayer::addPanel(const std::string& picture, Fraction place) {
  backdrop = addBackdrop(this, 9);
  panel = addPicture(this, picture, place, 10);
}

Label* PopupLayer::addTitle(const std::string& text, float widthShare, Fraction place) {
  return addText(panel, text, {kTitleSize, kWhite, widthShare}, place, 10);
}

Label* PopupLayer::addContent(const std::string& text, float widthShare, Fraction place,
                              ByLayout<float> fontSize) {
  return addText(panel, text, {fontSize, kInk, widthShare, kContentLineHeight}, place, 10);
}

Menu* PopupLayer::buttonMenu() {
  if (!menu) menu = addMenu(panel, 3);
  return menu;
}

bool PopupLayer::beginPress(Button* button, Step work, Seconds wait) {
  // Tests and sets the flag in one step, so a second tap during the wait cannot schedule the work
  // twice. Nothing in this class clears it again.
  if (std::exchange(busy, true)) return false;
  pop(button);
  playClick();
  // A timer, since a scene that frees its memory meanwhile stops every action.
  scheduleOnce("press", wait, std::move(work));
  return true;
}

void PopupLayer::dismiss() {
  removeFromParent();
  playPopupClose();
}

}  // namespace mirthvale
