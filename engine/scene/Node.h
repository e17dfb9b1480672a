#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Listener.h"

namespace engine {

class Canvas;
class RunningAction;
class Timer;

using TimerKey = std::string_view;
using Step = std::function<void()>;

/// When a repeating timer first fires, and how often after that. An interval of 0 is every frame.
struct Rhythm {
  Seconds delay = 0;
  Seconds interval = 0;
};

inline constexpr int kForever = -1;

/// An element of the scene graph.
///
/// A parent owns its children. A node that is out of the tree, because it was removed or never
/// added, is freed at the end of the frame and not before; so plain pointers to nodes are safe
/// within a frame, and a handler may remove its own node and go on.
class Node {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // The tree. Children are drawn by rising z-order, then in the order added; those with a
  // negative z-order lie behind their parent.

  template <class T>
  T* addChild(T* child, int zOrder = 0) {
    adopt(*child, zOrder);
    return child;
  }
  /// Also ends the timers, actions and listeners of the node and of all below it.
  void removeFromParent();
  /// Removes the first child with this tag, if there is one.
  void removeChildByTag(int tag);
  void removeAllChildren();

  [[nodiscard]] Node* parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  [[nodiscard]] Node* childByTag(int tag) const;
  [[nodiscard]] Node* childByName(std::string_view name) const;
  [[nodiscard]] int zOrder() const { return zOrder_; }
  [[nodiscard]] int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  /// Whether the node is in the running scene, and that scene has not left.
  [[nodiscard]] bool isOnStage() const { return onStage_; }
  /// Calls `visitor` for this node and all below it, hidden or not.
  void visitInDrawingOrder(const std::function<void(Node&)>& visitor);

  // Geometry. A node's own coordinates start at its lower left corner. Its anchor is the point
  // that lies at `position` in the parent, and around which it scales and turns.

  [[nodiscard]] Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { change(position_, position); }
  [[nodiscard]] Fraction anchor() const { return anchor_; }
  void setAnchor(Fraction anchor) { change(anchor_, anchor); }
  [[nodiscard]] Size size() const { return size_; }
  [[nodiscard]] float width() const { return size_.width; }
  [[nodiscard]] float height() const { return size_.height; }
  void setSize(Size size) { change(size_, size); }
  [[nodiscard]] Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { change(scale_, scale); }
  void setScale(float scale) { setScale({scale, scale}); }
  void setScaleX(float scale) { setScale({scale, scale_.y}); }
  void setScaleY(float scale) { setScale({scale_.x, scale}); }
  /// In degrees, clockwise.
  [[nodiscard]] float rotation() const { return rotation_; }
  void setRotation(float degrees) { change(rotation_, degrees); }

  /// The point at `share` of the node's size, in its own coordinates.
  [[nodiscard]] Vec2 at(Fraction share) const { return size_.at(share); }
  [[nodiscard]] Transform toParent() const;
  [[nodiscard]] Transform toWindow() const;
  /// The upright box that the node covers in the window.
  [[nodiscard]] Rect windowBox() const;
  [[nodiscard]] bool covers(Vec2 windowPoint) const;

  // Appearance. Visibility passes on to the children; colour and opacity do not.

  [[nodiscard]] bool isVisible() const { return visible_; }
  void setVisible(bool visible);
  /// Whether the node and all its parents are visible.
  [[nodiscard]] bool isShown() const;
  [[nodiscard]] std::uint8_t opacity() const { return color_.alpha; }
  void setOpacity(std::uint8_t opacity) { change(color_.alpha, opacity); }
  [[nodiscard]] Color color() const { return color_; }
  /// A sprite's tint or a label's ink. Leaves the opacity as it is.
  void setColor(Color color) { change(color_, {color.red, color.green, color.blue, opacity()}); }

  // Time. Timers and actions advance only while the node is on stage.

  /// Plays `action` `rounds` times or `kForever`, alongside the node's other actions.
  void run(Action action, int rounds = 1);
  void stopActions();

  /// Runs `step` once after `delay`. Asking again while it is pending keeps the first countdown;
  /// if the pending timer repeats, it does so on every frame from then on.
  void scheduleOnce(TimerKey key, Seconds delay, Step step);
  /// Runs `step` without end, several times in a frame if it must catch up. Asking again while it
  /// is pending changes only the interval.
  void schedule(TimerKey key, Rhythm rhythm, Step step);
  void unschedule(TimerKey key);
  void unscheduleAll();

  // Input. Listeners hear it in reverse drawing order, whether their node is visible or not.

  void listen(Listener listener);
  void removeListeners() { listeners_.clear(); }

  /// Draws the node and all below it; `parentToScreen` leads from the parent to pixels.
  void render(Canvas& canvas, const Transform& parentToScreen) const;

 protected:
  /// Draws the node's own look.
  virtual void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/) const {}
  /// Draws the own look between the children. A node that clips them wraps this.
  virtual void drawWithChildren(Canvas& canvas, const Transform& toScreen) const;

  /// Asks for a new frame if the node can be seen.
  void invalidate() const;
  template <class T>
  void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    invalidate();
  }
  void setOnStage(bool onStage);

 private:
  friend class Input;
  template <class T>
  friend class Handle;

  void adopt(Node& child, int zOrder);
  void arm(TimerKey key, Rhythm rhythm, bool repeats, Step step);
  [[nodiscard]] Timer* pendingTimer(TimerKey key) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  std::string name_;
  bool onStage_ = false;

  Vec2 position_;
  Fraction anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  bool visible_ = true;
  Color color_;

  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  /// Made for the first handle; the handles watch it go.
  std::shared_ptr<bool> lifeSign_;
};

/// Keeps a node that is out of the tree until it gets a parent or the frame ends.
void keepForThisFrame(std::unique_ptr<Node> node);

/// Makes a node. It is freed at the end of the frame unless it has a parent by then.
template <class T, class... Arguments>
[[nodiscard]] T* make(Arguments&&... arguments) {
  auto node = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T* made = node.get();
  keepForThisFrame(std::move(node));
  return made;
}

/// A pointer to a node for whatever outlasts the frame. It is null once the node is freed.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(T* node) : node_(node) {
    Node& base = *node;
    if (!base.lifeSign_) base.lifeSign_ = std::make_shared<bool>();
    lifeSign_ = base.lifeSign_;
  }

  [[nodiscard]] T* get() const { return lifeSign_.expired() ? nullptr : node_; }

 private:
  T* node_ = nullptr;
  std::weak_ptr<bool> lifeSign_;
};

}  // namespace engine
