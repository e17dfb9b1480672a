/*
 * Runs all transfers on one thread, over one curl multi handle. start queues a Transfer under the
 * mutex and wakes the thread, whose loop admits the queue, lets curl move data, answers what has
 * finished and sleeps until there is something to do. The queue, the ending flag and sleeper_ are
 * shared under the mutex, while the running transfers belong to the thread alone.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Owned.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

}  // namespace

/// One request, from the queue to its answer.
class HttpWorker::Transfer {
 public:
  // Reads the tag and address from request_, as the parameter has been moved from by then;
  // request_ must therefore be declared before response_.
  explicit Transfer(HttpRequest request)
      : request_(std::move(request)), response_{.tag = request_.tag, .url = request_.url} {}
  // An easy handle must leave its multi handle before it is cleaned up. multi_ stays null if it
  // was never added.
  ~Transfer() {
    if (multi_) curl_multi_remove_handle(multi_, easy_.get());
  }

  [[nodiscard]] std::future<HttpResponse> outcome() { return outcome_.get_future(); }
  [[nodiscard]] const CURL* handle() const { return easy_.get(); }

  [[nodiscard]] bool begin(CURLM* multi, const HttpSettings& settings) {
    easy_.reset(curl_easy_init());
    describeRequest();
    describeRoute(settings);
    if (curl_multi_add_handle(multi, easy_.get()) == CURLM_OK) multi_ = multi;
    return multi_ != nullptr;
  }

  void finish(CURLcode result) {
    const char* lastUrl = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &lastUrl);
    if (lastUrl) response_.url = lastUrl;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &response_.code);

    if (result != CURLE_OK) {
      response_.body.clear();
      // A reason that receive has set is kept, since curl would only report a failed write.
      if (response_.error.empty()) {
        response_.error = details_[0] != '\0' ? details_.data() : curl_easy_strerror(result);
      }
    } else if (response_.code / 100 != 2) {
      // A 204 gives 2 and passes; a 404 gives 4 and ends here, with its body kept.
      response_.error = concat("the server answered with the code ", response_.code);
    }
    outcome_.set_value(std::move(response_));
  }

 private:
  void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void describeRequest() {
    set(CURLOPT_URL, request_.url.c_str());
    // curl does not copy the body, so request_ must live as long as the transfer. The explicit
    // size lets the body contain zero bytes.
    if (request_.postBody) {
      set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.postBody->size()));
      set(CURLOPT_POSTFIELDS, request_.postBody->data());
    }
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &response_);
    set(CURLOPT_ERRORBUFFER, details_.data());
  }

  void describeRoute(const HttpSettings& settings) {
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_TIMEOUT_MS, std::lround(settings.timeout * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    // Or dropping a request would wait for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);

    // The empty host and port before the address match every request. curl does not copy the list,
    // so detour_ keeps it, and the empty proxy overrides those from the environment.
    if (settings.loopbackPort != 0) {
      detour_.reset(
          curl_slist_append(nullptr, concat("::127.0.0.1:", settings.loopbackPort).c_str()));
      set(CURLOPT_CONNECT_TO, detour_.get());
      set(CURLOPT_PROXY, "");
    }
    if (!settings.trustedAuthority.empty()) {
      set(CURLOPT_CAINFO, settings.trustedAuthority.c_str());
      set(CURLOPT_CAPATH, nullptr);
    }
  }

  // Called for each piece of the body. A body of exactly the limit passes; one byte more makes the
  // transfer fail.
  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    HttpResponse& response = *static_cast<HttpResponse*>(target);
    if (response.body.size() + count > kLongestHttpBody) {
      response.error = "the answer is too long";
      return CURL_WRITEFUNC_ERROR;
    }
    response.body.append(bytes, count);
    return count;
  }

  HttpRequest request_;
  HttpResponse response_;
  std::promise<HttpResponse> outcome_;
  std::array<char, CURL_ERROR_SIZE> details_{};
  Owned<curl_slist, curl_slist_free_all> detour_;
  // Declared after the buffers and the list that curl points into, so that it is destroyed before
  // them.
  Owned<CURL, curl_easy_cleanup> easy_;
  CURLM* multi_ = nullptr;
};

HttpWorker::HttpWorker(HttpSettings settings)
    : settings_(std::move(settings)), thread_(&HttpWorker::run, this) {}

HttpWorker::~HttpWorker() {
  {
    const std::lock_guard lock(mutex_);
    isEnding_ = true;
    // While sleeper_ is null, the thread has yet to reach admit, and will see the flag there
    // without a wakeup. The lock ends before the join because admit needs it.
    if (sleeper_) curl_multi_wakeup(sleeper_);
  }
  thread_.join();
}

std::future<HttpResponse> HttpWorker::start(HttpRequest request) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::make_unique<Transfer>(std::move(request)));
  if (sleeper_) curl_multi_wakeup(sleeper_);
  // Fetched under the lock, as the thread may empty the queue once it is released.
  return waiting_.back()->outcome();
}

void HttpWorker::run() {
  [[maybe_unused]] static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Declared after multi, so that transfers dropped at the end are removed from a handle that
  // still exists.
  Transfers running;
  while (admit(multi.get(), running)) {
    int unfinished = 0;
    curl_multi_perform(multi.get(), &unfinished);
    retireFinished(multi.get(), running);
    // A wakeup sent before the poll begins is not lost: it makes the poll return at once.
    curl_multi_poll(multi.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
  }
}

bool HttpWorker::admit(CURLM* multi, Transfers& running) {
  Transfers admitted;
  {
    const std::lock_guard lock(mutex_);
    if (isEnding_) return false;
    sleeper_ = multi;
    // Takes the whole queue, so that transfers are set up without holding up start.
    admitted.swap(waiting_);
  }
  for (auto& transfer : admitted) {
    if (transfer->begin(multi, settings_)) {
      running.push_back(std::move(transfer));
    } else {
      transfer->finish(CURLE_FAILED_INIT);
    }
  }
  return true;
}

void HttpWorker::retireFinished(CURLM* multi, Transfers& running) {
  int unread = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &unread)) {
    const auto transfer = std::ranges::find(running, message->easy_handle, &Transfer::handle);
    (*transfer)->finish(message->data.result);
    // Comes after finish has used the message, which removing the handle makes invalid.
    running.erase(transfer);
  }
}

}  // namespace engine
