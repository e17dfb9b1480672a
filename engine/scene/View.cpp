/*
 * Fits the design area to the screen: visibleArea chooses the part that is seen, and
 * designToPixels stretches that part over the pixels.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

void View::setDesignResolution(Size design, FitPolicy policy) {
  design_ = design;
  policy_ = policy;
}

Rect View::visibleArea() const {
  if (policy_ == FitPolicy::ExactFit) return {0, 0, design_.width, design_.height};
  // The larger scale leaves no gap: 960 x 640 on 1920 x 1080 gives 2, not 1.6875, so 960 x 540 is
  // seen from y = 50.
  const float scale = std::max(pixels_.width / design_.width, pixels_.height / design_.height);
  const Size seen{pixels_.width / scale, pixels_.height / scale};
  return {(design_.width - seen.width) / 2, (design_.height - seen.height) / 2, seen.width,
          seen.height};
}

Transform View::designToPixels() const {
  const Rect seen = visibleArea();
  const Vec2 scale{pixels_.width / seen.width, pixels_.height / seen.height};
  return {{scale.x, 0}, {0, scale.y}, {-seen.x * scale.x, -seen.y * scale.y}};
}

}  // namespace engine
