/*
 * Exercises the popup that lists other stories: packaged ones offline, a cached or served
 * MoreStory.json with a test server, and the popup opened from within a story. Icons missing from
 * the cache are fetched and then shown in their rows, with 11.png as the fallback, and a tapped
 * row hands its link to the host. The tests read the results from what is on screen, what was
 * requested, what lies in the cache and which calls reached the host. In a story, the open list
 * also holds back what comes after it.
 */
#include "tests/support/StoryService.h"

namespace mirthvale {
namespace {

constexpr const char* kClose = "popup_close.png";

class Library : public StoryService {
 protected:
  void openList() {
    launch();
    tap("home_morestories.png");
    wait(0.5);
  }

  /// The icon in the row of that name.
  static std::string iconOf(const std::string& story) {
    // The name label and the icon are children of the same row, the icon under tag 111. The seen
    // items are searched for that very node because they carry the picture's name.
    const Node* row = find(story).node->parent();
    for (const Seen& seen : look()) {
      if (seen.node == row->childByTag(111)) return seen.picture;
    }
    return "";
  }
};

using LibraryOffline = PlaytestOnBothLayouts;
ON_BOTH_LAYOUTS(LibraryOffline);

TEST_P(LibraryOffline, ShowsThePackagedStoriesAndOpensTheirLinks) {
  launch();
  // The place is noted now because the popup will cover the button, and the tap there must land on
  // the popup instead.
  const Vec2 newGameButton = find("home_new_game.png").box.centre();
  tap("home_morestories.png");
  wait(0.5);
  EXPECT_TRUE(shows("ZELQ0001.jpg") && shows("ZELQ0002.jpg") && shows("ZELQ0003.jpg"));
  EXPECT_THAT(happened().missing, IsEmpty());

  forget();
  tap("ZELQ0002.jpg");
  ASSERT_TRUE(find("library_popup.png").node->covers(newGameButton));
  game->tap(newGameButton);
  tap(kClose);
  tap(kClose);
  wait(0.5);
  EXPECT_FALSE(shows("More Games"));
  EXPECT_THAT(happened().hostCalls,
              ElementsAre(Happenings::HostCall{
                  "openURl", {"https://mirthvale.example/stories/a-winter-of-small-stars"}}));
  EXPECT_THAT(happened().events, IsEmpty());
  // Of the four taps two make a sound. The one on the covered button and the second on the closing
  // popup have no effect.
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "click.mp3"));

  tap("home_new_game.png");
  waitForScene("Loadding");
}

TEST_F(Library, ACachedListThatIsBrokenIsEmpty) {
  cache("MoreStory.json", "{");
  openList();
  EXPECT_TRUE(shows("Nor more library"));
}

// b.jpg is cached already and is not asked for. absent.jpg is tried three times before its row
// settles for the fallback, and a name that contains that of a packaged picture ends up showing
// the packaged one.
TEST_F(Library, FetchesTheMissingIconsIntoTheirRows) {
  cache("MoreStory.json", listOf({"a.jpg", "b.jpg", "absent.jpg", "x-ZELQ0002.jpg"}));
  cache("b.jpg", jpeg());
  serveIcons({"a.jpg", "x-ZELQ0002.jpg"});
  openList();
  EXPECT_THAT(iconRequests(),
              ElementsAre("a.jpg", "absent.jpg", "absent.jpg", "absent.jpg", "x-ZELQ0002.jpg"));
  EXPECT_THAT((Texts{iconOf("Story 0"), iconOf("Story 1"), iconOf("Story 2"), iconOf("Story 3")}),
              ElementsAre("a.jpg", "b.jpg", "11.png", "ZELQ0002.jpg"));
}

