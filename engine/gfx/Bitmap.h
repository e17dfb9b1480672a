#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, their colours multiplied by their alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  [[nodiscard]] Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  [[nodiscard]] Color at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

[[nodiscard]] constexpr Color premultiplied(Color color) {
  const auto scaled = [&color](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * color.alpha + 127) / 255);
  };
  return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

/// Takes the rows of a picture that start at row `top`.
using StripReader = std::function<void(int top, const Bitmap& strip)>;

// Picture files are PNG or JPEG, and are named by their full paths.

/// The picture's size, from its header alone; none for another kind of file or an absurd size.
[[nodiscard]] std::optional<Size> peekPictureSize(const std::string& file);
/// Hands the picture over in strips, which spares a second copy of all its pixels.
[[nodiscard]] bool readPicture(const std::string& file, const StripReader& reader);
[[nodiscard]] std::optional<Bitmap> loadPicture(const std::string& file);
/// Whether the picture decodes, to its last row.
[[nodiscard]] bool isWholePicture(const std::string& file);
[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::string& file);

}  // namespace engine
