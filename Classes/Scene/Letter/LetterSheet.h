#pragma once

#include <optional>
#include <vector>

#include "Classes/Scene/Common/Widgets.h"
#include "Classes/Text.h"

namespace mirthvale {

inline constexpr ByLayout<float> kLetterTextSize{.phone = 48, .tablet = 66};

/// The writing paper with a letter laid out on it: a label for each unit, and a box and a cursor
/// for each blank.
class LetterSheet : public Sprite {
 public:
  /// `answerLengths` has the room that each blank needs; blanks beyond it get none.
  LetterSheet(const std::string& title, const Texts& units, const std::vector<int>& answerLengths);

  /// The lower left corner of each blank's box, in the sheet's coordinates.
  [[nodiscard]] const std::vector<Vec2>& blankPositions() const { return blanks; }
  /// Shows the cursor of this blank, and no other.
  void showCursor(std::optional<std::size_t> blank);

 private:
  [[nodiscard]] Label* addUnit(const std::string& unit, Vec2 pen);
  /// Returns where the pen goes on.
  [[nodiscard]] Vec2 addBlank(int answerLength, Vec2 pen);
  void addCursor(Vec2 blankPosition);

  std::vector<Vec2> blanks;
  std::vector<Label*> cursors;
};

}  // namespace mirthvale