// An icon's name becomes a file name in the cache, so names that are empty, climb to a parent
// folder, hold odd bytes or equal the list's own file are refused before any request. Their rows
// still appear, with the fallback.
TEST_F(Library, HostileIconsAreNeitherFetchedNorShown) {
  // Raw into the JSON: a control byte and a backslash.
  const std::string list = listOf({"MoreStory.json", "..", ".", "", "a\\u0001.jpg", "a\\\\b.jpg",
                                   "file:///etc/passwd", "good.jpg"});
  serveList(list);
  serveIcons({"MoreStory.json", "good.jpg"});
  openList();
  EXPECT_THAT(iconRequests(), ElementsAre("good.jpg"));
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json", "good.jpg"));
  // MoreStory.json was on offer as an icon too; the list must not have been replaced by it.
  EXPECT_EQ(cachedList(), list);
  // Five of the eight rows are in sight at first, and the drag brings up the other three.
  EXPECT_EQ(findAll("11.png").size(), 5U);
  game->drag({375, 300}, {375, 900});
  wait(1);
  EXPECT_THAT((Texts{iconOf("Story 5"), iconOf("Story 6"), iconOf("Story 7")}),
              ElementsAre("11.png", "11.png", "good.jpg"));
}

// The number of rows follows the elements of "apps", whatever they are: the nested arrays make one
// element, an object is no list and gives 0, and the mixed array gives 4. The deep nesting also
// shows that reading the list does not run out of stack.
TEST_F(Library, ListsOfTheWrongShapeAreKeptAndShownWithoutFetchingAnything) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::pair<std::string, std::size_t> cases[] = {
      {concat(R"({"apps": )", deep, "}"), 1},
      {R"({"apps": {"icon": "https://cdn.mirthvale.example/icons/a.jpg"}})", 0},
      {R"({"apps": [{"name": 7, "url": [], "icon": {"a": 1}}, 3, "x", null]})", 4},
  };
  serveIcons({"a.jpg"});
  for (const auto& [list, rows] : cases) {
    serveList(list);
    game.reset();
    openList();
    EXPECT_EQ(cachedList(), list) << rows;
    EXPECT_EQ(findAll("11.png").size(), rows);
    EXPECT_EQ(shows("Nor more library"), rows == 0);
  }
  // A name given as a number is shown as text.
  EXPECT_TRUE(shows("7"));
  EXPECT_THAT(iconRequests(), IsEmpty());
}

// One icon is a web page under a picture's name and two are cut in half. Being in the cache is not
// enough: each must decode as a whole picture to be shown.
TEST_F(Library, AnIconThatIsNoWholePictureShowsTheFallback) {
  const std::string png = packaged("language/english/ui/11.png");
  cache("MoreStory.json", listOf({"page.png", "half.png", "half.jpg", "whole.png"}));
  server.serve("/icons/page.png", {"<html>"});
  cache("half.png", png.substr(0, png.size() / 2));
  cache("half.jpg", jpeg().substr(0, jpeg().size() / 2));
  cache("whole.png", png);
  openList();
  EXPECT_EQ(findAll("11.png").size(), 3U);
  EXPECT_EQ(iconOf("Story 3"), "whole.png");
}

// The table makes few rows and refills them while scrolling, so a row must drop the icon and link
// of the story it showed before.
TEST_F(Library, ReusedRowsShowTheirOwnStory) {
  Texts icons;
  for (int i = 0; i < 12; ++i) icons.push_back(concat(i, ".jpg"));
  cache("MoreStory.json", listOf(icons));
  serveIcons({"0.jpg", "1.jpg", "2.jpg", "10.jpg"});
  openList();
  const Node* rows = find("Story 0").node->parent()->parent();
  for (int i = 0; i < 3; ++i) game->drag({375, 300}, {375, 900});
  wait(1);

  EXPECT_FALSE(shows("Story 0"));
  EXPECT_EQ(iconOf("Story 10"), "10.jpg");
  // At the end of the list stories 7 to 11 are in sight. Of these only 10.jpg was served, which
  // leaves four fallbacks.
  EXPECT_EQ(findAll("11.png").size(), 4U);
  // Twelve stories, but at most six row nodes: this is what makes the rows get reused.
  EXPECT_LE(rows->children().size(), 6U);
  forget();
  tap("10.jpg");
  EXPECT_THAT(happened().hostCalls,
              ElementsAre(Happenings::HostCall{"openURl", {"https://s.test/10"}}));
}

