/*
 * Plays the naming popup that a story row opens, checking which name is stored and that the next
 * line is read with it.
 */
#include "tests/support/FeaturePlaytest.h"

namespace mirthvale {
namespace {

using StoryNaming = FeaturePlaytest;
ON_BOTH_LAYOUTS(StoryNaming);

TEST_P(StoryNaming, ConfirmsOnceAndTheNameOutlivesAKill) {
  enter("NAMING_2", say("Look."), say("Here, [NAMING_2]!"));
  wait(1);
  EXPECT_TRUE(shows("Name the cat") && shows("naming_cat.png"));
  tap("Comma");
  game->type("Inky");
  tap("ok_btn.png");
  // The second press comes while the popup is closing and must do nothing: one click and one close
  // are heard below.
  tap("ok_btn.png");
  EXPECT_NEAR(waitUntil(hasReadOn), 0.25, 0.05);
  waitFor("Here, Inky!");
  EXPECT_THAT(heard(), ElementsAre("click.mp3", "popup-close.mp3"));
  EXPECT_FALSE(shows("name_popup.png"));

  killAndRelaunch();
  resume();
  EXPECT_EQ(dialogue(), "Here, Inky!");
}

TEST_P(StoryNaming, StoresWhatTheFieldMakesOfTheTyping) {
  // No value leaves the field untouched, while an empty string still taps it; both store the
  // default, Errata.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
      {std::nullopt, "Errata"}, {" Jo ", " Jo "},  {"", "Errata"},
      {"[A]{B}", "AB"},         {"   ", "Errata"}, {"Éléonore", "Éléonor"},
  };
  for (const auto& [typed, name] : cases) {
    enter("NAMING_3");
    wait(1);
    if (typed) {
      tap("Errata");
      game->type(*typed);
    }
    tap("ok_btn.png");
    waitFor(kNextLine);
    EXPECT_EQ(stored("[NAMING_3]"), name) << typed.value_or("untouched");
  }
}

}  // namespace
}  // namespace mirthvale
