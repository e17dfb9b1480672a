/*
 * Plays the reading scene with scripts the tests write: text wipe, speaker, pictures, sound,
 * choices, chapter changes and popups. read() begins a script and next() steps through it, whereas
 * tapBand() serves tests that look at the moment right after a tap. The saved row number and other
 * stored values show where the story stands, and several tests kill the game and resume from them.
 */
#include "Classes/Scene/ReadStory/ReadStory.h"
#include "engine/io/Store.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Reader = Playtest;

const std::string kThreeLines =
    "This line is long enough to be wrapped into three lines of the box on a phone.";

Row at(const std::string& background) { return say("Here.").with("Background_Pic", background); }

TEST_F(Reader, ANewGameAtTheChosenChapterReadsItFromTheTopAndReportsTheFirst) {
  writeScript("CH4.json", {say("Four."), say("Five.")});
  launch();
  // 605 is the chapter in CH4.json, so the script given to read() is passed over; the start is
  // still reported as chapter 1.
  globals().is_choose_chapter = 605;
  read({say("One.")});
  EXPECT_EQ(dialogue(), "Four.");
  EXPECT_EQ(stored("storage_chapter"), "605");
  EXPECT_EQ(stored("lastchapter"), "605");
  EXPECT_THAT(happened().events, ElementsAre("chapter_start_1"));
}

TEST_F(Reader, OnlyATapInTheBandStepsAndTheLastRowStays) {
  read({say("One."), say("Two.")});
  // One tap above the band and one below it leave the story at row 0.
  game->tap({375, 600});
  game->tap({375, 50});
  EXPECT_EQ(savedLine(), 0);

  next();
  next();
  EXPECT_EQ(dialogue(), "Two.");
  EXPECT_EQ(savedLine(), 1);
  EXPECT_THAT(happened().log, Contains("最后一行Last line number!"));
}

TEST_F(Reader, ATapDuringTheWipeHurriesItWithoutStepping) {
  const auto timeToType = [this] {
    const Seconds start = game->time();
    finishTyping();
    return game->time() - start;
  };
  open({say(kThreeLines), say(kThreeLines), say(kThreeLines)});
  const Seconds normal = timeToType();
  // 0.05 + 45 * 0.05 = 2.3 s for the three lines.
  EXPECT_NEAR(normal, 0.05 + 3 * 15 * 0.05, 0.16);

  tapBand();
  wait(0.15);
  // The first tap stepped to row 1; this one meets its wipe under way and ends it in less than
  // 0.35 s instead of 2.3 s.
  tapBand();
  EXPECT_LT(timeToType(), 0.35);
  EXPECT_EQ(savedLine(), 1);

  tapBand();
  // The hurry ends with its row: the next one takes the full time again.
  EXPECT_NEAR(timeToType(), normal, 0.05);
}

