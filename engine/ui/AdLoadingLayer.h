#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// The base of an overlay that is up while an advertisement loads. It keeps touches from what lies
/// below, and leaves the look to its heirs.
class AdLoadingLayer : public Layer {
 public:
  /// False means that the overlay cannot be shown.
  [[nodiscard]] virtual bool init() {
    listen({.touchBegan = [](Vec2) { return true; }, .swallows = true});
    return true;
  }
};

}  // namespace engine
