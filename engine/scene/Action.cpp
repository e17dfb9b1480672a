#include "engine/scene/Action.h"

#include <cmath>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {
namespace {

Tween shift(Node& node, Vec2 displacement) {
  return [&node, displacement, applied = Vec2{}](float progress) mutable {
    const Vec2 due = displacement * progress;
    node.setPosition(node.position() + (due - std::exchange(applied, due)));
  };
}

Tween turn(Node& node, float from, float to) {
  return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Phase fadeTo(Seconds duration, float opacity) {
  return {duration, [opacity](Node& node) -> Tween {
            return [&node, opacity, from = static_cast<float>(node.opacity())](float progress) {
              node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, opacity, progress)));
            };
          }};
}

}  // namespace

Phase animate(Seconds duration, Tween tween) {
  return {duration, [tween = std::move(tween)](Node&) { return tween; }};
}

Phase delay(Seconds duration) {
  return animate(duration, [](float) {});
}

Phase call(std::function<void()> step) {
  return animate(0, [step = std::move(step)](float) { step(); });
}

Phase moveBy(Seconds duration, Vec2 displacement) {
  return {duration, [displacement](Node& node) { return shift(node, displacement); }};
}

Phase moveTo(Seconds duration, Vec2 target) {
  return {duration, [target](Node& node) { return shift(node, target - node.position()); }};
}

Phase scaleBy(Seconds duration, float factor) {
  return {duration, [factor](Node& node) -> Tween {
            return [&node, factor, applied = 1.0f](float progress) mutable {
              const float due = std::lerp(1.0f, factor, progress);
              node.setScale(node.scale() * (due / std::exchange(applied, due)));
            };
          }};
}

Phase scaleTo(Seconds duration, float scale) {
  return {duration, [to = Vec2{scale, scale}](Node& node) -> Tween {
            return [&node, to, from = node.scale()](float progress) {
              node.setScale(from * (1 - progress) + to * progress);
            };
          }};
}

Phase rotateBy(Seconds duration, float degrees) {
  return {duration,
          [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); }};
}

Phase rotateTo(Seconds duration, float degrees) {
  return {duration, [degrees](Node& node) {
            return turn(node, std::fmod(node.rotation(), 360.0f), degrees);
          }};
}

Phase fadeIn(Seconds duration) { return fadeTo(duration, 255); }
Phase fadeOut(Seconds duration) { return fadeTo(duration, 0); }

}  // namespace engine
