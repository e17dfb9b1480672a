#pragma once

#include "Classes/Layout.h"
#include "engine/scene/Director.h"

/// Where and how large the reader shows the story's pictures.
namespace mirthvale {

inline constexpr ByLayout<float> kFigureScale{.phone = 1.12f, .tablet = 1.6f};

// Shares of the window's width.
inline constexpr float kCentreStage = 0.5f;
inline constexpr float kStageLeft = 0.28f;
inline constexpr float kStageRight = 0.7f;

/// In a picture, sound or music column: clears it, where "null" keeps it.
inline constexpr const char* kClear = "[NA]";

/// The store's key for the background that a new reader starts with.
inline constexpr const char* kShownBackgroundKey = "bgPic";

/// On top of `box`, in its coordinates, sunk a hair so that no gap shows.
[[nodiscard]] inline Vec2 standingPlace(const Node& box, float across) {
  return director().windowSize().at({across, -0.001f}) + Vec2{0, box.height()};
}

}  // namespace mirthvale
