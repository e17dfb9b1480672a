#include "Classes/Scene/Naming/NameField.h"

#include "Classes/Scene/Common/Widgets.h"
#include "Classes/StorageCenter.h"
#include "Classes/Text.h"
#include "engine/io/Log.h"
#include "engine/io/Store.h"

namespace mirthvale {
namespace {

constexpr ByLayout<float> kFontSize{.phone = 48, .tablet = 80};
constexpr std::size_t kLongestName = 7;

/// Whether `text` is a single emoji or pictograph.
bool isLoneSymbol(std::string_view text) {
  if (text.size() == 3) return text.starts_with("\xE2\x98") || text.starts_with("\xE2\x9A");
  return text.size() == 4 && (text.starts_with("\xE3\x80") || text.starts_with("\xF0\x9F"));
}

}  // namespace

NameField::NameField(std::string defaultName, Size line, Vec2 middle)
    : EditField({line.width, line.height + 100}, kFontSize, kInk),
      defaultName(std::move(defaultName)),
      middle(middle) {
  setMaxLength(kLongestName);
  setText(this->defaultName);
}

// These four would turn each line that holds the name into a choice or a conditional row.
bool NameField::accepts(char32_t character) const {
  return std::u32string_view(U"[]{}").find(character) == std::u32string_view::npos;
}

void NameField::editingBegan() {
  setPlaceholder("");
  setText("");
  store().setFlag(kNameEditedKey, true);
  centreFor("");
}

void NameField::editingEnded() {
  if (!text().empty()) return;
  setPlaceholder(defaultName);
  // The placeholder may be drawn at a size of its own.
  centreOn(placeholderWidth());
}

void NameField::textChanged(const std::string& text) {
  if (isLoneSymbol(text)) {
    log("禁止输入emoji表情");
    setText("");
  }
  if (const std::size_t lineBreak = text.find('\n'); lineBreak != std::string::npos) {
    setText(text.substr(0, lineBreak));
    closeKeyboard();
    if (lineBreak == 0) return;
  }
  if (!this->text().empty()) return centreFor(this->text());
  log("初始化设置");
  initNamePot();
}

void NameField::centreFor(const std::string& text) { centreOn(Label(text, kFontSize).width()); }

void NameField::centreOn(float textWidth) {
  setPosition({middle.x + (width() - textWidth) / 2, middle.y});
}

}  // namespace mirthvale
