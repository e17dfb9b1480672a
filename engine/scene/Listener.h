#pragma once

#include <functional>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

/// The values are the key codes that appear in the log.
enum class Key { Back = 6, Backspace = 7, Return = 10 };

/// How a node takes input. Every handler is optional, and points are in window coordinates.
struct Listener {
  /// Returns whether it claims the touch; only then do the next two hear the rest of it.
  std::function<bool(Vec2)> touchBegan = {};
  std::function<void(Vec2)> touchMoved = {};
  std::function<void(Vec2)> touchEnded = {};
  /// Whether a touch that it claims is kept from the listeners below.
  bool swallows = false;
  /// Returns whether the key is kept from the listeners below.
  std::function<bool(Key)> keyReleased = {};
  /// Hears every custom event, by its name.
  std::function<void(std::string_view)> customEvent = {};
};

}  // namespace engine
