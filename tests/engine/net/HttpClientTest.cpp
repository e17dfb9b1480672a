/*
 * Sends requests from a running game to a loopback server and checks the responses that the
 * callback collects. The fixture attaches the server to the options first, and the first send
 * creates the game from them, so a test must change options before it sends. Answers are delivered
 * by frames: a test sends, lets the game run and then looks at the list.
 */
#include "engine/net/HttpClient.h"

#include <cstdlib>

#include "Classes/Settings.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

std::string address(const std::string& path) { return concat("https://www.", kDomain, path); }

class Http : public testing::Test {
 protected:
  Http() {
    server.attach(options);
    server.serve("/page", {"Hello"});
  }

  void send(HttpRequest request) {
    if (!game) game.emplace(options);
    http().send(std::move(request), [this](const HttpResponse& got) { answers.push_back(got); });
  }

  HttpResponse fetch(const std::string& url) {
    answers.clear();
    send({url});
    game->wait(0);
    return answers.at(0);
  }

  LoopbackServer server;
  Options options;
  std::vector<HttpResponse> answers;
  std::optional<Harness> game;
};

TEST_F(Http, FollowsARedirectAndIgnoresProxiesOnLoopback) {
  // Port 1 is not expected to answer, so a request sent through this proxy would fail.
  setenv("https_proxy", "http://127.0.0.1:1", 1);
  server.serve("/old", {.code = 302, .location = "/page"});
  const HttpResponse response = fetch(address("/old"));
  unsetenv("https_proxy");
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "Hello");
  EXPECT_EQ(response.url, address("/page"));
}

TEST_F(Http, FailsOnWhatIsUnsafeOrUnsound) {
  server.serve("/file", {.code = 302, .location = "file:///etc/passwd"});
  server.serve("/loop", {.code = 302, .location = "/loop"});
  // One byte over the limit is the shortest body that has to fail.
  server.serve("/huge", {std::string(kLongestHttpBody + 1, 'x')});
  const std::pair<std::string, const char*> cases[] = {
      {"file:///etc/passwd", "not an http"},
      {address("/page") + '\0', "not an http"},
      {address("/file"), "\"file\" not supported"},
      {address("/loop"), "redirects"},
      {address("/huge"), "too long"},
      {address("/absent"), "404"},
      {"https://elsewhere.test/page", "certificate"},
  };
  for (const auto& [url, reason] : cases) {
    const HttpResponse response = fetch(url);
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    EXPECT_THAT(response.body, IsEmpty()) << url;
  }
}

TEST_F(Http, WithoutAServerFailsInTheNextFrame) {
  // Drops what the server attached, and must come before the first send, which hands the options
  // to the game.
  options = {};
  send({address("/page")});
  // Even a failure known at once is not reported from inside send, so a caller can finish its own
  // step first.
  EXPECT_THAT(answers, IsEmpty());
  game->frame();
  EXPECT_FALSE(answers.at(0).succeeded());
}

TEST_F(Http, AnswersWaitWhileFramesAreStopped) {
  send({.url = address("/page"), .tag = "mine", .postBody = "a=1"});
  director().stopFrames();
  // Once the server has the request, the missing answer is due to the stopped frames and not to a
  // slow start.
  server.awaitRequests(1);
  game->wait(1);
  EXPECT_THAT(answers, IsEmpty());
  director().startFrames();
  game->wait(0);
  EXPECT_EQ(answers.at(0).tag, "mine");
  EXPECT_THAT(server.requests(), ElementsAre(address("/page a=1")));
}

TEST_F(Http, ASilentServerTimesOut) {
  options.requestTimeout = 0.2;
  server.hold();
  EXPECT_THAT(fetch(address("/page")).error, testing::ContainsRegex("timed out|timeout"));
}

TEST_F(Http, QuittingDropsARequestInFlight) {
  // With an hour to go, no timeout can end the request, so it is the end of the game that has to
  // drop it.
  options.requestTimeout = 3600;
  server.hold();
  send({address("/page")});
  server.awaitRequests(1);
  game.reset();
  EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace mirthvale
