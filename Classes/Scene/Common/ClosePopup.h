#pragma once

#include "Classes/Scene/Common/TitledPopup.h"

namespace mirthvale {

/// A panel with a title and a content, around which its user places buttons. It makes no sound.
class PopupForSmall : public TitledPopup, public Creatable<PopupForSmall> {
 public:
  [[nodiscard]] bool init() override;

  [[nodiscard]] Layer* getThisLayer() { return this; }
  [[nodiscard]] Size getBgSize() const { return panel->size(); }
  /// Where the buttons are centred, in the window.
  [[nodiscard]] Vec2 getOKbuttonPot() const { return at({0.5f, 0.38f}); }

  // These two move the backdrop and the panel into the window and out above it.
  void showPopup() { moveBackdropTo(kCentre); }
  void closePopup() { moveBackdropTo({0.5f, 3}); }
  void okCallback(Button* /*button*/) { closePopup(); }

 private:
  void moveBackdropTo(Fraction place);
};

/// Asks whether to leave the game. Its buttons act at once.
class ClosePopup : public Screen, public Creatable<ClosePopup> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void okCallback(Button* button);
  void noCallback(Button* button);
};

}  // namespace mirthvale
