#pragma once

#include "Classes/Namespace.h"

/// How the design lies on the screen. `LaunchDelegate` sets all of it at launch.
namespace mirthvale::kavoFramework {

/// Half of what the screen has over the design, on each axis.
inline Vec2 DESIGN_OFFSET;
inline Size DESIGN_SIZE;
/// The window, in the units of `DESIGN_SIZE`.
inline Size SCREEN_SIZE;
/// 1 when high-resolution resources are in use, else 0.
inline int RESOLUTION_TYPE = 0;
/// The scale at which the design just fits the screen.
inline float DESIGN_SCALE = 0;
/// The scale at which it just covers the screen, as a background should.
inline float BAC_SCALE = 0;

/// `size` in the resources' resolution.
[[nodiscard]] inline Size CFSize(Size size) {
  return RESOLUTION_TYPE == 1 ? Size{2 * size.width, 2 * size.height} : size;
}

/// Whether a screen has enough pixels for high-resolution resources.
[[nodiscard]] constexpr bool isHdFrame(Size pixels) {
  constexpr float kHdSide = 2048;
  return pixels.width >= kHdSide || pixels.height >= kHdSide;
}

}  // namespace mirthvale::kavoFramework
