/*
 * Turns option lines into display texts and an answer letter into an index, both by one letter
 * list, so index 2 is "C" in each.
 */
#include "Classes/Scene/Quiz/Question.h"

#include <algorithm>

namespace mirthvale {
namespace {
constexpr std::string_view kLetters = "ABCD";
}  // namespace

Texts parseQuizOptions(std::string_view lines) {
  Texts options = splitEntries(lines, '\n');
  options.resize(std::min(options.size(), kLetters.size()));
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::size_t bracket = options[i].find(']');
    if (bracket != std::string::npos) options[i].replace(0, bracket + 1, {kLetters[i], '.'});
  }
  return options;
}

std::optional<int> optionNamedBy(std::string_view letter) {
  // `find` would give 1 for "BC" and 0 for an empty text, so the length is tested too.
  if (letter.size() != 1 || !contains(kLetters, letter)) return std::nullopt;
  return static_cast<int>(kLetters.find(letter));
}

}  // namespace mirthvale
