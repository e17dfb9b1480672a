/*
 * Loads pages from a loopback server into a web view and checks which notices it gives, what it
 * shows and where links lead. The notices are collected as short texts of a word and a path. A
 * test serves its pages first, then visits or follows a link, and takes the notices heard since
 * the last look.
 */
#include "engine/ui/WebView.h"

#include "Classes/Settings.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

/// A web view alone in a scene.
class Browsing : public Playtest {
 protected:
  Browsing() {
    // The server has to enter itself in the options before the game is built from them.
    server.attach(options);
    game.emplace(options);
    const WebView::Notices notices{.shouldStartLoading =
                                       [this](WebView*, const std::string& address) {
                                         note("start", address);
                                         // A refused address is still noted as started, so a
                                         // refusal shows as a start with no finish after it.
                                         return !address.ends_with("forbidden");
                                       },
                                   .didFinishLoading = noting("finish"),
                                   .didFailLoading = noting("fail")};
    auto* scene = make<Scene>("Web");
    view = scene->addChild(make<WebView>(scene->size(), WebStyle{}, notices));
    director().replaceScene(scene, 0);
    game->frame();
  }

  void visit(const std::string& path) {
    view->load(site + path);
    wait(0.1);
  }
  void follow(const std::string& link) {
    tap(link);
    wait(0.1);
  }
  // Leaves the list empty, so that each expectation covers only what came after the one before.
  Texts takeNotices() { return std::exchange(heardNotices, {}); }

  const std::string site = concat("https://", kDomain);
  LoopbackServer server;
  WebView* view = nullptr;

 private:
  void note(const char* what, const std::string& address) {
    // Cuts the site off the front, which assumes that the address is at least that long; substr
    // throws on a shorter one.
    heardNotices.push_back(concat(what, " ", address.substr(site.size())));
  }
  std::function<void(WebView*, const std::string&)> noting(const char* what) {
    return [this, what](WebView*, const std::string& address) { note(what, address); };
  }

  Texts heardNotices;
};

TEST_F(Browsing, FollowsWebLinksFromTheAddressThatAnswered) {
  // The link "two" must be resolved against /docs/one, which answered, and so give /docs/two.
  // Against /start it would give /two.
  server.serve("/start", {.code = 302, .location = "/docs/one"});
  server.serve("/docs/one", {"Go <a href=two>on</a> or <a href=mailto:a@b.example>mail</a> or "
                             "<a href=file:///etc/passwd>file</a> or <a href=#top>top</a> or "
                             "<a href=javascript:go()>run</a> or <a href=/forbidden>stop</a>"});
  server.serve("/docs/two", {"Second"});
  visit("/start");
  EXPECT_THAT(takeNotices(), ElementsAre("start /start", "finish /start"));

  // Touches all texts but "on", plain words included. Only the forbidden link may even ask to
  // start, and the page must stay for the step after.
  for (const Seen& seen : look()) {
    if (seen.text != "on") follow(seen.text);
  }
  EXPECT_THAT(takeNotices(), ElementsAre("start /forbidden"));
  follow("on");
  EXPECT_THAT(takeNotices(), ElementsAre("start /docs/two", "finish /docs/two"));
  EXPECT_TRUE(shows("Second"));
  EXPECT_FALSE(shows("on"));
}

TEST_F(Browsing, AFailureIsFollowedByItsFinishAndKeepsThePage) {
  server.serve("/page", {"Kept"});
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  server.serve("/picture", {std::string("\x89PNG\0", 5)});
  visit("/page");
  for (const std::string path : {"/gone", "/picture"}) {
    takeNotices();
    visit(path);
    EXPECT_THAT(takeNotices(), ElementsAre("start " + path, "fail " + path, "finish " + path));
    EXPECT_TRUE(shows("Kept"));
  }
}

TEST_F(Browsing, ANewLoadDropsTheOneUnderWay) {
  server.serve("/new", {"New"});
  // There is no wait here, so the second load begins while the first is still open. The first then
  // gets neither a failure nor a finish.
  view->load(site + "/old");
  visit("/new");
  EXPECT_THAT(takeNotices(), ElementsAre("start /old", "start /new", "finish /new"));
}

TEST_F(Browsing, WrapsWithoutLosingTextAndScrollsToALinkAtTheEnd) {
  // Ninety letters without a blank cannot fit by wrapping at words, so the line has to be broken
  // inside the word.
  std::string text = std::string(90, 'w');
  std::string html = "<ul><li>" + text;
  for (int i = 0; i < 150; ++i) {
    html += concat(" é", i, "<a href=/other>a link</a>", i % 7 == 0 ? "<br><br>" : "");
    text += concat("é", i, "alink");
  }
  server.serve("/long", {html + "</ul><a href=/next>last</a>"});
  server.serve("/next", {"Arrived"});
  visit("/long");

  std::string shown;
  for (const Seen& seen : look()) {
    shown += seen.text;
    EXPECT_LT(seen.box.right(), view->width()) << seen.text;
  }
  // Blanks may vanish or appear where lines break, so both sides are compared without them.
  std::erase(shown, ' ');
  EXPECT_EQ(shown, "•" + text + "last");

  EXPECT_FALSE(shows("last"));
  for (int i = 0; i < 3; ++i) game->drag({300, 100}, {300, 1300});
  wait(1);
  follow("last");
  // The new page must begin at its top, although the old one was scrolled to its end.
  EXPECT_GT(find("Arrived").box.y, 0.9f * view->height());
}

}  // namespace
}  // namespace mirthvale
