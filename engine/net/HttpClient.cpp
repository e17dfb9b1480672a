/*
 * Turns requests into futures on sending, and futures into handler calls on the thread that calls
 * deliverAnswers. A refused request gets a future that is ready from the start, so it takes the
 * same path as an answered one, and its handler never runs inside send.
 */
#include "engine/net/HttpClient.h"

#include <chrono>
#include <utility>

#include "engine/net/HttpWorker.h"

namespace engine {
namespace {

std::future<HttpResponse> refuse(const HttpRequest& request, const char* reason) {
  std::promise<HttpResponse> outcome;
  outcome.set_value({.tag = request.tag, .url = request.url, .error = reason});
  return outcome.get_future();
}

}  // namespace

HttpClient::HttpClient(HttpSettings settings) : settings_(std::move(settings)) {}
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Handler handler) {
  pending_.push_back({start(std::move(request)), std::move(handler)});
}

std::future<HttpResponse> HttpClient::start(HttpRequest request) {
  if (!isWebAddress(request.url)) return refuse(request, "not an http or https address");
  if (settings_.isOffline) return refuse(request, "no network");
  // Comes after both refusals, so a client that is offline starts no thread.
  if (!worker_) worker_ = std::make_unique<HttpWorker>(settings_);
  return worker_->start(std::move(request));
}

void HttpClient::deliverAnswers() {
  // Set apart first, so that what the handlers send waits for a later frame.
  std::list<Pending> answered;
  for (auto next = pending_.begin(); next != pending_.end();) {
    // Steps on before the splice, which moves this element into the other list.
    const auto request = next++;
    if (request->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      answered.splice(answered.end(), pending_, request);
    }
  }
  for (Pending& request : answered) request.handler(request.response.get());
}

void HttpClient::finishRequests() {
  // Handlers may have sent more, so the list is checked again after each delivery.
  while (!pending_.empty()) {
    for (const Pending& request : pending_) request.response.wait();
    deliverAnswers();
  }
}

}  // namespace engine
