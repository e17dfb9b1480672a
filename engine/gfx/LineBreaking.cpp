/*
 * Breaks text greedily: each paragraph gives up its longest fitting start as a line, then the rest
 * is measured again. With a width of 5 and characters 1 wide, "ab cd ef" becomes "ab cd" and "ef".
 */
#include "engine/gfx/LineBreaking.h"

#include <algorithm>

namespace engine {
namespace {

using WidthOf = std::function<float(char32_t)>;

/// How many characters at the start of `paragraph` make its first line; at least one.
std::size_t firstLineLength(std::u32string_view paragraph, WrapRule rule, const WidthOf& widthOf) {
  if (rule.width <= 0) return paragraph.size();
  float width = 0;
  // 0 means that no word has ended yet, so leading spaces offer no break.
  std::size_t lastWordEnd = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    width += widthOf(paragraph[i]);
    if (paragraph[i] == U' ') {
      if (i > 0 && paragraph[i - 1] != U' ') lastWordEnd = i;
    } else if (width > rule.width) {
      if (lastWordEnd > 0) return lastWordEnd;
      // At least one character is taken, or the caller would loop forever.
      if (rule.cutsWords && i > 0) return i;
    }
  }
  return paragraph.size();
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, WrapRule rule, const WidthOf& widthOf) {
  std::vector<TextLine> lines;
  // Running up to and including the size gives a final line feed an empty line after it.
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
    start += paragraph.size() + 1;
    do {
      TextLine& line = lines.emplace_back();
      line.characters = paragraph.substr(0, firstLineLength(paragraph, rule, widthOf));
      for (const char32_t character : line.characters) line.width += widthOf(character);
      const std::size_t next = paragraph.find_first_not_of(U' ', line.characters.size());
      paragraph.remove_prefix(std::min(next, paragraph.size()));
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace engine
