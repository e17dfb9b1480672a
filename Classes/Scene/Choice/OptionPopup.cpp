/*
 * Builds a panel with a button for each option and reports the choice to the derived class in two
 * steps, at the press and after the panel is removed. A button's tag is the look's first tag plus
 * the option's index, which leads from the press back to the option.
 */
#include "Classes/Scene/Choice/OptionPopup.h"

#include <cmath>

namespace mirthvale {

OptionPopup::OptionPopup(const Look& look, const Record& record)
    : look(look), title(record["Title"]), options(processingProData(record)) {}

std::vector<Option> OptionPopup::processingProData(const Record& record) {
  return parseOptionList(record["Options"]);
}

bool OptionPopup::init() {
  if (options.empty()) return false;
  createTestBg();
  settingPro();
  return true;
}

void OptionPopup::createTestBg() {
  openPanel("popup.png", look.panelAt);
  panel->setTag(501);
  titleLabel = addText(panel, "title", look.title, {0.5f, look.titleTop});
  titleLabel->setAnchor(kTopCentre);

  for (int i = 0; i < std::ssize(options); ++i) {
    // A first top of 0.6 and a spacing of 0.24 put three buttons at 0.6, 0.36 and 0.12.
    const float top = look.firstTop - look.spacing * static_cast<float>(i);
    Button* button = addButton(look.buttonPicture, {0.5f, top}, &OptionPopup::isChoose);
    button->setAnchor(kTopCentre);
    button->setTag(look.firstTag + i);
    contents.push_back(
        addText(button, "content", {look.optionSize, kWhite}, {0.5f, look.optionHeight}, 3));
    contents.back()->setMaxLineWidth(std::floor(panel->width()));
  }
}

void OptionPopup::settingPro() {
  setTitle(title);
  for (std::size_t i = 0; i < options.size(); ++i) setContent(i, options[i].text);
}

void OptionPopup::setContent(std::size_t index, const std::string& text) {
  // Setting the fourth text on a popup with two options does nothing.
  if (index < contents.size()) contents[index]->setText(text);
}

void OptionPopup::isChoose(Button* button) {
  if (!press(button, &OptionPopup::removePopuBg)) return;
  // Kept in a field because removePopuBg gets no button; with a first tag of 896, tag 898 means
  // index 2.
  chosenTag = button->tag();
  optionPressed();
}

void OptionPopup::removePopuBg() {
  panel->removeFromParent();
  willDisPlayPro(options.at(chosenTag - look.firstTag));
}

}  // namespace mirthvale
