#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window, anchored at its lower left corner, onto a taller container that the finger drags up
/// and down and that glides on when let go. It does not swallow touches.
class ScrollView : public Node {
 public:
  explicit ScrollView(Size viewSize);

  /// The parent of what scrolls. Its size, at first that of the view, sets the range.
  [[nodiscard]] Node* container() const { return container_; }

  /// The container's height above the view's bottom: 0 shows its lower end, and less shows more
  /// of what lies above.
  [[nodiscard]] float offset() const { return container_->position().y; }
  /// Also ends a glide. The range is not checked; the next drag does that.
  void setOffset(float offset);
  void scrollToTop() { setOffset(height() - container_->height()); }

 protected:
  void drawWithChildren(Canvas& canvas, const Transform& toScreen) const override;

  virtual void scrolled() {}
  /// A touch ended without having dragged; `point` is in the container's coordinates.
  virtual void tapped(Vec2 /*point*/) {}

 private:
  bool grab(Vec2 point);
  void drag(Vec2 point);
  void release(Vec2 point);
  void scrollWithinRange(float offset);

  Node* container_;
  Vec2 lastPoint_;
  bool dragging_ = false;
  /// Where the finger was a moment ago, from which its speed follows.
  struct {
    Seconds time = 0;
    float y = 0;
    float speed = 0;
  } sample_;
};

}  // namespace engine
