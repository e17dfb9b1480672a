#pragma once

#include "Classes/Namespace.h"
#include "engine/Geometry.h"

/// The window of the little program that the main loop's tests start; points are in its pixels.
namespace mirthvale::form {

inline constexpr const char* kTitle = "Form";
/// Half the design size, so that a click must be scaled to hit.
inline constexpr Size kWindow{300, 400};
inline constexpr Vec2 kOnButton{75, 350};
inline constexpr Vec2 kOnField{150, 100};
inline constexpr Vec2 kOnPaper{280, 20};
inline constexpr Color kFreshPaper{255, 0, 0};
inline constexpr Color kPressedPaper{0, 255, 0};

}  // namespace mirthvale::form
