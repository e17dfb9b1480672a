#pragma once

#include <set>
#include <vector>

#include "Classes/Text.h"

namespace mirthvale {

/// The indexes of the units after which a line ends; one that is there twice ends two lines.
using LineBreaks = std::multiset<std::size_t>;

enum class BlankPlacement {
  InLine,
  /// As in French: a blank and the unit after it stand alone on their line.
  OwnLine,
};

/// Breaks a letter into lines of about 22 letters, after a space or a punctuation mark. A word that
/// is wider than a line breaks before the unit that overflows. `answerLengths` has the room that
/// each blank needs, in their order; blanks beyond it need none.
[[nodiscard]] LineBreaks breakLetter(const Texts& units, const std::vector<int>& answerLengths,
                                     BlankPlacement placement);

}  // namespace mirthvale
