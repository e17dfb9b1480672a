#pragma once

#include "Classes/Scene/Common/YesNoPopup.h"

namespace mirthvale {

/// Asks whether to write to us, and on yes has the host open an e-mail.
class FeedbackPopup : public YesNoPopup, public Creatable<FeedbackPopup> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback11() override;
  void noCallback11() override;
  void closePupopLayer(Button* button) override;
  void close();
};

}  // namespace mirthvale
