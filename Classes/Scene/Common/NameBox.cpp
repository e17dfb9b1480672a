/*
 * Shows the speaker's name on a tab that widens for long names.
 */
#include "Classes/Scene/Common/NameBox.h"

namespace mirthvale {
namespace {
constexpr ByLayout<float> kNameSize{.phone = 40, .tablet = 80};
}  // namespace

NameBox::NameBox(const Node& dialogueBox, const Look& look)
    : Sprite(interfacePicture("story_name_box.png")),
      label(addText(this, " ", {kNameSize, look.ink}, kCentre)),
      stretches(look.stretches) {
  setAnchor(kLowerLeft);
  // With a box 200 high, a tab 60 high and an overlap of 0.5, the tab's lower edge stands at 170.
  setPosition({0, dialogueBox.height() - look.overlap * height()});
  setVisible(false);
}

void NameBox::show(const std::string& name) {
  stretchFor(name);
  label->setText(name);
  setVisible(true);
}

void NameBox::hide() {
  stretchFor("");
  label->setText(" ");
  setVisible(false);
}

void NameBox::stretchFor(const std::string& name) {
  NameStretch stretch{0, 1, 1};
  for (const NameStretch& candidate : stretches) {
    // The last match wins, hence the rising order. Length counts bytes, not letters: 30 bytes pick
    // 1.9 for the box and 0.526 for the label, whose product is about 1, so the letters keep their
    // width.
    if (name.size() >= candidate.bytes) stretch = candidate;
  }
  setScaleX(stretch.box);
  label->setScaleX(stretch.label);
}

}  // namespace mirthvale
