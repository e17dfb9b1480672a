#pragma once

#include <array>

#include "Classes/Namespace.h"
#include "engine/Geometry.h"

namespace mirthvale {

inline constexpr std::size_t kComicPanels = 4;

template <class T>
using PerPanel = std::array<T, kComicPanels>;

struct ComicLayout {
  /// The same for every panel.
  float scale = 1;
  /// The height at which each panel's centre comes to rest.
  PerPanel<float> restingY{};
};

/// Hangs the panels one below the other from the window's top edge, just large enough for the
/// stack to fill the window's height and the first panel its width. A panel without a size, whose
/// picture is missing, leaves a gap of a quarter of the window.
[[nodiscard]] ComicLayout layOutComic(PerPanel<Size> panels, Size window);

}  // namespace mirthvale
