/*
 * Shows a poster with a button to the bookshelf page and a close cross. Yes opens the page and
 * then closes just as the cross does, so the touch flag raised in init is lowered on either path.
 */
#include "Classes/Scene/Ending/PromotionLayer.h"

#include "Classes/Scene/Ending/EndReset.h"
#include "Classes/Scene/Ending/InterfaceAndroidForRateUs.h"

namespace mirthvale {

bool PromotionLayer::init() {
  flags().setSubTouchSign(true);
  addPanel("promotion_img.png", {0.5f, 0.515f});
  backdrop->setScale(ByLayout<float>{.phone = 1, .tablet = 2.2f});
  pop(panel);
  addButton("getit_btn.png", {0.5f, 0.066f}, &PromotionLayer::sureCallback);
  addButton("promotion_close.png", {0.99f, 0.99f}, &PromotionLayer::closePupopLayer);
  return true;
}

void PromotionLayer::sureCallback11() {
  platform().storefront_yes();
  InterfaceAndroidForRateUs::GetInstance()->openBookshelfRateURl();
  closePupopLayer11();
}

void PromotionLayer::closePupopLayer11() {
  flags().setSubTouchSign(false);
  // RateUsLayer sets `endMoreGame` at an ending, and closing then resets the story and goes home.
  globals().endMoreGame ? endReset() : removeAllChildren();
}

}  // namespace mirthvale
