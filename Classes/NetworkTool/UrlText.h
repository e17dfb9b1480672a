#pragma once

#include <string>
#include <string_view>

namespace mirthvale {

/// Percent-encoding for whole addresses, as a base so that the client offers it.
struct UrlText {
  /// Encodes the space and the bytes beyond ASCII; "?", "&", "%" and the rest pass.
  [[nodiscard]] static std::string UrlEncode(std::string_view text);
  /// Reads "+" as a space. A "%" without two characters after it stays.
  [[nodiscard]] static std::string UrlDecode(std::string_view text);

  [[nodiscard]] static char ToHex(unsigned value);
  /// 0 for a character that is no hexadecimal digit.
  [[nodiscard]] static unsigned FromHex(char digit);
};

}  // namespace mirthvale
