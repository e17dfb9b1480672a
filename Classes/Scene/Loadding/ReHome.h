#pragma once

#include "Classes/Scene/Common/YesNoPopup.h"

namespace mirthvale {

/// Asks whether to leave the story for the home screen. The progress is kept.
class ReHome : public YesNoPopup, public Creatable<ReHome> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback(Button* button) override { pressToLeave(button, &ReHome::sureCallback11); }
  void sureCallback11() override;
  void noCallback11() override;
};

}  // namespace mirthvale
