#pragma once

#include <string>
#include <string_view>

#include "Classes/Text.h"

/// Scripts and chats write options as "[A]Yes" and alternatives as "{A}Good.".
namespace mirthvale {

struct MarkPair {
  std::string_view open;
  std::string_view close;
};

inline constexpr MarkPair kBrackets{"[", "]"};
inline constexpr MarkPair kBraces{"{", "}"};

/// What follows each mark, opening or closing alike, up to the next one: "[A]Yes" gives "A" and
/// "Yes". Only a display unit of its own is a mark; a text without any gives no pieces.
[[nodiscard]] Texts piecesAfterMarks(std::string_view text, MarkPair marks);

struct SortedPieces {
  Texts labels;
  Texts texts;
  /// Those that were looked at: every label, and every text that does not follow one.
  Texts examined;
};

/// Tells the labels, each one of `letters`, from the texts. The piece after a label is always a
/// text, and is not looked at, so "[A]B" offers "B".
[[nodiscard]] SortedPieces sortPieces(const Texts& pieces, std::string_view letters);

}  // namespace mirthvale
