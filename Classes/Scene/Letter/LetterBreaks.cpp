/*
 * Decides where a letter's lines end, by estimated places instead of measured fonts. widthsOf
 * gives each unit a width, Line adds them up and adjusts the limit for narrow and wide letters,
 * and breakLetter walks over the units, stepping back to the last space or mark when a line
 * overflows. The result holds indexes into the same units that were passed in.
 */
#include "Classes/Scene/Letter/LetterBreaks.h"

#include <algorithm>
#include <cstdint>

#include "Classes/Scene/Letter/LetterText.h"

namespace mirthvale {
namespace {

constexpr int kLineWidth = 22;
constexpr std::string_view kNarrowLetters = "ri'ftlj.,";
constexpr std::string_view kWideLetters = "mwMW";
constexpr std::string_view kBreakMarks = " !.,?\"";

bool isOneOf(std::string_view unit, std::string_view letters) {
  return unit.size() == 1 && contains(letters, unit);
}

bool takesOnePlace(std::string_view unit) {
  // Called only once the size is known to be 1, so unit[0] exists. The range from space to
  // apostrophe takes in "#", so a blank has one place before its answer is added.
  const auto within = [unit](char first, char last) { return unit[0] >= first && unit[0] <= last; };
  return unit.size() == 1 && (within('a', 'z') || within('A', 'Z') || within('0', '9') ||
                              within(' ', '\'') || isOneOf(unit, "[]"));
}

/// How many places on a line each unit takes.
std::vector<std::int64_t> widthsOf(const Texts& units, const std::vector<int>& answerLengths) {
  std::vector<std::int64_t> widths;
  auto length = answerLengths.begin();
  for (const std::string& unit : units) {
    widths.push_back(takesOnePlace(unit) ? 1 : 2);
    // With answerLengths {10}, the first blank takes 1 + 10 = 11 places and a second one just 1.
    if (unit == kBlank && length != answerLengths.end()) widths.back() += *length++;
  }
  return widths;
}

/// The line that is being filled, from the unit at `start` on.
struct Line {
  std::size_t start = 0;
  std::int64_t width = 0;
  int narrow = 0;
  int wide = 0;

  void add(std::string_view unit, std::int64_t unitWidth) {
    width += unitWidth;
    if (isOneOf(unit, kNarrowLetters)) ++narrow;
    if (isOneOf(unit, kWideLetters)) ++wide;
  }
  // Both halves round down: 5 narrow and 2 wide letters give a limit of 22 + 2 - 1 = 23.
  [[nodiscard]] bool overflows() const { return width > kLineWidth + narrow / 2 - wide / 2; }
};

void breakAround(std::size_t blank, const Texts& units, LineBreaks& breaks) {
  // Neighbouring blanks get no break between them from here.
  if (blank > 0 && units[blank - 1] != kBlank) breaks.insert(blank - 1);
  if (blank + 1 < units.size() && units[blank + 1] != kBlank) breaks.insert(blank + 1);
}

}  // namespace

// The pass steps back to count the rest of a line again, but it ends: each line starts at a later
// unit than the one before.
LineBreaks breakLetter(const Texts& units, const std::vector<int>& answerLengths,
                       BlankPlacement placement) {
  const std::vector<std::int64_t> widths = widthsOf(units, answerLengths);
  LineBreaks breaks;
  Line line;
  std::size_t lastBreak = 0;
  std::size_t at = 0;
  const auto resumeAfter = [&](std::size_t unit) {
    // The loop's own ++at then moves on to unit + 1, where the new line starts.
    at = lastBreak = unit;
    line = {.start = unit + 1};
  };

  for (; at < units.size(); ++at) {
    line.add(units[at], widths[at]);
    if (units[at] == kBlank && placement == BlankPlacement::OwnLine) {
      breakAround(at, units, breaks);
      resumeAfter(lastBreak + 1);
    } else if (line.overflows() && at > line.start) {
      // After a break lastBreak lies just before line.start, so it counts only if this line has
      // met a mark. The look at the unit itself is for the first line, where lastBreak is 0
      // whatever stands there. A unit that overflows alone stays on its line: breaking before it
      // would come back to it forever.
      const bool hasMark = lastBreak >= line.start && isOneOf(units[lastBreak], kBreakMarks);
      resumeAfter(hasMark ? lastBreak : at - 1);
      breaks.insert(lastBreak);
    } else if (isOneOf(units[at], kBreakMarks)) {
      lastBreak = at;
    }
  }
  return breaks;
}

}  // namespace mirthvale
