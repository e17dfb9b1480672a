/*
 * Small helpers that cut, replace and convert text without reporting errors to the caller.
 */
#include "Classes/Text.h"

#include <algorithm>
#include <sstream>

#include "engine/io/Log.h"

namespace mirthvale {
namespace {

constexpr bool isUnitOfItsOwn(char byte) {
  const auto within = [byte](char first, char last) { return byte >= first && byte <= last; };
  // The range from the space to the apostrophe also takes in ! " # $ % and &.
  return within('a', 'z') || within('A', 'Z') || within('0', '9') || within(' ', '\'') ||
         contains(",.?(){}:;/_-[]", {&byte, 1});
}

}  // namespace

std::string replaceFirst(std::string text, std::string_view part, std::string_view replacement) {
  const std::size_t place = text.find(part);
  if (place != std::string::npos) text.replace(place, part.size(), replacement);
  return text;
}

Texts splitEntries(std::string_view list, char separator) {
  if (list.ends_with(separator)) list.remove_suffix(1);
  Texts entries;
  // Each start lies one past the previous entry's separator. "a,,b," loses its final comma and
  // gives "a", "" and "b"; an empty list gives one empty entry.
  for (std::size_t start = 0; start <= list.size(); start += entries.back().size() + 1) {
    entries.emplace_back(list.substr(start, list.find(separator, start) - start));
  }
  return entries;
}

Texts displayUnits(std::string_view text) {
  engine::log("===============", text);
  Texts units;
  while (!text.empty()) {
    // Other bytes are taken in threes, the UTF-8 length of a common Chinese character, or fewer at
    // the end of the text. This always consumes at least one byte, so the loop ends.
    units.emplace_back(text.substr(0, isUnitOfItsOwn(text.front()) ? 1 : 3));
    text.remove_prefix(units.back().size());
  }
  return units;
}

int NumberText::stringToInt(const std::string& text) {
  int value = 0;
  // Reads leading digits and ignores the rest: "12a" gives 12, while "abc" and "" give 0. A number
  // too large gives the largest int.
  std::istringstream(text) >> value;
  return value;
}

}  // namespace mirthvale