TEST_F(Library, ALongNameIsCutAndAnEmptyLinkOpensNothing) {
  cache("MoreStory.json",
        R"({"apps": [{"name": "The Long and Winding Tale of the Valley Below", "url": ""}]})");
  openList();
  EXPECT_TRUE(shows("The Long and Winding Tale of..."));
  forget();
  tap("11.png");
  // The log proves that the tap reached the row, so the absence of a host call is due to the empty
  // link.
  EXPECT_THAT(happened().log, Contains("cell touched at index: 0"));
  EXPECT_THAT(happened().hostCalls, IsEmpty());
}

// The server holds back the answer for a.jpg until the popup is gone. The late answer must neither
// be stored nor start the request for b.jpg, which would otherwise come next.
TEST_F(Library, AnAnswerAfterThePopupIsGoneIsDropped) {
  cache("MoreStory.json", listOf({"a.jpg", "b.jpg"}));
  serveIcons({"a.jpg", "b.jpg"});
  launch();
  server.hold();
  tap("home_morestories.png");
  tap(kClose);
  waitUntil([] { return !shows("More Games"); });
  server.release();
  wait(1);
  EXPECT_THAT(iconRequests(), ElementsAre("a.jpg"));
  EXPECT_THAT(cachedFiles(), ElementsAre("MoreStory.json"));
}

using LibraryInTheStory = Playtest;

// Opened from the menu, the list swallows taps on the text band, and closing it leaves the story
// on its line. Opened by a row of the script, closing it reads on to "Two." by itself.
TEST_F(LibraryInTheStory, TheMenusListHoldsTheLineAndARowsListReadsOn) {
  read({say("One."), feature("MORE_GAME"), say("Two.")});
  tap("0001.png");
  tapBand();
  tap(kClose);
  wait(1);
  EXPECT_FALSE(shows("More Games"));
  EXPECT_EQ(dialogue(), "One.");

  next();
  wait(2);
  EXPECT_FALSE(shows("Two."));
  tap(kClose);
  waitFor("Two.");
}

TEST_F(LibraryInTheStory, TheLoadingScreenWaitsForIt) {
  writeScript("CH4.json", {say("Later.")});
  read({say("One."), feature("MORE_GAME"), feature("GO_CH4")});
  tapBand();
  // Loading would long be over after 8 seconds; the open list alone keeps the screen there.
  wait(8);
  EXPECT_EQ(Harness::scene(), "Loadding");
  tap(kClose);
  waitFor("Later.");
  EXPECT_THAT(happened().events, Contains("ch4_more_game_list_close"));
}

// The event begins with the label of the chapter being entered, so GO_1A reports "ch1b". For 9B
// there is no label, and the bare "ch" remains.
TEST_F(LibraryInTheStory, ItsCloseAtAChapterStartIsReportedWithTheChaptersLabel) {
  // Without a face choice, a pair leads to its B file.
  const std::pair<const char*, const char*> cases[] = {
      {"GO_CH4", "ch4_more_game_list_close"},
      {"GO_1A", "ch1b_more_game_list_close"},
      {"GO_9A", "ch_more_game_list_close"},
  };
  for (const char* file : {"CH4.json", "1B.json", "9B.json"}) writeScript(file, {say("Later.")});
  for (const auto& [code, event] : cases) {
    SCOPED_TRACE(code);
    read({say("One."), feature("MORE_GAME"), feature(code)});
    tapBand();
    waitFor("More Games");
    tap(kClose);
    waitFor("Later.");
    EXPECT_THAT(happened().events, Contains(event));
  }
}

// At this ending the list comes up where "Rate Us" might be expected, and closing it returns to
// the home screen. The save is gone by then, so resuming is refused.
TEST_F(LibraryInTheStory, ClosingItAtTheThirdEndingGoesHome) {
  writeScript("EC.json", {say("The end."), feature("IS_ENDING")});
  read({say("Well?"), say("[A]Stay"), say("[B]Leave"), feature("GO_EC")});
  next();
  tap("Stay");
  waitFor("The end.");
  finishTyping();
  next();
  EXPECT_FALSE(shows("Rate Us"));
  tap(kClose);
  waitForScene("Home");
  wait(1);
  tap("home_resume.png");
  waitFor("Save file not found. Please start a new game.");
}

}  // namespace
}  // namespace mirthvale
