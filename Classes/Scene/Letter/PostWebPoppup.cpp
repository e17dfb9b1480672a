/*
 * Shows one message with a single button; a press ends in sureCallback11, which dismisses the
 * popup and then runs onClosed to tell its owner.
 */
#include "Classes/Scene/Letter/PostWebPoppup.h"

namespace mirthvale {

bool PostWebPoppup::init() {
  playPopupOpen();
  addPanel(kLetterPanel, kLetterPanelAt);
  addButton("ok_btn.png", kLetterOkAt, &PostWebPoppup::sureCallback);
  addContent("The bus is arriving. Maybe I'll finish it later.", 0.95f, kMessageAt);
  return true;
}

void PostWebPoppup::sureCallback(Button* button) {
  pressAndRelease(button, &PostWebPoppup::sureCallback11, 0.2);
}

void PostWebPoppup::sureCallback11() {
  dismiss();
  onClosed();
}

}  // namespace mirthvale
