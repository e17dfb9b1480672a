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

}  // namespace engine
