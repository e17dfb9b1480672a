/*
 * Plays the reading screen's menu, popups and interludes as a reader would, by taps, waits and the
 * back key. A test writes a short script with read(), acts on it, and then compares what is on
 * screen, what was heard or sent, and which line was saved. Much of it concerns timing: presses
 * that come while something moves, opens or closes must neither skip a line nor lose the reader's
 * place.
 */
#include "Classes/Globals.h"
#include "engine/audio/Audio.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

class StoryMenu : public PlaytestOnBothLayouts {
 protected:
  // Leaves the menu time to unfold before pressing the entry, since presses are ignored while it
  // moves.
  void choose(const std::string& entry) {
    tap("story_menu.png");
    wait(0.5);
    tap(entry);
    wait(0.3);
  }
  // The entries lie under the menu's icon when folded, so less than one unit between the two left
  // edges means folded.
  static bool isFolded() {
    return shows("story_menu.png") &&
           std::abs(find("story_home.png").box.x - find("story_menu.png").box.x) < 1;
  }
};
ON_BOTH_LAYOUTS(StoryMenu);

TEST_P(StoryMenu, UnfoldsIgnoresPressesWhileMovingAndFoldsWhenReadingGoesOn) {
  read({say("One."), say("Two."), say("[A]Wait")});
  tap("story_menu.png");
  wait(0.3);
  // At 0.3 s the menu is still unfolding, so this press is dropped and the menu ends up open.
  tap("story_cloose.png");
  wait(0.3);
  EXPECT_FALSE(isFolded());

  next();
  EXPECT_TRUE(isFolded());
  EXPECT_EQ(dialogue(), "Two.");

  next();
  // The second next() has brought up the choice, during which the menu does not unfold.
  tap("story_menu.png");
  wait(0.5);
  EXPECT_TRUE(isFolded()) << "during a choice";
}

TEST_P(StoryMenu, TheSoundSwitchSilencesEverythingUntilItIsPressedAgain) {
  read({say("One.").with("Background_Music", "lake_waltz.mp3"),
        say("Two.").with("Sound_Effect", "thunder.mp3")});
  choose("story_music.png");
  next();
  EXPECT_EQ(audio().music().volume, 0);
  // An effect is still started while the sound is off, but at volume 0.
  EXPECT_EQ(happened().sounds.back(), (Happenings::Sound{"thunder.mp3", 0, false}));

  choose("story_music_close.png");
  EXPECT_EQ(audio().music().volume, 1);
  // Switching the sound off sends an event; switching it on again adds none.
  EXPECT_THAT(happened().events, ElementsAre("chapter_start_1", "menu_sound_off"));
}

TEST_P(StoryMenu, TheFeedbackEntrySendsItsEventAndARefusedIconTapStillCounts) {
  read({say("One."), say("[A]Wait")});
  choose("story_feed_back.png");
  EXPECT_TRUE(isFolded());
  EXPECT_TRUE(globals().openMenuPop);
  EXPECT_THAT(happened().events, ElementsAre("chapter_start_1", "menu_feedback"));
  // One click is for the menu, one for the entry, and then comes the popup's own sound.
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "click.mp3", "popup-open.mp3"));

  tap("no_btn.png");
  wait(0.5);
  next();
  // Drops the events and sounds so far, so that the checks below see the icon's tap alone.
  forget();
  tap("0001.png");
  wait(0.5);
  EXPECT_THAT(happened().events, ElementsAre("more_game_reading"));
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_FALSE(shows("library_popup.png"));
}

TEST_P(StoryMenu, TheIconCyclesThroughItsPictures) {
  read({say("One.")});
  // Each picture stays for five seconds, so the loop ends 10 s into the cycle.
  for (const char* picture : {"0001.png", "0002.png"}) {
    EXPECT_TRUE(shows(picture));
    wait(5);
  }
  // This leads to 60 s, when the last picture shows; five seconds later the first is back,
  // together with 2333.png.
  wait(50);
  EXPECT_TRUE(shows("home_morestories.png") && !shows("2333.png"));
  wait(5);
  EXPECT_TRUE(shows("0001.png") && shows("2333.png"));
  EXPECT_THAT(happened().missing, IsEmpty());
}

TEST_P(StoryMenu, NothingGetsThroughOnTheWayHomeAndTheProgressIsKept) {
  read({say("One."), say("Two."), say("Three.")});
  next();
  choose("story_home.png");
  tap("no_btn.png");
  wait(0.5);
  choose("story_home.png");
  // The button's place is noted while the popup still shows it, because the tap on that spot comes
  // after the popup has gone.
  const Vec2 no = find("no_btn.png").box.centre();
  tap("yes_btn.png");
  waitFor("jindutiao.png");

  tapBand();
  game->tap(no);
  game->key(Key::Back);
  EXPECT_FALSE(shows("Are you sure to exit this app ?"));
  waitFor("home_resume.png");
  wait(0.5);
  resume();
  EXPECT_EQ(dialogue(), "Two.");
}

