/*
 * Takes the text and the letter out of dialogues that carry a choice mark. Both parsers cut the
 * dialogue at their own kind of mark, return nothing when that leaves no pieces, and have the
 * pieces sorted into texts and labels by the letters A to D.
 */
#include "Classes/Scene/ReadStory/ScriptMarks.h"

#include <algorithm>

#include "Classes/Scene/Common/Marks.h"

namespace mirthvale {
namespace {

constexpr std::string_view kLetters = "ABCD";

std::string firstOf(const Texts& texts) { return texts.empty() ? "" : texts.front(); }

/// Authors write "[A]: Tea" as well as "[A]Tea".
std::string withoutLeadingPunctuation(const std::string& option) {
  // The first match returns, so at most one mark goes: "::Tea" becomes ":Tea". The marks are
  // strings because the full-width colon takes several bytes.
  for (const std::string_view mark : {"-", "'", ",", ".", "!", "?", ":", "/", ";", "："}) {
    if (option.starts_with(mark)) return option.substr(mark.size());
  }
  return option;
}

}  // namespace

std::optional<OptionRow> parseOptionRow(std::string_view dialogue) {
  const Texts pieces = piecesAfterMarks(dialogue, kBrackets);
  if (pieces.empty()) return std::nullopt;
  const SortedPieces sorted = sortPieces(pieces, kLetters);
  return OptionRow{withoutLeadingPunctuation(firstOf(sorted.texts)),
                   std::ranges::any_of(sorted.examined, [](const std::string& piece) {
                     return contains(piece, "A");
                   })};
}

std::optional<ConditionalRow> parseConditionalRow(std::string_view dialogue) {
  const Texts pieces = piecesAfterMarks(dialogue, kBraces);
  if (pieces.empty()) return std::nullopt;
  const SortedPieces sorted = sortPieces(pieces, kLetters);
  // Of several texts the first is kept, but of several labels the last.
  return ConditionalRow{firstOf(sorted.texts), sorted.labels.empty() ? "" : sorted.labels.back()};
}

}  // namespace mirthvale
