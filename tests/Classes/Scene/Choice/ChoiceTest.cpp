/*
 * Checks the option list parser on its own, then plays the prop choice and the music choice inside
 * a story on both layouts. Each scene test enters a story row by its code, presses an answer and
 * looks at what is shown, heard and stored. A prop choice holds the story until a later tap on the
 * picture, while a music choice lets it read on at the press and plays the piece afterwards. Tests
 * that need other options write their own table before they enter the scene.
 */
#include "Classes/Scene/Choice/OptionList.h"
#include "engine/audio/Audio.h"
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

TEST(OptionList, ReadsATextAndAFileFromEachOfFourLines) {
  // The letter comes from the line's position, not from its text: "->" on the second line is B.
  // The first arrow divides text from file, so "A.->x->y" has no text and the file "x->y". Blank
  // lines use up the four places, which is why D is read on line four and E on line five is not.
  // Spaces and a carriage return stay in the values.
  const std::vector<std::pair<std::string, std::vector<Option>>> cases{
      {"A.Tea->t.png\nB.Bun->b.png", {{"A", "Tea", "t.png"}, {"B", "Bun", "b.png"}}},
      {"A. Tea ->t.png\r\n", {{"A", " Tea ", "t.png\r"}}},
      {"A.->x->y\n->", {{"A", "", "x->y"}, {"B", "", ""}}},
      {"no arrow\n\n\nD.Four->4\nE.Five->5", {{"D", "Four", "4"}}},
      {"null", {}},
  };
  for (const auto& [lines, options] : cases) EXPECT_EQ(parseOptionList(lines), options) << lines;
}

class Choice : public FeaturePlaytest {
 protected:
  /// The buttons lie inside the panel, each clear of the next.
  static void expectColumnInPanel(const std::string& picture, std::size_t count) {
    const Rect panel = find("popup.png").box;
    const std::vector<Seen> buttons = findAll(picture);
    ASSERT_EQ(buttons.size(), count);
    // Heights grow upwards, so each button's top must be below the bottom of the one before it,
    // starting from the panel's own top.
    float ceiling = panel.top();
    for (const Seen& button : buttons) {
      EXPECT_LT(button.box.top(), ceiling);
      ceiling = button.box.y;
    }
    EXPECT_GT(ceiling, panel.y);
  }
};
ON_BOTH_LAYOUTS(Choice);

TEST_P(Choice, OfAPropStoresTheFirstPressAndShowsThePropUntilATap) {
  enter("PROP_1");
  wait(1);
  EXPECT_TRUE(shows("What to share?"));
  expectColumnInPanel("music_btn_1.png", 3);

  // Both presses land before the popup goes; the stored C and the single click show that the
  // second one did nothing.
  tap("Verse for Dalvern");
  tap("Buns for Orvel");
  EXPECT_NEAR(waitFor("poetry_book.png"), 0.4, 0.05);
  EXPECT_EQ(stored("storage_facechoice"), "C");
  EXPECT_FALSE(shows("popup.png"));
  EXPECT_THAT(heard(), ElementsAre("popup-open.mp3", "click.mp3"));

  tapAside();
  wait(1);
  ASSERT_FALSE(hasReadOn()) << "the tap came while the prop was popping";
  // The picture is 640 wide: left alone on the phone, enlarged to two thirds of the tablet.
  EXPECT_NEAR(find("poetry_book.png").box.width, isTablet() ? 1024 : 640, 0.1);

  tapAside();
  expectNextLine();
  EXPECT_FALSE(shows("poetry_book.png") || shows("touming_bg.png"));
}

TEST_P(Choice, OfAPropWithoutAPictureKeepsItsLinesLetterAndStillEnds) {
  // The empty first line makes Air the second option, so B must be stored although its picture
  // does not exist.
  writeScript("Choose Props.json", {{{"Code", "PROP_1"}, {"Options", "\nB.Air->nothing.png"}}});
  enter("PROP_1");
  tap("Air");
  wait(1);
  tapAside();
  expectNextLine();
  EXPECT_EQ(stored("storage_facechoice"), "B");
}

TEST_P(Choice, OfMusicHasRoomForThreePieces) {
  writeScript("Music.json", {{{"Code", "MUSIC_1"}, {"Options", "A.One->a\nB.Two->b\nC.Three->c"}}});
  enter("MUSIC_1");
  wait(1);
  expectColumnInPanel("music_btn_3.png", 3);
}

TEST_P(Choice, OfMusicReadsOnAtThePressAndThenPlaysAndStoresTheFirstPress) {
  enter("MUSIC_1");
  wait(1);
  EXPECT_TRUE(shows("\nWhat shall he play?"));
  expectColumnInPanel("music_btn_3.png", 2);
  EXPECT_FALSE(hasReadOn());

  tap("Gran's song");
  expectNextLine();
  tap("A waltz");
  EXPECT_THAT(heard(), ElementsAre("popup-open.mp3", "click.mp3"));

  wait(0.5);
  EXPECT_EQ(happened().sounds.back(), (Happenings::Sound{"read_between_the_lines.mp3", 1, true}));
  EXPECT_EQ(stored("storage_music_name"), "read_between_the_lines.mp3");
  EXPECT_FALSE(shows("popup.png") || shows("touming_bg.png"));
}

TEST_P(Choice, OfMusicTakesItsCodesFirstRowAndLeavesTheNextSceneWaiting) {
  // Two rows share the code, and the piece from the first must play. The black scene behind it
  // must then stay until a tap, so three seconds later the story has still not read on.
  const Row row{{"Code", "MUSIC_1"}, {"Options", "A.Only this->lake_waltz.mp3"}};
  writeScript("Music.json", {row, row.with("Options", "A.Not this->quiet_pages.mp3")});
  read({feature("MUSIC_1"), feature("BLACKSCENE"), say(kNextLine)});
  wait(1);
  tap("Only this");
  wait(3);
  EXPECT_THAT(audio().music().path, HasSubstr("lake_waltz.mp3"));
  EXPECT_TRUE(shows("BlackBg.jpg"));
  EXPECT_FALSE(hasReadOn());
}

}  // namespace
}  // namespace mirthvale
