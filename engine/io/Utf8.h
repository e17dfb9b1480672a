#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` with each malformed sequence replaced by U+FFFD.
[[nodiscard]] std::string repairUtf8(std::string_view text);

/// The code points of the repaired `text`.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view codePoints);

/// Both put U+FFFD in place of what is malformed.
[[nodiscard]] std::u16string toUtf16(std::string_view text);
[[nodiscard]] std::string fromUtf16(std::u16string_view units);

}  // namespace engine
