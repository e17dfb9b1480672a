/*
 * Builds the question label, name field and OK button of a naming popup, and turns an OK press
 * into a later call of `confirm`, with the typed name or, for a blank field, the default one.
 */
#include "Classes/Scene/Naming/NamingPopup.h"

namespace mirthvale {

Label* NamingPopup::addQuestion(const std::string& text, float heightShare, Fraction place) {
  Label* label = addText(panel, text, {.size = {.phone = 72, .tablet = 100}}, place);
  label->setDimensions({0.8f * panel->width(), heightShare * panel->height()});
  return label;
}

void NamingPopup::addNameField(const std::string& name, const Node& line, Fraction place) {
  defaultName = name;
  nameBox = panel->addChild(make<NameField>(name, line.size(), panel->at(place) + Vec2{0, 10}));
  initNamePot();
  addButton("ok_btn.png", {0.5f, 0.2f}, &NamingPopup::OkCAllBack);
}

void NamingPopup::OkCAllBack(Button* button) {
  const bool isBlank = nameBox->isBlank();
  // When `press` returns false, `typedName` keeps its earlier text and `okPressed` is not called.
  if (!press(button, isBlank ? &NamingPopup::OkCAllBack22 : &NamingPopup::OkCAllBack11, 0.25)) {
    return;
  }
  // Taken now: a stray tap on the field during the wait would empty it.
  typedName = nameBox->text();
  if (isBlank) log("用户未输入");
  okPressed();
}

}  // namespace mirthvale
