#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr auto kIsStopped = [](const auto& task) { return task->isStopped(); };

/// Calls `own` at the node's place among its children, which are kept sorted by z-order.
void inDrawingOrder(const Node& node, const auto& own, const auto& each) {
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->zOrder() < 0; ++child) each(**child);
  own();
  for (; child != children.end(); ++child) each(**child);
}

}  // namespace

Node::~Node() = default;

void keepForThisFrame(std::unique_ptr<Node> node) { director().keepOrphan(std::move(node)); }

void Node::adopt(Node& child, int zOrder) {
  assert(child.parent_ == nullptr);
  child.parent_ = this;
  child.zOrder_ = zOrder;
  const auto place = std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_);
  children_.insert(place, director().claimOrphan(child));
  child.setOnStage(onStage_);
  child.invalidate();
}

void Node::removeFromParent() {
  if (!parent_) return;
  invalidate();
  visitInDrawingOrder([](Node& node) {
    node.onStage_ = false;
    node.stopActions();
    node.unscheduleAll();
    node.removeListeners();
  });
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  keepForThisFrame(std::move(*place));
  siblings.erase(place);
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
  const auto child = std::ranges::find(children_, tag, &Node::tag_);
  return child == children_.end() ? nullptr : child->get();
}

Node* Node::childByName(std::string_view name) const {
  const auto child = std::ranges::find(children_, name, &Node::name_);
  return child == children_.end() ? nullptr : child->get();
}

void Node::visitInDrawingOrder(const std::function<void(Node&)>& visitor) {
  inDrawingOrder(
      *this, [&] { visitor(*this); }, [&](Node& child) { child.visitInDrawingOrder(visitor); });
}

void Node::setOnStage(bool onStage) {
  visitInDrawingOrder([onStage](Node& node) { node.onStage_ = onStage; });
}

Transform Node::toParent() const {
  Transform transform{{scale_.x, 0}, {0, scale_.y}};
  if (rotation_ != 0) {
    const float angle = rotation_ * std::numbers::pi_v<float> / 180;
    const Transform turn{{std::cos(angle), -std::sin(angle)}, {std::sin(angle), std::cos(angle)}};
    transform = turn * transform;
  }
  transform.origin = position_ - transform.turn(at(anchor_));
  return transform;
}

Transform Node::toWindow() const { return parent_ ? parent_->toWindow() * toParent() : toParent(); }

Rect Node::windowBox() const { return toWindow().bounds({0, 0, width(), height()}); }

bool Node::covers(Vec2 windowPoint) const {
  const Rect own{0, 0, width(), height()};
  return !own.isEmpty() && own.contains(toWindow().inverse().apply(windowPoint));
}

void Node::setVisible(bool visible) {
  if (visible_ == visible) return;
  invalidate();
  change(visible_, visible);
}

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::invalidate() const {
  if (onStage_ && isShown()) director().requestRedraw();
}

void Node::run(Action action, int rounds) {
  if (action.empty() || rounds == 0) return;
  std::erase_if(actions_, kIsStopped);
  actions_.push_back(std::make_shared<RunningAction>(*this, std::move(action), rounds));
  director().scheduler().add(actions_.back());
}

void Node::stopActions() {
  for (const auto& action : actions_) action->stop();
  actions_.clear();
}

void Node::scheduleOnce(TimerKey key, Seconds delay, Step step) {
  arm(key, {.delay = delay, .interval = 0}, false, std::move(step));
}

void Node::schedule(TimerKey key, Rhythm rhythm, Step step) {
  arm(key, rhythm, true, std::move(step));
}

void Node::arm(TimerKey key, Rhythm rhythm, bool repeats, Step step) {
  if (Timer* pending = pendingTimer(key)) {
    pending->setInterval(rhythm.interval);
    return;
  }
  std::erase_if(timers_, kIsStopped);
  const Timer::Plan plan{rhythm.delay, rhythm.interval, repeats};
  timers_.push_back(std::make_shared<Timer>(*this, std::string(key), plan, std::move(step)));
  director().scheduler().add(timers_.back());
}

Timer* Node::pendingTimer(TimerKey key) const {
  for (const auto& timer : timers_) {
    if (!timer->isStopped() && timer->key() == key) return timer.get();
  }
  return nullptr;
}

void Node::unschedule(TimerKey key) {
  if (Timer* pending = pendingTimer(key)) pending->stop();
}

void Node::unscheduleAll() {
  for (const auto& timer : timers_) timer->stop();
  timers_.clear();
}

void Node::listen(Listener listener) {
  listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
}

void Node::render(Canvas& canvas, const Transform& parentToScreen) const {
  if (visible_) drawWithChildren(canvas, parentToScreen * toParent());
}

void Node::drawWithChildren(Canvas& canvas, const Transform& toScreen) const {
  inDrawingOrder(
      *this, [&] { draw(canvas, toScreen); },
      [&](const Node& child) { child.render(canvas, toScreen); });
}

}  // namespace engine
