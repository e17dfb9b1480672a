#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// Asks for a rating at an ending. Whatever the answer, the promotion follows.
class RateUsLayer : public PopupLayer, public Creatable<RateUsLayer> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback(Button* button) { press(button, &RateUsLayer::sureCallback11); }
  void sureCallback11();
  void noCallback(Button* button) { press(button, &RateUsLayer::noCallback11); }
  void noCallback11();
  void closePupopLayer(Button* button);
  void closePupopLayer11();
  /// The promotion takes this popup's place.
  void disPlayPromotionLayer();
};

}  // namespace mirthvale
