#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What makes a script row more than a line: a feature code, or a mark in its dialogue.
namespace mirthvale {

[[nodiscard]] constexpr bool isFeatureCode(std::string_view code) {
  return !code.empty() && code != "null";
}

/// "[A]Tea": one option of a choice.
struct OptionRow {
  std::string text;
  /// Whether it is option A, the row to which a GO_TO_LINE row returns: whether a piece that is
  /// looked at holds an "A".
  bool opensChoice = false;
};

/// None for a dialogue without brackets.
[[nodiscard]] std::optional<OptionRow> parseOptionRow(std::string_view dialogue);

/// "{A}Milk?": a line that is read only after a certain choice.
struct ConditionalRow {
  std::string text;
  /// Empty when the mark names none; such a row is always read.
  std::string letter;
};

/// None for a dialogue without braces.
[[nodiscard]] std::optional<ConditionalRow> parseConditionalRow(std::string_view dialogue);

}  // namespace mirthvale
