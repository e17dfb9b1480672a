#include "engine/net/Http.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url) {
  const auto hasScheme = [url](std::string_view scheme) {
    return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                              [](unsigned char letter) { return std::tolower(letter); });
  };
  return (hasScheme("http://") || hasScheme("https://")) && url.find('\0') == url.npos;
}

}  // namespace engine
