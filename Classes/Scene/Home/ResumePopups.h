#pragma once

#include "Classes/Scene/Common/YesNoPopup.h"

/// The two answers to the home screen's Resume.
namespace mirthvale {

/// With a story in progress: its yes goes on reading.
class WelcomePopup : public YesNoPopup, public Creatable<WelcomePopup> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback11() override;
  void noCallback11() override;
};

/// Without one: it says so.
class ResPopup : public PopupLayer, public Creatable<ResPopup> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback(Button* button) { pressAndRelease(button, &ResPopup::sureCallback11); }
  void sureCallback11();
  void closePupopLayer(Button* button) { pressAndRelease(button, &ResPopup::closePupopLayer11); }
  void closePupopLayer11() { sureCallback11(); }
};

}  // namespace mirthvale
