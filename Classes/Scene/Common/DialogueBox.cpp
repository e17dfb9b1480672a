/*
 * Builds the dialogue box on top of the host's banner, and offers helpers that test touches
 * against its band, fill the space below it and measure the banner.
 */
#include "Classes/Scene/Common/DialogueBox.h"

#include "Classes/AndroidThirdPartyManager.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace mirthvale {

DialogueBox::DialogueBox() : Sprite(interfacePicture("input_box.png")) {
  // The position is the box's centre, so half its height is added to rest its lower edge on the
  // banner.
  setPosition({director().windowSize().width / 2,
               height() / 2 + static_cast<float>(platform().getBannerHeight())});
  addPicture(this, "duihuakuang.png", kLowerLeft)->setAnchor(kLowerLeft);
}

Sprite* DialogueBox::addTapHint(Fraction place) {
  return addPicture(this, "story_dianji.png", place, 102);
}

bool isInBand(const Node& box, Vec2 point) {
  return point.x > 0 && point.x < director().windowSize().width &&
         point.y > box.position().y - box.height() / 2 &&
         point.y < box.position().y + box.height() / 2;
}

void fillBelow(Node* box) {
  Sprite* filler = addPicture(box, "message_ads.png", kLowerLeft, 11);
  filler->setAnchor(kUpperLeft);
  if (filler->height() > 0) {
    // Stretches the filler from the box's lower edge to the window's bottom: a centre at 300, a
    // height of 200 and a picture 50 tall give (300 - 100) / 50 = 4. The box must have its final
    // position by then.
    filler->setScaleY((box->position().y - box->height() / 2) / filler->height());
  }
}

float extraStripHeight() {
  constexpr int kPhoneStrip = 100;
  constexpr int kTabletStrip = 153;
  const int usualStrip = platform().getDevType() ? kTabletStrip : kPhoneStrip;
  // Negative when the banner is lower than usual: 80 on a phone gives -20.
  return static_cast<float>(platform().getBannerHeight() - usualStrip);
}

void logDeviceKind() {
  log("ANDROID....PHONE");
  if (platform().getDevType()) log("ANDROID....PAD");
}

}  // namespace mirthvale
