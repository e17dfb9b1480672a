#pragma once

#include <optional>
#include <string>

#include "Classes/Scene/Common/Widgets.h"
#include "engine/gfx/Shapes.h"

namespace mirthvale {

/// From starting a text to the first tick of its wipe.
inline constexpr Seconds kFirstTickDelay = 0.1;

/// The text of a dialogue box, uncovered from left to right and line by line, however many lines
/// it has. Its owner keeps the timer and calls `tick`.
class Typewriter : public Clip {
 public:
  struct Pace {
    /// Ticks to wipe the width of the box.
    float ticksPerLine = 20;
    /// The share of that width that each tick adds once the wipe is sped up.
    float hurry = 0.3f;
  };

  /// `heightShare` is how far up `box` the first line stands.
  Typewriter(const Node& box, Pace pace, float heightShare = 0.65f);

  /// From now on, a text that would run out of the bottom of the box is set smaller until it fits.
  void shrinkToFit() { isShrinking = true; }

  /// The text that is shown stays until the next tick.
  void start(std::string text);
  /// Returns whether the text is now whole. `isHurried` speeds up this tick alone.
  [[nodiscard]] bool tick(bool isHurried = false);
  /// For the rest of this text. Before its first tick, it is lost.
  void speedUp() { spedUp = true; }
  /// Takes the text off the box.
  void clear() { setVisible(false); }

  [[nodiscard]] bool isTyping() const { return typing; }
  [[nodiscard]] bool isSpedUp() const { return spedUp; }

 private:
  void setUpText(const std::string& text);
  [[nodiscard]] bool fitsBox() const;
  void uncover();

  Label* label;
  Size boxSize;
  Pace pace;
  bool isShrinking = false;
  std::optional<std::string> nextText;
  bool typing = false;
  bool spedUp = false;
  float lineHeight = 0;
  int lineIndex = 0;
  float revealedWidth = 0;
};

}  // namespace mirthvale
