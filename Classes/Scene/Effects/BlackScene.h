#pragma once

#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// Two black halves close over the window, and stay until a tap.
class BlackScene : public Screen, public Creatable<BlackScene> {
 public:
  [[nodiscard]] bool init() override;

 private:
  void startBlackScene();
  /// From now on a tap removes the layer.
  void removeThisLayer();
  bool onTouchBegan(Vec2 point);

  Sprite* topHalf = nullptr;
  Sprite* bottomHalf = nullptr;
};

}  // namespace mirthvale
