/*
 * Answers HTTPS requests on a thread of its own, from a table of replies that the test fills in.
 * The constructor writes the self-signed certificate to a file, binds a port and starts the
 * thread; `attach` then hands port and file to the game's options. Handlers and test share `State`
 * under one mutex, and one condition variable announces both new requests and the end of a hold.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "Classes/Settings.h"
#include "engine/Owned.h"
#include "engine/io/Log.h"
#include "tests/harness/TemporaryFolder.h"

namespace mirthvale {
namespace {

using engine::concat;
using engine::Owned;
using Certificate = Owned<X509, X509_free>;

constexpr long kDay = 24L * 60 * 60;
constexpr std::chrono::seconds kPatience{60};

/// Signed by its own key, so it is its own authority.
Certificate makeCertificate(EVP_PKEY* key) {
  Certificate certificate(X509_new());
  X509* draft = certificate.get();
  X509_set_version(draft, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(draft), -kDay);
  X509_gmtime_adj(X509_getm_notAfter(draft), kDay);
  X509_set_pubkey(draft, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  // Issuer and subject must be the same name for a certificate that vouches for itself.
  X509_set_issuer_name(draft, X509_get_subject_name(draft));
  // A wildcard stands for exactly one label, so the bare domain needs an entry of its own.
  const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(X509V3_EXT_conf_nid(
      nullptr, nullptr, NID_subject_alt_name, concat("DNS:", kDomain, ",DNS:*.", kDomain).c_str()));
  X509_add_ext(draft, hosts.get(), -1);
  // The signature covers the fields above, so it has to come last.
  X509_sign(draft, key, EVP_sha256());
  return certificate;
}

}  // namespace

// The order of the fields matters: the file's path needs the folder, the certificate needs the
// key, and the server needs both.
struct LoopbackServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the wait below, so that `awaitRequests` also sees requests that are being held.
    requests.push_back(concat("https://", request.get_header_value("Host"), request.target,
                              request.method == "POST" ? " " + request.body : ""));
    changed.notify_all();
    // Waiting gives up the mutex, so the test can still call `serve`. The reply is looked up
    // afterwards, and a change made during the hold counts.
    changed.wait(lock, [this] { return !isHolding; });

    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.code = 404};
    response.status = reply.code;
    response.body = reply.body;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  TemporaryFolder folder;
  std::string authorityFile = folder.path() + "authority.pem";
  Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
  Certificate certificate = makeCertificate(key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  bool isHolding = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  const Owned<BIO, BIO_free> file(BIO_new_file(state_->authorityFile.c_str(), "w"));
  PEM_write_bio_X509(file.get(), state_->certificate.get());

  httplib::SSLServer& server = state_->server;
  const auto answer = std::bind_front(&State::answer, state_.get());
  server.Get(".*", answer).Post(".*", answer);
  // A connection kept alive would hold up the server's end.
  server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // Binding comes before the thread starts, so the port is known here and a failure can be thrown
  // to the test.
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("cannot listen on loopback");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A handler still on hold would keep the server's thread from ending, and `join` would wait for
  // it.
  release();
  state_->server.stop();
  state_->thread.join();
}

void LoopbackServer::attach(Options& options) const {
  options.servePort = state_->port;
  options.trustedAuthority = state_->authorityFile;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(reply);
}

void LoopbackServer::hold() {
  const std::lock_guard lock(state_->mutex);
  state_->isHolding = true;
}

void LoopbackServer::release() {
  const std::lock_guard lock(state_->mutex);
  state_->isHolding = false;
  state_->changed.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

void LoopbackServer::awaitRequests(std::size_t count) const {
  std::unique_lock lock(state_->mutex);
  // The count runs from the server's start, not from the previous call: after two requests,
  // waiting for a third takes 3.
  if (!state_->changed.wait_for(lock, kPatience,
                                [&] { return state_->requests.size() >= count; })) {
    throw std::runtime_error(concat("fewer than ", count, " requests came"));
  }
}

}  // namespace mirthvale
