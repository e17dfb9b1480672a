#pragma once

#include <string>

#include "Classes/Namespace.h"
#include "engine/ui/EditField.h"

namespace mirthvale {

/// A field for a short name, which moves so that its text stays centred on a line. It starts with
/// the default name, and empties when it is tapped.
class NameField : public EditField {
 public:
  /// `line` is the size of the picture that the name is written on; `middle` is the point of the
  /// field's parent on which the name is centred.
  NameField(std::string defaultName, Size line, Vec2 middle);

  /// Whether it holds nothing but spaces.
  [[nodiscard]] bool isBlank() const { return text().find_first_not_of(' ') == std::string::npos; }
  /// Centres the field for the default name.
  void initNamePot() { centreFor(defaultName); }

 private:
  [[nodiscard]] bool accepts(char32_t character) const override;
  void editingBegan() override;
  void editingEnded() override;
  void textChanged(const std::string& text) override;
  /// At the field's font size.
  void centreFor(const std::string& text);
  void centreOn(float textWidth);

  std::string defaultName;
  Vec2 middle;
};

}  // namespace mirthvale
