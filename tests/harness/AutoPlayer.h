#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/harness/Harness.h"

namespace mirthvale {

/// Plays the story as someone would who sees only the screen.
class AutoPlayer {
 public:
  struct Taste {
    /// The option taken at a choice, counted from the top. When a choice comes up again, the next.
    std::size_t option = 0;
    /// The text of an option that is taken wherever it stands.
    std::string favourite{};
  };

  AutoPlayer(Harness& game, Taste taste) : game_(game), taste_(std::move(taste)) {}

  /// Where the next tap should go; none when there is only waiting to do.
  [[nodiscard]] std::optional<Vec2> decide();
  /// Makes that tap, and lets a moment pass.
  void step();
  /// From the home screen to an ending and back, calling `afterStep` on the way. Returns false
  /// when that takes unreasonably long.
  [[nodiscard]] bool playToTheEnd(const std::function<void()>& afterStep = [] {});

  static constexpr Seconds kPause = 0.25;

 private:
  using Things = std::vector<Seen>;

  [[nodiscard]] std::optional<Vec2> pressButton(const Things& things, const Seen& button);
  [[nodiscard]] Vec2 chooseOption(const Things& things, const std::vector<std::string>& pictures);

  Harness& game_;
  Taste taste_;
  std::map<std::string, std::size_t> timesAsked_;
  bool hasSave_ = true;
  int debugPageTaps_ = 0;
};

}  // namespace mirthvale
