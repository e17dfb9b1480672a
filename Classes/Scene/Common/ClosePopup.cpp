/*
 * Asks whether to quit the app. ClosePopup creates a PopupForSmall, fills in its texts, lays a
 * menu of its own over the panel and then adds the whole to itself. Yes ends the director, while
 * No and the cross take the popup away.
 */
#include "Classes/Scene/Common/ClosePopup.h"

namespace mirthvale {
namespace {

constexpr Fraction kPanelAt{0.5f, 0.56f};
constexpr ByLayout<Fraction> kTitleAt{.phone = {0.5f, 0.92f}, .tablet = {0.5f, 0.91f}};

}  // namespace

bool PopupForSmall::init() {
  addPanel(kSmallPanel, kPanelAt);
  pop(panel);
  titleLabel = addTitle("title", 0.8f, kTitleAt);
  contentLabel = addContent("content", 0.9f, {0.5f, 0.55f});
  return true;
}

void PopupForSmall::moveBackdropTo(Fraction place) {
  // Uses the backdrop's old position to keep the panel's offset from it, so the backdrop must move
  // second; moved first, the difference would be zero and the panel would stay behind.
  panel->setPosition(panel->position() + at(place) - backdrop->position());
  backdrop->setPosition(at(place));
}

bool ClosePopup::init() {
  playPopupOpen();
  PopupForSmall* popup = PopupForSmall::create();
  popup->setTitle(sentence("Exit"));
  popup->setContent(sentence("Are you sure to exit this app ?"));

  Menu* menu = addMenu(popup, 100);
  menu->setAnchor(kCentre);
  menu->setPosition(at(kCentre));
  // `from` is a window point and `ofPanel` a share of the panel: on a panel 600 wide, 0.23 puts
  // the button 138 to the right.
  const auto add = [&](const char* picture, Vec2 from, Fraction ofPanel, auto handler) {
    addButton(menu, picture, {}, std::bind_front(handler, this))
        ->setPosition(from + popup->getBgSize().at(ofPanel));
  };
  add("yes_btn.png", popup->getOKbuttonPot(), {0.23f, 0}, &ClosePopup::okCallback);
  add("no_btn.png", popup->getOKbuttonPot(), {-0.23f, 0}, &ClosePopup::noCallback);
  add("story_close.png", at(kPanelAt), {0.425f, 0.44f}, &ClosePopup::noCallback);
  pop(menu);

  addChild(popup->getThisLayer());
  return true;
}

void ClosePopup::okCallback(Button* /*button*/) {
  playClick();
  director().end();
}

void ClosePopup::noCallback(Button* /*button*/) {
  playClick();
  // Clears the flag that MainScreen set on opening the popup.
  flags().setSubTouchSign(false);
  removeFromParent();
}

}  // namespace mirthvale
