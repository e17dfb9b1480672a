/*
 * Builds a text field from two labels and a box that serves as the caret. Whether it is being
 * edited is not stored but asked of the input, which knows the keyboard's owner. Typed characters
 * and deletions pass through edit, which changes the text before it sends the notice.
 */
#include "engine/ui/EditField.h"

#include "engine/Engine.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Shapes.h"
#include "engine/io/Utf8.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr Seconds kCaretBlink = 0.5;

}  // namespace

EditField::EditField(Size size, float fontSize, Color ink)
    : text_(addChild(make<Label>("", fontSize))),
      placeholder_(addChild(make<Label>("", fontSize))),
      caret_(addChild(make<ColorBox>(Size{kCaretWidth, fontSize}, ink))) {
  setSize(size);
  setAnchor(kCentre);
  for (const auto& part : children()) {
    part->setColor(ink);
    part->setAnchor(kLeftCentre);
    part->setPosition(at(kLeftCentre));
  }
  caret_->setVisible(false);

  listen({.touchBegan = [this](Vec2 point) {
    // A hidden field counts as missed, so a touch then closes its keyboard too.
    const bool isHit = isShown() && covers(point);
    isHit ? openKeyboard() : closeKeyboard();
    return isHit;
  }});
}

const std::string& EditField::text() const { return text_->text(); }

void EditField::setText(const std::string& text) {
  text_->setText(text);
  placeholder_->setVisible(text.empty());
  caret_->setPosition({text_->width() + kCaretWidth, height() / 2});
}

const std::string& EditField::placeholder() const { return placeholder_->text(); }
void EditField::setPlaceholder(const std::string& text) { placeholder_->setText(text); }
void EditField::setPlaceholderSize(float fontSize) { placeholder_->setFontSize(fontSize); }
float EditField::placeholderWidth() const { return placeholder_->width(); }

bool EditField::isEditing() const { return director().input().keyboardOwner() == this; }

void EditField::openKeyboard() {
  if (isEditing()) return;
  // The other field must close while it still owns the keyboard; afterwards closeKeyboard would
  // return at once, and its blinking and editingEnded would be left undone.
  if (auto* other = dynamic_cast<EditField*>(director().input().keyboardOwner())) {
    other->closeKeyboard();
  }
  director().input().giveKeyboardTo(this);
  caret_->setVisible(true);
  schedule("blink", {kCaretBlink, kCaretBlink},
           [this] { caret_->setVisible(isEditing() && !caret_->isVisible()); });
  editingBegan();
}

// The keyboard is given up before the notice, so isEditing is already false in editingEnded. A
// second call sends nothing.
void EditField::closeKeyboard() {
  if (!isEditing()) return;
  director().input().giveKeyboardTo(nullptr);
  unschedule("blink");
  caret_->setVisible(false);
  editingEnded();
}

void EditField::receiveCharacter(char32_t character) {
  // The limit counts decoded characters, not bytes: an "é" of two bytes uses up one.
  const std::u32string characters = decodeUtf8(text());
  if (characters.size() < maxLength_ && accepts(character)) edit(characters + character);
}

void EditField::receiveKey(Key key) {
  if (key == Key::Backspace) {
    const std::u32string characters = decodeUtf8(text());
    // Removes a whole character, never part of its bytes. On an empty text nothing changes and no
    // notice is sent.
    if (!characters.empty()) edit(characters.substr(0, characters.size() - 1));
    return;
  }
  // The notice comes while the field is still being edited; closing the keyboard in it does no
  // harm.
  if (key == Key::Return) returnPressed();
  closeKeyboard();
}

void EditField::edit(const std::u32string& characters) {
  const std::string edited = encodeUtf8(characters);
  setText(edited);
  textChanged(edited);
}

}  // namespace engine
