/*
 * Encodes and decodes byte by byte. The two are not exact inverses, because a literal "+" or "%"
 * passes the encoder unchanged but has a meaning to the decoder.
 */
#include "Classes/NetworkTool/UrlText.h"

#include <charconv>

namespace mirthvale {

std::string UrlText::UrlEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    if (byte == ' ' || byte >= 0x80) {
      // The high digit comes first: the byte 0xC3 becomes "%C3".
      encoded += {'%', ToHex(byte / 16), ToHex(byte % 16)};
    } else {
      encoded += static_cast<char>(byte);
    }
  }
  return encoded;
}

std::string UrlText::UrlDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In "%41" the last digit is at i + 2 = 2, below the size of 3, so it decodes to "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

char UrlText::ToHex(unsigned value) { return "0123456789ABCDEF"[value % 16]; }

unsigned UrlText::FromHex(char digit) {
  unsigned value = 0;
  // On a bad digit from_chars leaves value as it was, hence the 0.
  std::from_chars(&digit, &digit + 1, value, 16);
  return value;
}

}  // namespace mirthvale
