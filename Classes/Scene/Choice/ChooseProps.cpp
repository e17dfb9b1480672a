/*
 * Offers props, stores the letter of the chosen one and shows its picture. One timer places the
 * picture, and a second starts listening for the tap that returns to the reader.
 */
#include "Classes/Scene/Choice/ChooseProps.h"

#include <algorithm>

namespace mirthvale {
namespace {

constexpr OptionPopup::Look kLook{
    .panelAt = kCentre,
    .title = {.size = {.phone = 64, .tablet = 80}, .color = kWhite, .widthShare = 0.9f},
    .titleTop = {.phone = 0.94f, .tablet = 0.93f},
    .buttonPicture = "music_btn_1.png",
    .firstTag = 886,
    .firstTop = {.phone = 0.7f, .tablet = 0.705f},
    .spacing = {.phone = 0.22f, .tablet = 0.23f},
    .optionSize = {.phone = 50, .tablet = 80},
    .optionHeight = {0.62f},
};

}  // namespace

ChooseProps::ChooseProps(const Records& records)
    : OptionPopup(kLook, records.empty() ? Record{} : records.front()) {}

void ChooseProps::willDisPlayPro(const Option& chosen) {
  chosenPic = chosen.file;
  progress().setFaceChoice(chosen.letter);
  scheduleOnce("disPlayPro", 0, [this] { disPlayPro(); });
}

void ChooseProps::disPlayPro() {
  Sprite* prop = addAt(this, make<Sprite>(FielManagementPathProps(chosenPic)), kCentre, 10);
  const Vec2 room = at({2.0f / 3, 2.0f / 3});
  // Width alone decides whether to scale, and zero is excluded before the division. With room for
  // 600 by 900, a picture of 300 by 600 grows by the smaller of 2 and 1.5, so it fits both ways.
  if (prop->width() > 0 && prop->width() < room.x) {
    prop->setScale(std::min(room.x / prop->width(), room.y / prop->height()));
  }
  pop(prop);
  scheduleOnce("addOnTouchBegan", 0.2, [this] { addOnTouchBegan(); });
}

void ChooseProps::addOnTouchBegan() {
  listen({.touchBegan = std::bind_front(&ChooseProps::onTouchBegan, this)});
}

bool ChooseProps::onTouchBegan(Vec2 /*point*/) {
  handBackToReader();
  return true;
}

}  // namespace mirthvale
