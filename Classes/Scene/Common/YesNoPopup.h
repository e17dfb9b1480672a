#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// A popup with yes, no and a close cross under a message. The screens below have their touches
/// back from the press on, and the button's step follows.
class YesNoPopup : public PopupLayer {
 protected:
  void addAnswers(Fraction closeCrossAt = kCloseCrossAt);

  virtual void sureCallback11() = 0;
  virtual void noCallback11() = 0;
  virtual void closePupopLayer11() { noCallback11(); }

  virtual void sureCallback(Button* button) {
    pressAndRelease(button, &YesNoPopup::sureCallback11);
  }
  void noCallback(Button* button) { pressAndRelease(button, &YesNoPopup::noCallback11); }
  virtual void closePupopLayer(Button* button) {
    pressAndRelease(button, &YesNoPopup::closePupopLayer11);
  }
};

inline void YesNoPopup::addAnswers(Fraction closeCrossAt) {
  addButton("yes_btn.png", {0.72f, 0.2f}, &YesNoPopup::sureCallback);
  addButton("no_btn.png", {0.28f, 0.2f}, &YesNoPopup::noCallback);
  addButton("story_close.png", closeCrossAt, &YesNoPopup::closePupopLayer);
}

}  // namespace mirthvale
