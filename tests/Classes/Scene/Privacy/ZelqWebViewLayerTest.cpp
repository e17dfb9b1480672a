/*
 * Plays the privacy page against a loopback server, whose answers are held back or released to
 * place them before or after the time-out. openPage() leaves the first request waiting; stall()
 * then lets time pass without an answer, and answerFor() lets the answers through. The tests read
 * the outcome from the screen, the request count and the calls to the host.
 */
#include "Classes/Settings.h"
#include "engine/io/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr const char* kSpinner = "webLoading.png";
constexpr const char* kPolicy = "<h1>Privacy</h1><p>We keep nothing. <a href=/gone>More</a>";

class PrivacyPage : public PlaytestOnBothLayouts {
 protected:
  PrivacyPage() { server.attach(options); }

  /// Leaves the page just built, with its first request unanswered.
  void openPage() {
    launch();
    // Holding starts before the tap, so the page's first request cannot be answered early.
    server.hold();
    tap("home_privacy_policy.png");
    waitFor("Info");
  }
  void answerFor(Seconds duration) {
    server.release();
    wait(duration);
  }
  /// Time passes, but no request is waited for.
  void stall(int seconds) {
    for (int i = 0; i < seconds * Harness::kFramesPerSecond; ++i) game->frame();
  }
  long requestsFor(const std::string& path) {
    return std::ranges::count(server.requests(), concat("https://", kDomain, path));
  }

  LoopbackServer server;
};
ON_BOTH_LAYOUTS(PrivacyPage);

TEST_P(PrivacyPage, ShowsThePolicyOverTheHomeScreenUntilItIsClosed) {
  server.serve("/privacy", {kPolicy});
  openPage();
  stall(1);
  EXPECT_TRUE(shows(kSpinner));
  // 31 s goes past the 30 s time-out, so the single request and the empty host calls below also
  // show that a loaded page stops the clock.
  answerFor(31);
  EXPECT_TRUE(shows("Privacy"));
  EXPECT_FALSE(shows(kSpinner));
  EXPECT_EQ(requestsFor("/privacy"), 1);

  tap("home_new_game.png");
  wait(1);
  EXPECT_THAT(happened().events, IsEmpty());
  EXPECT_THAT(happened().hostCalls, IsEmpty());
  EXPECT_THAT(happened().missing, IsEmpty());

  tap("webView_close.png");
  EXPECT_FALSE(shows("Info"));
  tap("home_new_game.png");
  waitForScene("Loadding");
}

TEST_P(PrivacyPage, AFailedLoadIsTriedAgainAfterAPause) {
  openPage();
  answerFor(0.7);
  // The first request has already failed when the policy is served, so it takes a second one,
  // between 0.7 and 1.2 s after the release, to fetch it.
  server.serve("/privacy", {kPolicy});
  EXPECT_TRUE(shows(kSpinner));
  EXPECT_EQ(requestsFor("/privacy"), 1);
  wait(0.5);
  EXPECT_TRUE(shows("Privacy"));
  EXPECT_FALSE(shows(kSpinner));
}

TEST_P(PrivacyPage, AfterHalfAMinuteItSaysSoOnceAndStopsTrying) {
  openPage();
  answerFor(29.5);
  EXPECT_THAT(happened().hostCalls, IsEmpty());
  // 29.5 + 0.6 = 30.1 s, just past the time-out; at about one try a second that makes some 30
  // requests.
  wait(0.6);
  EXPECT_FALSE(shows(kSpinner));
  const long requests = requestsFor("/privacy");
  EXPECT_NEAR(requests, 30, 1);

  wait(40);
  EXPECT_EQ(requestsFor("/privacy"), requests);
  EXPECT_THAT(happened().hostCalls,
              ElementsAre(Happenings::HostCall{
                  "showMessageOfWebView2",
                  {"Network Error",
                   "Sorry,we are unable to connect server at this time. Please check your internet "
                   "connection and try again."}}));
}

TEST_P(PrivacyPage, AnAnswerAfterTheTimeOutStillShowsThePolicy) {
  server.serve("/privacy", {kPolicy});
  openPage();
  stall(31);
  EXPECT_EQ(happened().hostCalls.size(), 1);
  answerFor(0.1);
  EXPECT_TRUE(shows("Privacy"));
}

TEST_P(PrivacyPage, OnceClosedNeitherItsAnswerNorItsTimeOutIsHeard) {
  openPage();
  stall(1);
  tap("webView_close.png");
  // Nothing is served, so a page still open would try again and, at 30 s, report the error.
  answerFor(31);
  EXPECT_EQ(requestsFor("/privacy"), 1);
  EXPECT_THAT(happened().hostCalls, IsEmpty());
}

TEST_P(PrivacyPage, ADeadLinkIsAskedForOnceAndLeavesThePolicyShown) {
  server.serve("/privacy", {kPolicy});
  openPage();
  answerFor(1);
  tap("More");
  // Long enough for both a retry and a time-out, neither of which a followed link gets.
  wait(40);
  EXPECT_EQ(requestsFor("/gone"), 1);
  EXPECT_TRUE(shows("Privacy"));
  EXPECT_THAT(happened().hostCalls, IsEmpty());
}

}  // namespace
}  // namespace mirthvale
