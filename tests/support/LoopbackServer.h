#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/Options.h"

namespace mirthvale {

/// A real HTTPS server on a free loopback port, with a new certificate for the maker's domain and
/// the hosts directly under it. A path that was given no reply gets 404.
class LoopbackServer {
 public:
  struct Reply {
    std::string body{};
    int code = 200;
    /// Where a redirect leads.
    std::string location{};
  };

  LoopbackServer();
  ~LoopbackServer();

  /// Makes a game started with `options` send its requests here, and trust the certificate.
  void attach(Options& options) const;

  /// From now on `path`, on any host and with any query, gets `reply`.
  void serve(const std::string& path, Reply reply);
  /// Requests are noted but get no reply until `release`. `Harness::wait` would wait for them
  /// until they time out; `Harness::frame` does not.
  void hold();
  void release();

  /// The whole addresses asked for so far, in order; of a POST, followed by a space and the body.
  [[nodiscard]] std::vector<std::string> requests() const;
  /// Blocks until that many requests have come in all; throws if they do not.
  void awaitRequests(std::size_t count) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace mirthvale
