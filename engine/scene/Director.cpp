#include "engine/scene/Director.h"

#include <cassert>
#include <cmath>

#include "engine/gfx/Canvas.h"

namespace engine {

void Director::replaceScene(Scene* scene, Seconds fade) {
  if (next_) keepOrphan(std::move(next_));
  next_.reset(static_cast<Scene*>(claimOrphan(*scene).release()));
  nextFade_ = fade;
  if (!running_) beginNextScene();
}

Scene* Director::shownScene() const {
  return fade_ && fade_->progress < 0.5 ? fade_->outgoing.get() : running_.get();
}

void Director::beginNextScene() {
  if (running_) running_->leave();
  input_.cancelTouch();

  // A fade that interrupts another goes on from the picture and the darkness on the screen.
  if (nextFade_ <= 0) {
    fade_.reset();
  } else if (fade_ && fade_->progress < 0.5) {
    fade_->duration = nextFade_;
  } else {
    const double progress = fade_ ? 1 - fade_->progress : 0;
    fade_ = Fade{std::move(running_), nextFade_, progress};
  }
  running_ = std::move(next_);
  running_->enter();
  requestRedraw();
}

void Director::pause() {
  paused_ = true;
  input_.cancelTouch();
}

void Director::startFrames() {
  framesStopped_ = false;
  requestRedraw();
}

void Director::advance(Seconds elapsed) {
  if (!isAdvancing()) return;
  now_ += elapsed;
  scheduler_.advance(elapsed);

  if (fade_) {
    fade_->progress += elapsed / fade_->duration;
    if (fade_->progress > 1 - 1e-6) fade_.reset();
    requestRedraw();
  }
  if (next_) beginNextScene();
  orphans_.clear();
}

void Director::draw(Canvas& canvas) {
  const Transform toScreen = view_.designToPixels();
  canvas.begin(view_.pixels(), {toScreen.xAxis.x, toScreen.yAxis.y});
  if (const Scene* scene = shownScene()) scene->render(canvas, toScreen);
  if (fade_) {
    Color veil = kBlack;
    veil.alpha = static_cast<std::uint8_t>(255 * (1 - std::abs(2 * fade_->progress - 1)));
    canvas.fill({}, {0, 0, view_.pixels().width, view_.pixels().height}, veil);
  }
  needsRedraw_ = false;
}

void Director::keepOrphan(std::unique_ptr<Node> node) {
  const Node* key = node.get();
  orphans_.emplace(key, std::move(node));
}

std::unique_ptr<Node> Director::claimOrphan(const Node& node) {
  auto entry = orphans_.extract(&node);
  assert(entry && "nodes are made with make<T>() and have one parent");
  return std::move(entry.mapped());
}

}  // namespace engine
