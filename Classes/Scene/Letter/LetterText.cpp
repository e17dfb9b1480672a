/*
 * Turns the bracket notation of letters and answers into units, groups and options. Content and
 * options go through the same piecesAroundMarks, and that is why the nth blank meets the nth
 * group.
 */
#include "Classes/Scene/Letter/LetterText.h"

#include <algorithm>

namespace mirthvale {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// The texts before, between and after the "[...]" of `text`; so at least one.
Texts piecesAroundMarks(std::string_view text) {
  Texts pieces;
  while (true) {
    const std::size_t open = text.find('[');
    // Without a "[" the search starts at kNowhere and finds nothing, so a lone "]" stays text, as
    // does a "[" that is never closed.
    const std::size_t close = text.find(']', open);
    if (close == kNowhere) break;
    pieces.emplace_back(text.substr(0, open));
    text.remove_prefix(close + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace

bool hasPairedBrackets(std::string_view text) {
  return std::ranges::count(text, '[') == std::ranges::count(text, ']');
}

std::string markBlanks(std::string_view content) {
  std::string marked;
  for (const std::string& piece : piecesAroundMarks(content)) marked.append(piece).append(kBlank);
  // The loop puts a blank after the last piece too. There is at least one piece, so there is
  // always one to cut off.
  marked.resize(marked.size() - kBlank.size());
  return marked;
}

Texts drawableUnits(const Texts& displayUnits) {
  Texts units;
  for (const std::string& unit : displayUnits) {
    for (std::size_t i = 0; i < unit.size(); ++i) {
      // A byte that continues a character joins the unit before it. "a#" followed by "b" becomes
      // "a", "#", "b".
      const bool startsUnit = unit[i] == kBlank.front() || (i == 0 && !continuesCharacter(unit[i]));
      if (startsUnit || units.empty() || units.back() == kBlank) units.emplace_back();
      units.back() += unit[i];
    }
  }
  return units;
}

Texts answerGroups(std::string_view options) {
  Texts groups = piecesAroundMarks(options);
  // The piece before the first mark belongs to no blank.
  groups.erase(groups.begin());
  return groups;
}

Texts optionsOf(std::string_view group) {
  if (group.find_first_not_of(',') == kNowhere) return {};
  return splitEntries(std::string(group) + ',', ',');
}

int answerLength(std::string_view group) {
  // For "sorry,late" the comma is at 5 and 10 - 5 - 1 = 4 bytes follow, so the room is 5.
  const std::size_t comma = group.find(',');
  return static_cast<int>(comma == kNowhere ? group.size()
                                            : std::max(comma, group.size() - comma - 1));
}

}  // namespace mirthvale
