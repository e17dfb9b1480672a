#pragma once

#include <curl/curl.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace engine {

/// The network thread. All of libcurl's work is done on it, the set-up included, and it sleeps
/// while there is none.
class HttpWorker {
 public:
  explicit HttpWorker(HttpSettings settings);
  ~HttpWorker();

  [[nodiscard]] std::future<HttpResponse> start(HttpRequest request);

 private:
  class Transfer;
  using Transfers = std::vector<std::unique_ptr<Transfer>>;

  void run();
  /// Moves the new requests to `running`. False when the thread is to end.
  [[nodiscard]] bool admit(CURLM* multi, Transfers& running);
  static void retireFinished(CURLM* multi, Transfers& running);

  const HttpSettings settings_;

  std::mutex mutex_;
  Transfers waiting_;
  /// What the thread sleeps on; null before its first look at `waiting_`.
  CURLM* sleeper_ = nullptr;
  bool isEnding_ = false;

  std::thread thread_;
};

}  // namespace engine
