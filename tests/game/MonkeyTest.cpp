/*
 * Plays random taps, drags, typing, keys and changes of background and network, and after each
 * burst lets an automatic player prove that the story still moves on. All choices come from dice
 * set by the seed, which is printed and repeated in failures so that a run can be tried again. A
 * game that ends itself is launched anew and the burst goes on.
 */
#include <array>
#include <iostream>

#include "engine/scene/Director.h"
#include "tests/harness/AutoPlayer.h"
#include "tests/support/Dice.h"
#include "tests/support/Playtest.h"

namespace mirthvale {
namespace {

constexpr unsigned kInputsPerBurst = 50;
constexpr Seconds kPatience = 180;

/// Bursts of senseless input, after each of which the automatic player must be able to read on.
/// MONKEY_SEED=n is added to each test's own seed, and MONKEY_INPUTS=n sets the length of a run.
class Monkey : public Playtest, public testing::WithParamInterface<unsigned> {
 protected:
  Monkey() {
    // The three lowest bits of the seed choose screen, language and debug mode, so eight seeds in
    // a row cover all combinations. Seed 5 gives tablet, English and debug.
    options.screen = seed % 2 == 0 ? kPhoneScreen : kTabletScreen;
    options.language = seed / 2 % 2 == 0 ? "en" : "fr";
    options.debug = seed / 4 % 2 == 1;
  }

  Vec2 anywhere() { return director().windowSize().at({dice.share(), dice.share()}); }

  Vec2 someButton() {
    std::vector<Seen> buttons = look();
    // Keeps only buttons and fields whose centre is in view, as the centre is what gets tapped.
    std::erase_if(buttons, [](const Seen& seen) {
      return (seen.kind != Seen::Kind::Button && seen.kind != Seen::Kind::Field) ||
             !director().view().visibleArea().contains(seen.box.centre());
    });
    return buttons.empty() ? anywhere() : dice.oneOf(buttons).box.centre();
  }

  void doSomething() {
    // "\xC3" is the first byte of a two-byte UTF-8 character with the second one lacking.
    static constexpr std::array kTyping{"a", " ", "é", "Zoë", "[A]", "{", "🌹", "\n", "\xC3", "好"};
    static constexpr std::array kKeys{Key::Back, Key::Back, Key::Return, Key::Backspace};
    static constexpr std::array kPauses{0.0, 0.0, 0.0, 0.05, 0.2, 0.4, 1.0};

    const unsigned roll = dice.below(100);
    if (roll < 35) {
      game->tap(someButton());
    } else if (roll < 60) {
      tapBand();
    } else if (roll < 72) {
      game->tap(anywhere());
    } else if (roll < 78) {
      // Drawn in a statement of its own, because the order in which arguments are evaluated is not
      // fixed and the same seed must give the same drag.
      const Vec2 from = anywhere();
      game->drag(from, anywhere());
    } else if (roll < 84) {
      game->type(dice.oneOf(kTyping));
    } else if (roll < 91) {
      game->key(dice.oneOf(kKeys));
    } else if (roll < 98) {
      // Rolls 91 to 97 come here, and only 91 sends the game to the background; the other six
      // bring it back.
      game->setInBackground(roll == 91);
    } else {
      game->setNetwork(roll == 98);
    }
    wait(dice.oneOf(kPauses));
    if (director().hasEnded()) launch();
  }

  /// Whether the automatic player gets two rows further, from whatever state the game is in.
  bool canReadOn() {
    game->setInBackground(false);
    game->setNetwork(true);
    AutoPlayer player(*game, {.option = dice.below(3)});
    // Counted in game time, so a slow machine does not shorten the player's patience.
    const Seconds deadline = game->time() + kPatience;
    for (int rowsRead = 0; rowsRead < 2;) {
      if (game->time() > deadline) return false;
      const std::string before = position();
      player.step();
      // Steps that leave the saved position alone, such as those spent closing a screen, do not
      // count as rows.
      if (position() != before) ++rowsRead;
    }
    return true;
  }

  static std::string position() {
    return "chapter " + stored("storage_chapter") + ", row " + stored("storage_chapterCount");
  }

  static std::string screenInWords() {
    std::string words;
    for (const Seen& seen : look()) words += seen.picture + seen.text + " | ";
    return words;
  }

  // Must stay above the dice, since members are initialised in the order of their declaration.
  const unsigned seed = GetParam() + numberFromEnvironment("MONKEY_SEED", 0);
  Dice dice{seed};
};
INSTANTIATE_TEST_SUITE_P(, Monkey, testing::Range(0U, 8U));

TEST_P(Monkey, NeverCrashesOrStrandsThePlayer) {
  // Printed first, since a crash would leave no chance to.
  std::cout << "seed " << seed << std::endl;
  launch();
  const unsigned inputs = numberFromEnvironment("MONKEY_INPUTS", 3000);
  // Only whole bursts are played: 3000 inputs make 60 of them, and 120 would be rounded up to 150.
  for (unsigned done = 0; done < inputs; done += kInputsPerBurst) {
    for (unsigned i = 0; i < kInputsPerBurst; ++i) doSomething();
    ASSERT_TRUE(canReadOn()) << "seed " << seed << ", after " << done + kInputsPerBurst
                             << " inputs, at " << position() << ": " << screenInWords();
    ASSERT_THAT(happened().missing, IsEmpty()) << "seed " << seed;
    forget();
  }
}

}  // namespace
}  // namespace mirthvale
