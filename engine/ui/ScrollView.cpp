/*
 * Moves a container behind a clipped window. A touch passes through grab, drag and release, which
 * ends in a tap, a glide or nothing. Drags and glides go through scrollWithinRange, while
 * setOffset takes its value unchecked; both call scrolled, by which heirs keep up with the
 * position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/gfx/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kTapSlack = 12;
// The speed is taken over at least this time, so that moves in quick succession do not divide by
// almost nothing.
constexpr Seconds kSamplePeriod = 0.03;
/// A finger that rested this long before it lifted starts no glide.
constexpr Seconds kRest = 0.1;
constexpr float kGlideTime = 0.8f;

}  // namespace

ScrollView::ScrollView(Size viewSize) : container_(addChild(make<Node>())) {
  setSize(viewSize);
  container_->setSize(viewSize);
  listen({.touchBegan = [this](Vec2 point) { return grab(point); },
          .touchMoved = [this](Vec2 point) { drag(point); },
          .touchEnded = [this](Vec2 point) { release(point); }});
}

void ScrollView::setOffset(float offset) {
  container_->stopActions();
  container_->setPosition({0, offset});
  scrolled();
}

void ScrollView::scrollWithinRange(float offset) {
  // A view of 400 on a container of 1000 allows -600 to 0. With a container of 300 both limits are
  // 100, which pins it to the view's top.
  const float top = height() - container_->height();
  container_->setPosition({0, std::clamp(offset, top, std::max(top, 0.0f))});
  scrolled();
}

bool ScrollView::grab(Vec2 point) {
  if (!isShown() || !covers(point)) return false;
  // A touch catches a glide that is under way.
  container_->stopActions();
  lastPoint_ = point;
  dragging_ = false;
  sample_ = {director().now(), point.y, 0};
  return true;
}

void ScrollView::drag(Vec2 point) {
  const Vec2 moved = point - lastPoint_;
  // The last point stays put until then, so slow straying adds up, and the first drag makes up the
  // whole distance.
  if (!dragging_ && std::hypot(moved.x, moved.y) < kTapSlack) return;
  dragging_ = true;
  lastPoint_ = point;
  scrollWithinRange(offset() + moved.y);

  const Seconds now = director().now();
  if (now - sample_.time >= kSamplePeriod) {
    sample_ = {now, point.y, (point.y - sample_.y) / static_cast<float>(now - sample_.time)};
  }
}

void ScrollView::release(Vec2 point) {
  if (!dragging_) return tapped(container_->toWindow().inverse().apply(point));
  if (director().now() - sample_.time > kRest) return;

  // A cubic ease-out sets off at three times its mean speed: the finger's.
  const float distance = sample_.speed * kGlideTime / 3;
  // At 600 units a second the glide covers 160, of which 140 in its first half. It runs on the
  // container, where grab and setOffset stop it.
  container_->run({animate(kGlideTime, [this, distance, from = offset()](float progress) {
    scrollWithinRange(from + distance * (1 - std::pow(1 - progress, 3.0f)));
  })});
}

void ScrollView::drawWithChildren(Canvas& canvas, const Transform& toScreen) const {
  canvas.pushScissor(toScreen.bounds({0, 0, width(), height()}));
  Node::drawWithChildren(canvas, toScreen);
  canvas.popScissor();
}

}  // namespace engine
