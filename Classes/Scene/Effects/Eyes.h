#pragma once

#include <span>

#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// Two eyelids that mirror each other's moves for three seconds and are then gone. They take no
/// touches.
class Eyelids : public Screen {
 protected:
  /// The lids start `inset` towards the middle from their edges of the window, and part by each of
  /// `partings` in turn; a negative one closes them. The reader goes on after `handBackTime`.
  void play(float inset, std::span<const float> partings, Seconds handBackTime);

 private:
  static void delayTime() { flags().FeatureNotRuning(); }
  void moveFinish() { removeFromParent(); }
};

/// The eyes fall shut. The reader goes on a little earlier, so that the next row starts in the
/// dark.
class CloseEyes : public Eyelids, public Creatable<CloseEyes> {
 public:
  [[nodiscard]] static CloseEyes* creatLayer() { return create(); }
  [[nodiscard]] bool init() override;
};

/// The eyes open, with a blink.
class OpenEyes : public Eyelids, public Creatable<OpenEyes> {
 public:
  [[nodiscard]] static OpenEyes* creatLayer() { return create(); }
  [[nodiscard]] bool init() override;
};

}  // namespace mirthvale
