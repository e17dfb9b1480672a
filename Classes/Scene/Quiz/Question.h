#pragma once

#include <optional>

#include "Classes/Text.h"

namespace mirthvale {

/// One row of the quiz table.
struct Question {
  std::string title;
  /// One to four, as they are shown.
  Texts options;
  /// The right option's letter, as the table has it.
  std::string answer;
  std::string explanation;
};

/// The first four of `lines`: "[A]Paris" on the first gives "A.Paris". The letter is that of the
/// line, whatever the brackets hold, and a line without "]" stays as it is.
[[nodiscard]] Texts parseQuizOptions(std::string_view lines);

/// The index of the option that `letter` names: exactly "A" to "D", or none.
[[nodiscard]] std::optional<int> optionNamedBy(std::string_view letter);

}  // namespace mirthvale
