/*
 * Cuts the first four entries of a text into options.
 */
#include "Classes/Scene/Choice/OptionList.h"

#include <algorithm>

#include "Classes/Text.h"

namespace mirthvale {

std::vector<Option> parseOptionList(std::string_view lines) {
  constexpr std::string_view kLetters = "ABCD";
  constexpr std::string_view kArrow = "->";
  constexpr std::size_t kPrefixLength = 2;

  const Texts entries = splitEntries(lines, '\n');
  std::vector<Option> options;
  for (std::size_t i = 0; i < std::min(entries.size(), kLetters.size()); ++i) {
    const std::size_t arrow = entries[i].find(kArrow);
    // Skipped entries still use up their letter: without an arrow in the second of four, the
    // letters are A, C and D.
    if (arrow == std::string::npos) continue;
    options.push_back({std::string(1, kLetters[i]),
                       entries[i].substr(0, arrow).erase(0, kPrefixLength),
                       entries[i].substr(arrow + kArrow.size())});
  }
  return options;
}

}  // namespace mirthvale
