#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/LineBreaking.h"
#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class Align { Left, Centre };
enum class VerticalAlign { Top, Centre };

/// A text, white and anchored at its centre until told otherwise. Its size is that of the text
/// unless dimensions are set. With a font that cannot be loaded it is empty.
class Label : public Node {
 public:
  /// In the system font.
  Label(std::string text, float fontSize);
  Label(std::string text, const std::string& fontPath, float fontSize);

  [[nodiscard]] const std::string& text() const { return text_; }
  void setText(std::string text);
  [[nodiscard]] const std::string& fontPath() const { return fontPath_; }
  [[nodiscard]] float fontSize() const { return fontSize_; }
  void setFont(const std::string& fontPath, float fontSize);
  void setFontSize(float fontSize) { setFont(fontPath_, fontSize); }

  /// Wraps between words, without giving the label that width.
  void setMaxLineWidth(float width);
  /// Fixes the label's box, and wraps to its width, inside a word if it must. A side of 0 follows
  /// the text. Lines that the box has no height for are drawn and counted all the same.
  void setDimensions(Size dimensions);
  void setAlign(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);

  /// From one line to the next; the font's own spacing unless set.
  [[nodiscard]] float lineHeight() const;
  void setLineHeight(float height);
  /// 0 for the empty text.
  [[nodiscard]] int lineCount() const { return static_cast<int>(lines_.size()); }
  /// The width of the longest line and the height of all, whatever the dimensions.
  [[nodiscard]] Size textSize() const { return textSize_; }

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) const override;

 private:
  void layOut();
  [[nodiscard]] float advance(char32_t character) const;
  void drawLine(Canvas& canvas, const Transform& toScreen, const TextLine& line, Vec2 pen) const;

  std::string text_;
  std::string fontPath_;
  Font* font_ = nullptr;
  float fontSize_ = 0;
  float maxLineWidth_ = 0;
  Size dimensions_;
  Align align_ = Align::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  std::optional<float> lineHeight_;

  std::vector<TextLine> lines_;
  Size textSize_;
};

}  // namespace engine