TEST_F(Reader, TheWipeUncoversLineAfterLineAndNeverHidesALongText) {
  open({say("MMMM MMMM MMMM " + std::string(90, 'M'))});
  wait(0.2);
  const Rect box = find(dialogue()).box;
  const auto hasInk = [&](int line, float x) {
    const Bitmap shot = game->shot();
    const int y =
        shot.height - static_cast<int>(box.top() - (static_cast<float>(line) + 0.5f) * 45.6f);
    for (int i = 0; i < 60; ++i) {
      if (shot.at(static_cast<int>(box.x + x) + i, y) == kInk) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasInk(0, 0));
  EXPECT_FALSE(hasInk(0, 300));
  EXPECT_FALSE(hasInk(1, 0));

  finishTyping();
  for (int line = 0; line < 5; ++line) EXPECT_TRUE(hasInk(line, 300)) << line;
}

TEST_F(Reader, ShowsTheSpeakerInABoxThatFitsTheName) {
  const auto by = [](const std::string& name) { return say("Hm.").with("Character", name); };
  read({say("Hm."), by("[NAMING_1]"), say("Hm."), by("Eight by"), by(std::string(25, 'i')),
        by("A voice outside")});
  EXPECT_FALSE(shows("story_name_box.png"));

  next();
  const float width = find("story_name_box.png").box.width;
  next();
  // The row just read names no speaker, and the last one stays.
  EXPECT_EQ(speaker(), "Ysolde");
  // Eight letters stretch the box to 1.4 times the width that fits Ysolde, 25 letters to 1.9
  // times.
  for (const float stretch : {1.4f, 1.9f}) {
    next();
    EXPECT_FLOAT_EQ(find("story_name_box.png").box.width, stretch * width);
  }
  next();
  EXPECT_FALSE(shows("story_name_box.png"));
}

TEST_F(Reader, PutsTheGivenNamesInPlaceOfTheirMarks) {
  launch();
  // This test stores [NAMING_2] alone: [NAMING_1] falls back to the default name and [NAMING_3] to
  // nothing.
  store().setText("[NAMING_2]", "Jam");
  read({say("[NAMING_1], [NAMING_2] and [NAMING_1] sail in <[NAMING_3]>.")});
  EXPECT_EQ(dialogue(), "Ysolde, Jam and Ysolde sail in <>.");
  EXPECT_THAT(happened().log, Contains("===============" + dialogue()));
}

TEST_F(Reader, PicturesStayUntilTheyAreReplacedOrCleared) {
  const auto cast = [](const std::string& names) {
    return say("Hm.").with("Character_Pic", names);
  };
  read({cast("orvel_calm.png").with("Props_Pic", "prop_cat.png"), say("Hm."),
        cast("ysolde_shy.png,tobin_sad.png"), cast("[NA]").with("Props_Pic", "[NA]")});
  next();
  EXPECT_NEAR(find("orvel_calm.png").box.centre().x, 375, 0.1);
  EXPECT_TRUE(shows("prop_cat.png"));

  next();
  EXPECT_FALSE(shows("orvel_calm.png"));
  EXPECT_THAT(look(), Contains(testing::Field(&Seen::picture, "orvel_calm.png"))) << "only parked";
  // A pair stands at 210 and 525 across a width of 750, a lone picture at 375.
  EXPECT_NEAR(find("ysolde_shy.png").box.centre().x, 0.28 * 750, 0.1);
  EXPECT_NEAR(find("tobin_sad.png").box.centre().x, 0.7 * 750, 0.1);

  next();
  EXPECT_FALSE(shows("ysolde_shy.png") || shows("tobin_sad.png") || shows("prop_cat.png"));
  EXPECT_THAT(happened().missing, IsEmpty());
}

TEST_F(Reader, ANewBackgroundFadesInAfterTheOldAndSurvivesAKill) {
  read({at("sky_day_clear.jpg"), at("bakery.jpg")});
  tapBand();
  wait(0.15);
  EXPECT_NEAR(find("sky_day_clear.jpg").opacity, 120, 20);
  wait(1);
  EXPECT_EQ(find("bakery.jpg").opacity, 255);

  killAndRelaunch();
  resume();
  EXPECT_EQ(find("bakery.jpg").opacity, 255);
}

TEST_F(Reader, NoLineIsReadOverAFadedOutBackground) {
  // Three ways to reach the orchard: by a step, on the opening row, and past a row that is
  // skipped. The sky read first is what has to fade.
  const std::map<std::string, Rows> scripts{
      {"a second new game", {at("sky_day_clear.jpg"), at("orchard.jpg")}},
      {"a new game that opens elsewhere", {at("orchard.jpg"), say("Two.")}},
      {"after a conditional row", {say("One."), say("{D}No."), at("orchard.jpg")}},
  };
  for (const auto& [name, rows] : scripts) {
    read({at("sky_day_clear.jpg")});
    read(rows);
    next();
    wait(1.2);
    EXPECT_EQ(find("orchard.jpg").opacity, 255) << name;
  }
}

TEST_F(Reader, PlaysMusicAndEffectsAndBringsTheMusicBackOnResume) {
  read({say("One.").with("Background_Music", "lake_waltz.mp3").with("Sound_Effect", "thunder.mp3"),
        say("Two."), say("Three.").with("Background_Music", "[NA]")});
  next();
  EXPECT_THAT(happened().sounds, ElementsAre(Happenings::Sound{"lake_waltz.mp3", 1, true},
                                             Happenings::Sound{"thunder.mp3", 1, false}));
  // The saved row, Two., has no music of its own, so resuming has to recall that of the row
  // before.
  killAndRelaunch();
  resume();
  EXPECT_THAT(audio().music().path, testing::EndsWith("lake_waltz.mp3"));
  next();
  EXPECT_EQ(audio().music().id, kInvalidPlayId);
}

TEST_F(Reader, AChoiceSteersTheConditionalRows) {
  // A colon after the label, plain or full-width, is not part of the option. {A} and {B} rows are
  // read only after that answer, so Water goes straight to Bye.
  const Rows script{say("[A]Tea"),   say("[B]:Coffee"), say("[C]：Water"),
                    say("{A}Milk?"), say("{B}Sugar?"),  say("Bye.")};
  const std::map<std::string, Texts> lines{
      {"Tea", {"Milk?", "Bye."}}, {"Coffee", {"Sugar?", "Bye."}}, {"Water", {"Bye."}}};
  for (const auto& [option, expected] : lines) {
    read(script);
    EXPECT_FALSE(shows("input_box.png"));
    press(option);
    for (const std::string& line : expected) {
      EXPECT_EQ(dialogue(), line) << option;
      next();
    }
  }
}

TEST_F(Reader, TheRowAfterAChoiceIsNeverSkipped) {
  read({say("[A]Alone"), say("After one."), say("{B}No."), say("[A]Up"), say("[B]Down"),
        say("After two."), say("[A]Last")});
  press("Alone");
  EXPECT_EQ(dialogue(), "After one.");
  next();
  press("Down");
  EXPECT_EQ(dialogue(), "After two.");
  next();
  press("Last");
  // No row follows the last choice, yet the box hidden during a choice comes back.
  EXPECT_TRUE(shows("input_box.png"));
}

TEST_F(Reader, AGoToLineRowReturnsToTheChoiceAfterTheAnswerBeforeIt) {
  read({say("Well?"), say("[A]Wrong"), say("[B]Right"), say("{A}Think again."),
        feature("GO_TO_LINE"), say("Yes!")});
  next();
  // Wrong reads row 3, and row 4 sends the story back to the choice at row 1. Right passes over
  // both and reads row 5.
  press("Wrong");
  next();
  waitFor("Right");
  press("Right");
  waitFor("Yes!");
}

TEST_F(Reader, AGoRowReachedByPassingOverOthersStillChangesChapter) {
  writeScript("CH2.json", {say("Second.")});
  for (const char* dialogue : {"null", "Unmarked", "{}Marked"}) {
    // No choice was made, so {A}No. is passed over; the GO row behind it must act whatever its
    // Dialogue holds.
    read({say("One."), say("{A}No."), feature("GO_CH2").with("Dialogue", dialogue)});
    next();
    waitFor("Second.");
  }
}

TEST_F(Reader, AChapterChangeIsSavedAtOnceAndOnlyTheSeventhBranchSkipsLoading) {
  writeScript("CH4.json", {say("Four."), feature("GO_7A")});
  writeScript("7B.json", {say("Seven.")});
  read({say("One."), feature("INTERSTITIAL_AD"), feature("GO_CH4")});
  tapBand();
  EXPECT_EQ(happened().events.back(), "chapter_start_4");

  // The kill comes with no wait after the change, so Four. is found again only if the new chapter
  // was saved at that moment.
  killAndRelaunch();
  resume();
  EXPECT_EQ(dialogue(), "Four.");
  tapBand();
  EXPECT_NEAR(waitFor("Seven."), 1, 0.05);
  EXPECT_EQ(happened().events.back(), "branch_start_7b");
}

TEST_F(Reader, AGoRowThatNamesNoChapterReadsItsOwnAgainFromTheTop) {
  read({say("One."), say("Two."), feature("GO_ON")});
  next();
  tapBand();
  // The reload goes through the loading scene, keeps chapter 602 and reports its start a second
  // time.
  waitForScene("Loadding");
  waitFor("One.");
  EXPECT_EQ(stored("storage_chapter"), "602");
  EXPECT_EQ(savedLine(), 0);
  EXPECT_THAT(happened().events, ElementsAre("chapter_start_1", "chapter_start_1"));
}

TEST_F(Reader, AResumeOntoAGoRowArrivesInTheNewChapter) {
  writeScript("CH2.json", {say("Second.")});
  read({say("One."), feature("GO_CH2")});
  // Puts the save on the GO row itself, row 1, without reading it, so the resume has to carry out
  // the change.
  progress().setChapterCount("1");
  killAndRelaunch();
  resume();
  EXPECT_EQ(dialogue(), "Second.");
  EXPECT_EQ(stored("storage_chapter"), "603");
}

TEST_F(Reader, ShakesEndWhereTheyBeganAndReadOnByThemselves) {
  for (const auto& [code, picture] : {std::pair{"SHAKE_DIALOGUE_BG", "input_box.png"},
                                      std::pair{"SHAKE_BACKGROUND", "sky_day_clear.jpg"}}) {
    read({say("One."), feature(code), say("Two.")});
    const float rest = find(picture).box.y;
    tapBand();
    wait(0.07);
    EXPECT_GT(find(picture).box.y, rest + 15);
    // 0.07 + 0.73 = 0.8 s from the tap until the row after the shake is reached.
    EXPECT_NEAR(waitUntil([] { return savedLine() == 2; }), 0.73, 0.04);
    EXPECT_NEAR(find(picture).box.y, rest, 0.01);
  }
}

TEST_F(Reader, ReadsOnPastCodesThatOpenNothing) {
  read({feature("GO_TO_LINE"), feature("NO_SUCH_THING"), say("Still here."), say("{A}The end")});
  waitFor("Still here.");
  EXPECT_THAT(happened().log, Contains(HasSubstr("NO_SUCH_THING")));
  finishTyping();
  // No choice was made, so the {A} row is passed over, and with nothing behind it the text stays.
  next();
  EXPECT_EQ(dialogue(), "Still here.");
}

TEST_F(Reader, ALastRowThatLooksAtTheRowAfterItFindsNone) {
  for (const char* code : {"EYE_OPEN", "INTERSTITIAL_AD"}) {
    read({say("One."), feature(code)});
    tapBand();
    waitUntil([this] { return std::ranges::count(happened().log, "最后一行Last line number!"); });
    EXPECT_EQ(savedLine(), 1) << code;
    EXPECT_TRUE(shows("sky_day_clear.jpg")) << code;
  }
}

TEST_F(Reader, TheBackKeyOpensAndClosesTheExitPopupWhichHoldsTheStory) {
  read({say("One."), say("Two.")});
  game->key(Key::Back);
  // The popup holds the story, so this step leaves it at row 0.
  next();
  EXPECT_EQ(savedLine(), 0);
  game->key(Key::Back);
  EXPECT_FALSE(shows("Are you sure to exit this app ?"));
  next();
  EXPECT_EQ(dialogue(), "Two.");

  tap("story_menu.png");
  wait(0.5);
  tap("story_feed_back.png");
  waitFor("Feedback");
  game->key(Key::Back);
  EXPECT_FALSE(shows("Are you sure to exit this app ?")) << "over a popup of the menu";
}

TEST_F(Reader, InADebugBuildItCanReadByItselfUpToAChoice) {
  options.debug = true;
  read({say("One."), say(kThreeLines), say("Three."), say("[A]Stop"), say("Four.")});
  tap("story_debug.png");
  // The wrapped row alone would wipe for 2.3 s, so reading by itself does not wait for it.
  EXPECT_LT(waitFor("Stop"), 1);
}

TEST_F(Reader, CanStepBackOneRow) {
  read({say("One."), say("Two."), say("Three.")});
  next();
  // The reader has to be the scene's first child; otherwise the cast to a reference throws.
  dynamic_cast<ReadStory&>(*director().runningScene()->children().front()).lastTimeReadStory();
  finishTyping();
  EXPECT_EQ(dialogue(), "One.");
  next();
  EXPECT_EQ(dialogue(), "Two.");
}

}  // namespace
}  // namespace mirthvale
