#pragma once

#include <string>
#include <utility>

#include "engine/Geometry.h"

namespace engine {

enum class FitPolicy {
  /// Stretches the design area over the screen, whatever its shape.
  ExactFit,
  /// Keeps the shape and fills the screen; what sticks out on two sides is cut off.
  NoBorder,
};

/// How the design coordinates that the game uses lie on the screen's pixels.
class View {
 public:
  explicit View(Size pixels) : pixels_(pixels), design_(pixels) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  [[nodiscard]] Size pixels() const { return pixels_; }
  void setPixels(Size pixels) { pixels_ = pixels; }

  /// The screen's size until a design resolution is set.
  [[nodiscard]] Size designSize() const { return design_; }
  void setDesignResolution(Size design, FitPolicy policy);

  [[nodiscard]] Transform designToPixels() const;
  /// The part of the design area that is on the screen.
  [[nodiscard]] Rect visibleArea() const;

 private:
  std::string name_;
  Size pixels_;
  Size design_;
  FitPolicy policy_ = FitPolicy::ExactFit;
};

}  // namespace engine
