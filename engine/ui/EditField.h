#pragma once

#include <string>

#include "engine/scene/Input.h"

namespace engine {

class Label;

/// One line of text in the system font, from the field's left edge; anchored at its centre. A tap
/// on it takes the keyboard; the return key, the back key and a tap elsewhere give it up. It draws
/// no frame, and keeps nothing of what is typed but its text.
class EditField : public TextReceiver {
 public:
  EditField(Size size, float fontSize, Color ink);

  [[nodiscard]] const std::string& text() const;
  /// Sends no notice.
  void setText(const std::string& text);
  /// Shown while the text is empty.
  [[nodiscard]] const std::string& placeholder() const;
  void setPlaceholder(const std::string& text);
  void setPlaceholderSize(float fontSize);
  /// As it is drawn, at its own size.
  [[nodiscard]] float placeholderWidth() const;
  /// In characters.
  void setMaxLength(std::size_t length) { maxLength_ = length; }

  [[nodiscard]] bool isEditing() const;
  void closeKeyboard();

  void receiveCharacter(char32_t character) override;
  void receiveKey(Key key) override;

 protected:
  [[nodiscard]] virtual bool accepts(char32_t /*character*/) const { return true; }
  virtual void editingBegan() {}
  virtual void editingEnded() {}
  virtual void textChanged(const std::string& /*text*/) {}
  virtual void returnPressed() {}

 private:
  void openKeyboard();
  void edit(const std::u32string& characters);

  Label* text_;
  Label* placeholder_;
  Node* caret_;
  std::size_t maxLength_ = std::string::npos;
};

}  // namespace engine
