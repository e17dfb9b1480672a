#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
  std::u32string characters;
  float width = 0;
};

struct WrapRule {
  /// 0 is no limit.
  float width = 0;
  /// Whether a word wider than a line is cut; otherwise it sticks out.
  bool cutsWords = false;
};

/// Breaks `text` at its line feeds, and at the last space that keeps a line within the rule. The
/// spaces at such a break are dropped. The empty text has no lines.
[[nodiscard]] std::vector<TextLine> breakLines(std::u32string_view text, WrapRule rule,
                                               const std::function<float(char32_t)>& widthOf);

}  // namespace engine
