/*
 * Plays the naming step of a new game, from the home screen to the stored name. The tests launch
 * the game, reach the field through beginNaming() and then read what is left in storage. The
 * default name, Ysolde, doubles as the field's placeholder.
 */
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

class NewGameNaming : public PlaytestOnBothLayouts {
 protected:
  void beginNaming() {
    tap("home_new_game.png");
    // With this flag stored as 1, a yes button has to be pressed before the name is asked for.
    if (stored("noStartRead") == "1") {
      waitFor("yes_btn.png");
      tap("yes_btn.png");
    }
    waitFor("Please Enter Your Name");
  }
};
ON_BOTH_LAYOUTS(NewGameNaming);

TEST_P(NewGameNaming, StoresWhatTheFieldMakesOfTheTyping) {
  // Éléonore has eight letters and keeps seven, which take nine bytes in UTF-8, so the limit
  // counts letters and not bytes.
  const std::map<std::string, std::string> names{
      {"", "Ysolde"},   {"   ", "Ysolde"}, {" Jo ", " Jo "},  {"Éléonore", "Éléonor"},
      {"[A]{B}", "AB"}, {"🌹Ro🌹", "Ro🌹"},   {"Ann\nex", "Ann"}};
  for (const auto& [typed, name] : names) {
    launch();
    beginNaming();
    tap("Ysolde");
    game->type(typed);
    tap("ok_btn.png");
    waitForScene("ReadStory");
    EXPECT_EQ(stored("storage_name"), name) << typed;
  }
}

TEST_P(NewGameNaming, KeepsTheNameCentredAndOffersTheDefaultAgainWhenLeftEmpty) {
  launch();
  beginNaming();
  tap("Ysolde");
  EXPECT_FALSE(shows("Ysolde"));
  EXPECT_EQ(stored("isChangeName"), "1");
  game->type("Wanda");
  const Seen field = find("Wanda");
  const float textWidth = field.node->children().front()->windowBox().width;
  EXPECT_NEAR(field.box.x + textWidth / 2, find("name_input_box.png").box.centre().x, 0.5);

  // Wanda has five letters, so five presses empty the field.
  for (int i = 0; i < 5; ++i) game->key(Key::Backspace);
  game->key(Key::Return);
  EXPECT_NEAR(find("Ysolde").box.centre().x, find("name_input_box.png").box.centre().x, 0.5)
      << "the placeholder";
}

TEST_P(NewGameNaming, StartsTheGameAllTheSameWhenTheTableHasNoRowForIt) {
  writeScript("Naming.json", {{{"Code", "NAMING_2"}}});
  launch();
  beginNaming();
  EXPECT_THAT(happened().log, Contains(HasSubstr("ERROR CODE!")));
  tap("ok_btn.png");
  waitForScene("ReadStory");
  EXPECT_EQ(stored("storage_name"), "Ysolde");
}

TEST_P(NewGameNaming, AKillBeforeTheGameHasStartedLeavesNoHalfSave) {
  launch();
  beginNaming();
  tap("ok_btn.png");
  // The flag is set before the story scene is reached, and the kill falls in that gap.
  EXPECT_EQ(stored("noStartRead"), "1");
  killAndRelaunch();
  tap("home_resume.png");
  waitFor("Save file not found. Please start a new game.");
}

}  // namespace
}  // namespace mirthvale
