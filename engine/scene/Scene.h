#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size at the origin: a sheet to build a screen or a popup on.
class Layer : public Node {
 public:
  Layer();
};

/// The root of what is shown.
class Scene : public Layer {
 public:
  explicit Scene(std::string name) { setName(std::move(name)); }

  /// The exit step: timers, actions and input stop at once, while the scene is still drawn. The
  /// director runs it when it replaces the scene; running it earlier or twice does no harm.
  void leave() { setOnStage(false); }

 private:
  friend class Director;
  void enter() { setOnStage(true); }
};

}  // namespace engine
