#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

/// Shows one moment of a change, given its progress from 0 to 1. The last call is always with 1.
using Tween = std::function<void(float progress)>;

/// One change of a node over time. `begin` runs as the phase starts and looks at the node then.
struct Phase {
  Seconds duration = 0;
  std::function<Tween(Node&)> begin;
};

/// Phases played one after another: `node->run({moveBy(0.1, {0, 20}), call(done)})`.
using Action = std::vector<Phase>;

[[nodiscard]] Phase delay(Seconds duration);
[[nodiscard]] Phase call(std::function<void()> step);
[[nodiscard]] Phase animate(Seconds duration, Tween tween);

/// Moves add up, with each other and with a position that is set meanwhile.
[[nodiscard]] Phase moveBy(Seconds duration, Vec2 displacement);
/// A move by the distance that `target` has when the phase starts.
[[nodiscard]] Phase moveTo(Seconds duration, Vec2 target);

/// Scalings multiply, as moves add up.
[[nodiscard]] Phase scaleBy(Seconds duration, float factor);
[[nodiscard]] Phase scaleTo(Seconds duration, float scale);

[[nodiscard]] Phase rotateBy(Seconds duration, float degrees);
/// Starts from the present angle less its whole turns, so that a repeated phase keeps turning.
[[nodiscard]] Phase rotateTo(Seconds duration, float degrees);

[[nodiscard]] Phase fadeIn(Seconds duration);
[[nodiscard]] Phase fadeOut(Seconds duration);

}  // namespace engine
