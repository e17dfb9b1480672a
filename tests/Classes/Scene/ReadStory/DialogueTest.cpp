/*
 * Reads short scripts to check dialogue rows: where a GO_TO_LINE row returns to, what feature and
 * empty rows leave on screen, and how reading by itself is held and stopped. Progress is followed
 * through the saved row number, which counts from 0.
 */
#include "Classes/Globals.h"
#include "Classes/Scene/ReadStory/ReadStoryAttribute.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

using Dialogue = Playtest;

// The row that a GO_TO_LINE row returns to is the option whose pieces hold an "A", where the
// piece right after a label is not looked at.
TEST_F(Dialogue, AnOptionThatHoldsAnAIsWhereAGoToLineRowReturns) {
  const std::map<std::string, bool> options{
      {"[A]Tea", true},    {"[B]Apple", false},   {"[Apple]", true},      {"[B]Milk[Apple]", true},
      {"[B]Tea[A]", true}, {"[B]A[C]Tea", false}, {"Ask [B]Milk", false},
  };
  launch();
  for (const auto& [option, returnsHere] : options) {
    // 7 matches no row of the script, so it stays only if the option, row 1, was not taken.
    ReadStoryAttribute::setGoToLine(7);
    read({say("So?"), say(option), say("After.")});
    next();
    EXPECT_EQ(ReadStoryAttribute::getGoToLine(), returnsHere ? 1 : 7) << option;
  }
}

TEST_F(Dialogue, AFeaturesRowShowsItsPropAloneAndAnEmptyLineClearsTheBox) {
  read({say("One."),
        feature("SHAKE_BACKGROUND")
            .with("Props_Pic", "prop_cat.png")
            .with("Character_Pic", "tobin_sad.png"),
        say("null"), say("Three.")});
  tapBand();
  wait(0.1);
  EXPECT_TRUE(shows("prop_cat.png"));
  EXPECT_FALSE(shows("tobin_sad.png"));

  // The feature row steps on without a tap to row 2, whose null text empties the box.
  waitUntil([] { return savedLine() == 2; });
  wait(0.15);
  EXPECT_FALSE(shows("One."));
  next();
  EXPECT_EQ(dialogue(), "Three.");
}

TEST_F(Dialogue, ReadingByItselfHoldsUnderAPopupAndStopsWhenSwitchedOff) {
  options.debug = true;
  read({say("One."), say("Two, which is long enough to take two lines of the box on a phone."),
        say("Three."), say("Four.")});
  // Switching it on steps to row 1, where the popup then holds the story for 2 s.
  tap("story_debug.png");
  game->key(Key::Back);
  wait(2);
  EXPECT_EQ(savedLine(), 1);

  game->key(Key::Back);
  tap("story_debug.png");
  wait(1);
  EXPECT_EQ(savedLine(), 1);
  // Switched off, one tap makes one step, and row 2 stays.
  next();
  wait(2);
  EXPECT_EQ(dialogue(), "Three.");
}

}  // namespace
}  // namespace mirthvale
