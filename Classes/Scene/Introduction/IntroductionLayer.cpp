/*
 * Runs the introduction as a chain of timed steps, each of which schedules the next. Picture and
 * card start outside the window and slide in; a tap then shrinks the card away, the picture moves
 * to the middle, and a second tap hands back to the reader. The steps share the two sprites, and
 * the card is gone after infoPopupRemove11, so their order must stay.
 */
#include "Classes/Scene/Introduction/IntroductionLayer.h"

#include "Classes/Scene/Common/DialogueBox.h"

namespace mirthvale {
namespace {

constexpr ByLayout<float> kCharacterScale{.phone = 1.12f, .tablet = 1.6f};
/// Of the card's top edge, as a share of the window's height.
constexpr float kCardTop = 0.7f;

constexpr Seconds kSlideTime = 0.3;
constexpr Seconds kReadingTime = 3.5;
constexpr Seconds kShrinkTime = 0.2;

}  // namespace

bool IntroductionLayer::init() {
  if (record.empty()) return false;
  logDeviceKind();
  bannerOffset = extraStripHeight();

  characterPic = addChild(make<Sprite>(commonPicture("character/" + record["Character_Pic"])), 2);
  characterPic->setAnchor(kBottomCentre);
  characterPic->setScale(kCharacterScale);
  // Half a window's width left of the edge, from where it slides in.
  characterPic->setPosition(onDialogueBox(-0.5f));

  infoCard = addChild(make<Sprite>(FielManagementPath(record["Info"])), 3);
  infoCard->setAnchor(kUpperLeft);
  // Anchored by its upper left corner at the right edge, so the whole card starts out of view.
  infoCard->setPosition(at({1, kCardTop}) + Vec2{0, bannerOffset});

  scheduleOnce("displayIntroductionLayer", 0.2, [this] { displayIntroductionLayer(); });
  return true;
}

Vec2 IntroductionLayer::onDialogueBox(float across) const {
  return {across * width(),
          globals().dialogueBgHeight + static_cast<float>(platform().getBannerHeight())};
}

void IntroductionLayer::displayIntroductionLayer() {
  // The card started with bannerOffset added on both layouts. A phone keeps that height, while on
  // a tablet the card comes down to kCardTop as it slides.
  const ByLayout<float> cardLift{.phone = bannerOffset, .tablet = 0};
  characterPic->run({moveTo(kSlideTime, onDialogueBox(0.32f))});
  infoCard->run({moveTo(kSlideTime, at({0.5f, kCardTop}) + Vec2{0, cardLift})});
  // Counted from the start of the slide, so the card stands still for 3.5 - 0.3 = 3.2 seconds
  // before a tap counts.
  scheduleOnce("gotoNext", kReadingTime, [this] { gotoNext(); });
}

void IntroductionLayer::gotoNext() {
  listen({.touchBegan = [this](Vec2 /*point*/) {
    infoPopupRemove();
    // Only one tap may start the removal: a second run of infoPopupRemove11 would find infoCard
    // null.
    removeListeners();
    return false;
  }});
}

void IntroductionLayer::infoPopupRemove() {
  playPopupClose();
  infoCard->run({scaleBy(kShrinkTime, 0.1f)});
  scheduleOnce("infoPopupRemove11", kShrinkTime, [this] { infoPopupRemove11(); });
}

void IntroductionLayer::infoPopupRemove11() {
  std::exchange(infoCard, nullptr)->removeFromParent();
  scheduleOnce("runMoveCharaterPic", 0.01, [this] { runMoveCharaterPic(); });
}

void IntroductionLayer::runMoveCharaterPic() {
  characterPic->run({moveTo(0.5, onDialogueBox(0.5f))});
  // The move takes 0.5 of these 1.5 seconds, which leaves a second in which taps do nothing.
  scheduleOnce("addOntouchIntroductionLayer", 1.5, [this] { addOntouchIntroductionLayer(); });
}

void IntroductionLayer::addOntouchIntroductionLayer() {
  listen({.touchBegan = std::bind_front(&IntroductionLayer::onTouchBegan, this)});
}

bool IntroductionLayer::onTouchBegan(Vec2 /*point*/) {
  handBackToReader();
  return true;
}

}  // namespace mirthvale