TEST_P(StoryMenu, TheIconOpensNoListOnTheWayHomeAndTheHomeScreenAnswers) {
  read({say("One.")});
  choose("story_home.png");
  tap("yes_btn.png");
  tap("0001.png");
  EXPECT_FALSE(shows("library_popup.png"));
  waitFor("home_resume.png");
  wait(0.5);
  resume();
  EXPECT_EQ(dialogue(), "One.");
}

TEST_P(StoryMenu, AListThatClosesOverAChoiceLeavesTheChoiceWaiting) {
  read({say("One."), say("[A]Tea"), say("[B]Coffee"), say("Two.")});
  choose("story_home.png");
  // The list opens while the popup is closing, and the popup then gives the reader its taps back.
  tap("no_btn.png");
  tap("0001.png");
  wait(0.5);
  tapBand();
  tap("popup_close.png");
  wait(0.5);

  next();
  press("Coffee");
  EXPECT_EQ(dialogue(), "Two.");
  // Rows count from 0: "One." is 0, the two answers are 1 and 2, and "Two." is 3.
  EXPECT_EQ(savedLine(), 3);
  EXPECT_EQ(stored("storage_facechoice"), "B");
}

using Interlude = Playtest;

TEST_F(Interlude, CoversTheReaderThenReadsOnWithTheMusicRestarted) {
  read({say("One.").with("Background_Music", "lake_waltz.mp3"), feature("INTERSTITIAL_AD"),
        say("Two.")});
  tapBand();
  EXPECT_EQ(audio().music().id, kInvalidPlayId);
  // Row 1 is the interlude, so a saved line of 2 means that reading has gone on by itself, a
  // little over three seconds after the tap.
  EXPECT_NEAR(waitUntil([] { return savedLine() == 2; }), 3.14, 0.06);
  EXPECT_FALSE(shows("loading_bg.png"));
  EXPECT_THAT(audio().music().path, testing::EndsWith("lake_waltz.mp3"));
}

// Starts each test at the popup that a PRE_ROLL row puts between two lines, 1.5 s after the tap
// that leaves "One.".
class ContinuePopup : public Playtest {
 protected:
  void SetUp() override {
    read({say("One."), feature("PRE_ROLL"), say("Two.")});
    tapBand();
    EXPECT_NEAR(waitFor("continue_on_btn.png"), 1.5, 0.04);
  }
};

TEST_F(ContinuePopup, WithoutANetworkItOffersRetriesUntilThereIsOne) {
  game->setNetwork(false);
  tap("continue_on_btn.png");
  waitFor("Network Error");
  EXPECT_FALSE(shows("home.png"));

  tap("retry_btn.png");
  waitFor("Introduction_close.png");
  EXPECT_FALSE(shows("retry_btn.png"));
  // A retry without a network swaps the button for a waiting state, and the error returns after
  // three seconds.
  EXPECT_NEAR(waitFor("Network Error"), 3, 0.04);

  game->setNetwork(true);
  tap("retry_btn.png");
  EXPECT_LT(waitFor("Two."), 0.6);
}

TEST_F(ContinuePopup, GoingHomeKeepsThePlaceAtThePopup) {
  tap("home.png");
  // Once home is pressed, the other button must not lead on to "Two."; the popup is met again on
  // resuming.
  tap("continue_on_btn.png");
  waitForScene("Home");
  resume();
  waitFor("continue_on_btn.png");
}

// From the press that leaves the reader until the home screen has come, neither a tap nor the
// back key reaches the reader, so the saved line is the one that was on screen.
TEST_P(StoryMenu, NoTapOrBackKeyReachesTheReaderAfterAPressThatLeavesIt) {
  struct Way {
    const char* name;
    Rows rows;
    std::function<void()> press;
  };
  const std::vector<Way> ways{
      {"the menu's home and yes",
       {say("One."), say("Two."), say("Three.")},
       [this] {
         next();
         choose("story_home.png");
         tap("yes_btn.png");
       }},
      {"the continue popup's home",
       {say("One."), feature("PRE_ROLL"), say("Two.")},
       [this] {
         tapBand();
         waitFor("home.png");
         tap("home.png");
       }},
  };
  for (const Way& way : ways) {
    // The delays spread over the time in which the popup closes and the scene changes, and each
    // starts from a freshly read script.
    for (const Seconds delay : {0.02, 0.1, 0.2, 0.3, 0.35}) {
      SCOPED_TRACE(testing::Message() << way.name << ", " << delay << " s after the press");
      read(way.rows);
      way.press();
      // Taken right after the press, so a later tap that moved the reader on would show as a
      // different line.
      const int line = savedLine();
      wait(delay);
      game->key(Key::Back);
      tapBand();
      EXPECT_FALSE(shows("Are you sure to exit this app ?"));
      waitForScene("Home");
      EXPECT_EQ(savedLine(), line);
    }
  }
}

}  // namespace
}  // namespace mirthvale
