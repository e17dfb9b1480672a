/*
 * Makes test pictures and measures drawn frames. Bitmaps count their rows from the top and the
 * scene counts from the bottom, so both measuring methods flip y.
 */
#include "tests/support/Stage.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {

std::string Stage::picture(const std::vector<std::vector<Color>>& tiles, int tileSide) {
  // The first row sets the width, so the other rows need at least as many tiles.
  Bitmap bitmap(static_cast<int>(tiles.front().size()) * tileSide,
                static_cast<int>(tiles.size()) * tileSide);
  for (int y = 0; y < bitmap.height; ++y) {
    // Whole-number division picks the tile: with a side of 10, x = 25 falls in column 2.
    for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = tiles[y / tileSide][x / tileSide];
  }
  std::string path = concat(files().writableFolder(), ++pictureCount_, ".png");
  EXPECT_TRUE(savePng(bitmap, path));
  return path;
}

Color Stage::colorAt(Vec2 point) {
  const Bitmap shot = game.shot();
  // In a shot 200 high, y = 0 reads row 199.
  return shot.at(static_cast<int>(point.x), shot.height - 1 - static_cast<int>(point.y));
}

Rect Stage::inkBox() {
  const Bitmap shot = game.shot();
  int left = shot.width;
  int bottom = shot.height;
  int right = 0;
  int top = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, shot.height - 1 - y) == kBlack) continue;
      left = std::min(left, x);
      bottom = std::min(bottom, y);
      // The right and top edges lie just past the last pixel, so a single pixel gives a box of 1
      // by 1, and 0 can only mean that nothing was drawn.
      right = std::max(right, x + 1);
      top = std::max(top, y + 1);
    }
  }
  if (right == 0) return {};
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
          static_cast<float>(top - bottom)};
}

}  // namespace mirthvale
