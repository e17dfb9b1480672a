#pragma once

#include "Classes/Scene/Common/TitledPopup.h"

namespace mirthvale {

/// A yes/no question whose yes starts a new game.
class Popup : public TitledPopup, public Creatable<Popup> {
 public:
  /// Every kind gives the same popup.
  explicit Popup(int /*kind*/) {}
  [[nodiscard]] bool init() override;

  [[nodiscard]] Layer* getPupopLayer() { return this; }
  [[nodiscard]] Button* getYesButton() const { return yesButton; }
  [[nodiscard]] Button* getNoButton() const { return noButton; }
  /// Half the time of a pop.
  [[nodiscard]] static Seconds getActionTime() { return 0.1; }
  static void MenuRunAction(Button* button) { pop(button); }

 private:
  void okCallback(Button* button);
  void okCallback11();
  void noCallback(Button* button) { decline(button, &Popup::noCallback11); }
  void noCallback11() { dismiss(); }
  void closePupopLayer(Button* button) { decline(button, &Popup::closePupopLayer11); }
  void closePupopLayer11() { dismiss(); }
  void decline(Button* button, void (Popup::*step)());

  Button* yesButton = nullptr;
  Button* noButton = nullptr;
};

}  // namespace mirthvale
