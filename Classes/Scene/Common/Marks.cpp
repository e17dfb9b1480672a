/*
 * Splits marked text into pieces, then sorts those pieces into option labels and texts.
 */
#include "Classes/Scene/Common/Marks.h"

namespace mirthvale {

Texts piecesAfterMarks(std::string_view text, MarkPair marks) {
  Texts pieces;
  for (const std::string& unit : displayUnits(text)) {
    if (unit == marks.open || unit == marks.close) {
      // Each mark starts a piece, even an empty one, and text before the first mark is dropped:
      // "Hi[A]" gives "A" and "".
      pieces.emplace_back();
    } else if (!pieces.empty()) {
      pieces.back() += unit;
    }
  }
  return pieces;
}

SortedPieces sortPieces(const Texts& pieces, std::string_view letters) {
  SortedPieces sorted;
  bool followsLabel = false;
  for (const std::string& piece : pieces) {
    if (!followsLabel) sorted.examined.push_back(piece);
    // Reads the old value before replacing it, so with letters "AB" the pieces "A", "B" become a
    // label and a text.
    followsLabel = !followsLabel && piece.size() == 1 && contains(letters, piece);
    (followsLabel ? sorted.labels : sorted.texts).push_back(piece);
  }
  return sorted;
}

}  // namespace mirthvale
