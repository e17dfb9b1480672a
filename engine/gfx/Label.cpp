/*
 * Lays out a text in lines whenever something that affects their breaks or size changes, and draws
 * them from the top down. Layout works in the label's own units with the font's em measures; only
 * drawing looks at the screen's resolution. The y axis points up, so each line lowers the pen.
 */
#include "engine/gfx/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/Font.h"
#include "engine/io/Utf8.h"

namespace engine {

Label::Label(std::string text, float fontSize) : Label(std::move(text), kSystemFont, fontSize) {}

Label::Label(std::string text, const std::string& fontPath, float fontSize)
    : text_(std::move(text)) {
  setAnchor(kCentre);
  setFont(fontPath, fontSize);
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::setFont(const std::string& fontPath, float fontSize) {
  fontPath_ = fontPath;
  font_ = fonts().load(fontPath);
  fontSize_ = fontSize;
  layOut();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  layOut();
}

void Label::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  layOut();
}

void Label::setAlign(Align align, VerticalAlign verticalAlign) {
  change(align_, align);
  change(verticalAlign_, verticalAlign);
}

float Label::lineHeight() const {
  // The fallback is computed even when a height is set, hence the check for a font.
  return lineHeight_.value_or(font_ ? font_->lineSpacing() * fontSize_ : 0);
}

void Label::setLineHeight(float height) {
  lineHeight_ = height;
  layOut();
}

float Label::advance(char32_t character) const {
  // Needs a font. Without one, layout decodes no text, so there are no characters to ask about.
  return character < U' ' ? 0 : font_->advance(character) * fontSize_;
}

void Label::layOut() {
  // A fixed width takes precedence over the maximum line width, and only it allows cutting words.
  const bool hasWidth = dimensions_.width > 0;
  const WrapRule rule{hasWidth ? dimensions_.width : maxLineWidth_, hasWidth};
  lines_ = breakLines(font_ ? decodeUtf8(text_) : U"", rule,
                      [this](char32_t character) { return advance(character); });

  textSize_ = {0, static_cast<float>(lines_.size()) * lineHeight()};
  for (const TextLine& line : lines_) textSize_.width = std::max(textSize_.width, line.width);
  setSize({hasWidth ? dimensions_.width : textSize_.width,
           dimensions_.height > 0 ? dimensions_.height : textSize_.height});
  invalidate();
}

void Label::draw(Canvas& canvas, const Transform& toScreen) const {
  const bool isCentred = verticalAlign_ == VerticalAlign::Centre;
  // In a box 100 high, 40 of text starts at 70, which leaves 30 above and below.
  float top = isCentred ? (height() + textSize_.height) / 2 : height();
  for (const TextLine& line : lines_) {
    const Vec2 pen{align_ == Align::Centre ? (width() - line.width) / 2 : 0,
                   top - font_->baseline() * fontSize_};
    // A generous box, one em beyond each end and from one em below the baseline to two above, as
    // glyphs may reach past their advances.
    const Rect reach{pen.x - fontSize_, pen.y - fontSize_, line.width + 2 * fontSize_,
                     3 * fontSize_};
    if (canvas.shows(toScreen.bounds(reach))) drawLine(canvas, toScreen, line, pen);
    top -= lineHeight();
  }
}

// Glyphs are made for the screen's resolution and set on whole pixels, which keeps them sharp.
void Label::drawLine(Canvas& canvas, const Transform& toScreen, const TextLine& line,
                     Vec2 pen) const {
  const Vec2 density = canvas.pixelsPerPoint();
  // Glyph areas are in pixels, so the density is divided out here; the node's own scale and
  // rotation remain.
  Transform glyphToScreen{toScreen.xAxis * (1 / density.x), toScreen.yAxis * (1 / density.y)};
  for (const char32_t character : line.characters) {
    if (character > U' ') {
      const auto& [slot, offset] = font_->glyph(character, density * fontSize_);
      // Only the copy for the screen is rounded. The pen keeps its fractions, so rounding errors
      // do not add up along the line.
      const Vec2 origin = toScreen.apply(pen);
      glyphToScreen.origin = {std::round(origin.x), std::round(origin.y)};
      const Rect area{offset.x, offset.y, slot.area.width, slot.area.height};
      if (slot.page) canvas.draw(slot.page, slot.area, glyphToScreen, area, color());
    }
    pen.x += advance(character);
  }
}

}  // namespace engine
