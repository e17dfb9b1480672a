#pragma once

#include "engine/scene/Director.h"
#include "tests/support/Playtest.h"

namespace mirthvale {

/// The fixture for a scene that a feature's row opens, on both layouts.
class FeaturePlaytest : public PlaytestOnBothLayouts {
 protected:
  static constexpr const char* kNextLine = "The story goes on.";

  /// Reads `before`, and taps on to a row with `code`, after which comes `after`.
  void enter(const std::string& code, const Row& before = say("Look."),
             const Row& after = say(kNextLine)) {
    read({before, feature(code), after});
    forget();
    tapBand();
  }
  /// Taps where there is neither a button nor the dialogue box.
  void tapAside() { game->tap({2, window().height / 2}); }
  /// The reader has just gone on, and starts to type.
  void expectNextLine() {
    EXPECT_TRUE(hasReadOn());
    waitFor(kNextLine, 0.2);
  }

  [[nodiscard]] static bool hasReadOn() { return savedLine() == 2; }
  [[nodiscard]] static Size window() { return director().windowSize(); }
  [[nodiscard]] static bool isTablet() { return GetParam() == kTabletScreen; }
};

}  // namespace mirthvale
