#include "engine/io/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {

std::string repairUtf8(std::string_view text) {
  // The library throws at a sequence cut off by the end of the text; a last blank prevents that.
  std::string repaired = utf8::replace_invalid(std::string(text) + ' ');
  repaired.pop_back();
  return repaired;
}

std::u32string decodeUtf8(std::string_view text) { return utf8::utf8to32(repairUtf8(text)); }

std::string encodeUtf8(std::u32string_view codePoints) {
  std::string text;
  utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
  return text;
}

std::u16string toUtf16(std::string_view text) { return utf8::utf8to16(repairUtf8(text)); }

std::string fromUtf16(std::u16string_view units) {
  // The library throws at half a surrogate pair.
  const auto isLead = [units](std::size_t i) { return (units[i] & 0xFC00) == 0xD800; };
  const auto isTrail = [units](std::size_t i) { return (units[i] & 0xFC00) == 0xDC00; };
  std::u16string repaired(units);
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (isLead(i) && i + 1 < units.size() && isTrail(i + 1)) {
      ++i;
    } else if (isLead(i) || isTrail(i)) {
      repaired[i] = u'\uFFFD';
    }
  }
  return utf8::utf16to8(repaired);
}

}  // namespace engine
