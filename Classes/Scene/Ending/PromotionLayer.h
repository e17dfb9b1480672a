#pragma once

#include "Classes/Scene/Common/PopupLayer.h"

namespace mirthvale {

/// A poster for our other stories, and the last thing seen of this one. It opens and closes
/// without a sound.
class PromotionLayer : public PopupLayer, public Creatable<PromotionLayer> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void sureCallback(Button* button) { press(button, &PromotionLayer::sureCallback11); }
  void sureCallback11();
  void closePupopLayer(Button* button) { press(button, &PromotionLayer::closePupopLayer11); }
  void closePupopLayer11();
};

}  // namespace mirthvale
