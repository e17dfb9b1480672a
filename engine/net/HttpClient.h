#pragma once

#include <functional>
#include <future>
#include <list>
#include <memory>

#include "engine/net/Http.h"

namespace engine {

class HttpWorker;

/// Sends requests side by side on a thread of its own, which the first request starts. Requests
/// that are in flight when it ends are dropped, and never waited for.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpSettings settings);
  ~HttpClient();

  /// `handler` hears the outcome once, in a later frame of the main loop. A node that it needs
  /// may be gone by then: capture a `Handle`.
  void send(HttpRequest request, Handler handler);

  /// For the main loop: calls the handlers of the answers that have arrived.
  void deliverAnswers();
  /// Blocks until every request is answered and delivered, also those that the handlers send.
  void finishRequests();

 private:
  struct Pending {
    std::future<HttpResponse> response;
    Handler handler;
  };

  [[nodiscard]] std::future<HttpResponse> start(HttpRequest request);

  HttpSettings settings_;
  std::list<Pending> pending_;
  std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
