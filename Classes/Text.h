#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts are byte strings throughout the game.
namespace mirthvale {

using Texts = std::vector<std::string>;

[[nodiscard]] constexpr bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// Whether `byte` belongs to a UTF-8 character that began before it.
[[nodiscard]] constexpr bool continuesCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

[[nodiscard]] std::string replaceFirst(std::string text, std::string_view part,
                                       std::string_view replacement);

/// The entries of a list in which `separator` ends each one, and may be left off after the last.
/// The empty text is one empty entry.
[[nodiscard]] Texts splitEntries(std::string_view list, char separator);

/// The pieces in which scripts are parsed. A letter, a digit, a bracket or common punctuation is a
/// unit of its own; any other byte starts a unit of three, fewer at the end of the text.
[[nodiscard]] Texts displayUnits(std::string_view text);

/// Decimal conversions, as a base so that the classes that deal in numbers offer them.
struct NumberText {
  [[nodiscard]] static std::string intToString(unsigned value) { return std::to_string(value); }
  /// The integer at the start of `text`, after white space; 0 when there is none.
  [[nodiscard]] static int stringToInt(const std::string& text);
};

}  // namespace mirthvale
