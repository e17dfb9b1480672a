#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

// The letter's two popups share their panel and their button.
inline constexpr const char* kLetterPanel = "popup1.png";
inline constexpr Fraction kLetterPanelAt{0.5f, 0.56f};
inline constexpr Fraction kLetterOkAt{0.5f, 0.2f};

/// The popup that breaks off the letter once its blanks are filled.
class PostWebPoppup : public PopupLayer, public Creatable<PostWebPoppup> {
 public:
  /// `onClosed` runs when the popup has gone.
  explicit PostWebPoppup(Step onClosed) : onClosed(std::move(onClosed)) {}

  [[nodiscard]] bool init() override;

 private:
  void sureCallback(Button* button);
  void sureCallback11();

  Step onClosed;
};

}  // namespace mirthvale
