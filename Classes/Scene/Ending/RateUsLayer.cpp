/*
 * Asks for a rating at an ending and then puts the promotion in its own place, whichever button
 * was pressed. No and the close cross lead straight to the swap, while yes first opens the store
 * page and waits half a second. Yes and no are reported to the platform at four points of the
 * story; the cross is not.
 */
#include "Classes/Scene/Ending/RateUsLayer.h"

#include "Classes/Scene/Ending/InterfaceAndroidForRateUs.h"
#include "Classes/Scene/Ending/PromotionLayer.h"

namespace mirthvale {
namespace {

/// Only answers given at these points of the story are reported.
void report(void (AndroidThirdPartyManager::*answer)(const Texts&) const) {
  const std::string& context = progress().getFireBaseRateUs();
  // At "ch3" the platform gets "chapter_id,ch3"; with a context outside these four nothing is
  // sent.
  if (context == "ch3" || context == "ch7" || context == "ea" || context == "eb") {
    (platform().*answer)({"chapter_id," + context});
  }
}

}  // namespace

bool RateUsLayer::init() {
  globals().openMenuPop = true;
  // Makes the closing of the promotion run endReset.
  globals().endMoreGame = true;
  globals().isEndding = false;
  flags().FeatureRuning();

  openPanel(kSmallPanel, {0.5f, 0.56f});
  addButton("yes_btn.png", {0.72f, 0.15f}, &RateUsLayer::sureCallback);
  addButton("no_btn.png", {0.28f, 0.15f}, &RateUsLayer::noCallback);
  addButton("story_close.png", kCloseCrossAt, &RateUsLayer::closePupopLayer);
  addTitle("Rate Us", 0.8f, {0.5f, 0.91f});
  addContent("Do you want to see more stories? Support us by leaving a review!", 0.95f,
             {0.5f, 0.55f}, {.phone = 48, .tablet = 66});
  return true;
}

void RateUsLayer::sureCallback11() {
  report(&AndroidThirdPartyManager::popup_rate_us_yes);
  progress().setClickRateUsYesInEndStatus(true);
  InterfaceAndroidForRateUs::GetInstance()->openRateURl();
  // Hidden and not yet removed, since the step scheduled below still needs this layer and its
  // parent.
  setVisible(false);
  playPopupClose();
  flags().FeatureNotRuning();
  flags().setSubTouchSign(false);
  scheduleOnce("disPlayPromotionLayer", 0.5, [this] { disPlayPromotionLayer(); });
}

void RateUsLayer::noCallback11() {
  report(&AndroidThirdPartyManager::popup_rate_us_no);
  closePupopLayer11();
}

void RateUsLayer::closePupopLayer(Button* button) {
  if (pressAndRelease(button, &RateUsLayer::closePupopLayer11)) flags().FeatureNotRuning();
}

void RateUsLayer::closePupopLayer11() {
  playPopupClose();
  disPlayPromotionLayer();
}

void RateUsLayer::disPlayPromotionLayer() {
  // Added before the removal, because afterwards this layer has no parent to add to.
  parent()->addChild(PromotionLayer::createLayer(), 20);
  removeFromParent();
}

}  // namespace mirthvale
