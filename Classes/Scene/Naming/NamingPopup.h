#pragma once

#include "Classes/Scene/Common/PopupLayer.h"
#include "Classes/Scene/Naming/NameField.h"

namespace mirthvale {

/// What the two naming popups share: a title, a name field and an OK button.
class NamingPopup : public PopupLayer {
 protected:
  static constexpr const char* kPanel = "name_popup.png";

  Label* addQuestion(const std::string& text, float heightShare, Fraction place);
  /// Adds the field, centred a little above `place` and as wide as `line`, and the OK button.
  void addNameField(const std::string& name, const Node& line, Fraction place);
  /// Centres the field for the default name.
  void initNamePot() { nameBox->initNamePot(); }

  /// The player has settled on `name`.
  virtual void confirm(const std::string& name) = 0;
  /// OK has been pressed, and `confirm` follows shortly.
  virtual void okPressed() {}

  NameField* nameBox = nullptr;

 private:
  void OkCAllBack(Button* button);
  void OkCAllBack11() { confirm(typedName); }
  void OkCAllBack22() { confirm(defaultName); }

  std::string defaultName;
  std::string typedName;
};

}  // namespace mirthvale
