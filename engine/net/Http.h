#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

/// An answer with a longer body fails.
inline constexpr std::size_t kLongestHttpBody = std::size_t{8} << 20;

struct HttpRequest {
  std::string url;
  /// Comes back with the response.
  std::string tag{};
  /// Makes the request a POST.
  std::optional<std::string> postBody{};
};

struct HttpResponse {
  std::string tag{};
  /// The address that answered, after redirects.
  std::string url{};
  /// 0 when no server answered.
  long code = 0;
  std::string body{};
  /// Empty when the code is one of the 200s and the whole body arrived.
  std::string error{};

  [[nodiscard]] bool succeeded() const { return error.empty(); }
};

/// How requests reach their servers.
struct HttpSettings {
  /// Every request fails at once, with no traffic.
  bool isOffline = false;
  /// Unless 0, every request connects to this loopback port, whatever its host and the proxies.
  int loopbackPort = 0;
  /// A file of certificates to trust in place of the system's.
  std::string trustedAuthority{};
  /// For a whole request, in real time.
  Seconds timeout = 30;
};

/// Whether `url` is an http or https address, the only kinds that are fetched.
[[nodiscard]] bool isWebAddress(std::string_view url);

}  // namespace engine
