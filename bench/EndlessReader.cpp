// The game in a real window, with sound. For each line of input it is read from the home screen to
// an ending and back, on the virtual clock, with four frames drawn for each second of it.

#include <iostream>

#include "tests/harness/AutoPlayer.h"

int main() {
  using namespace mirthvale;
  Harness game({}, Harness::Outlets::WindowAndSound);
  game.launchGame();
  for (std::string line; std::getline(std::cin, line);) {
    const bool hasEnded = AutoPlayer(game, {.option = 1}).playToTheEnd([&game] {
      game.window().present();
      game.happened() = {};
    });
    if (!hasEnded) return 1;
    std::cout << "done" << std::endl;
  }
}
