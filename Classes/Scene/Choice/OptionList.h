#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mirthvale {

/// One line of a prop's or a music's "Options", such as "A.Honey buns->buns.png".
struct Option {
  /// By the line that it stands on, "A" to "D".
  std::string letter;
  std::string text;
  std::string file;

  friend bool operator==(const Option&, const Option&) = default;
};

/// The options of the first four lines. A line without "->" gives none.
[[nodiscard]] std::vector<Option> parseOptionList(std::string_view lines);

}  // namespace mirthvale
