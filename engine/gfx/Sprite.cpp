/*
 * Draws a texture over a node's box in three ways: whole or in part, as nine slices whose corners
 * keep their size, or cut off at a percentage. Source rectangles count from the top of the
 * texture, areas from the bottom of the node.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/gfx/Canvas.h"

namespace engine {
namespace {

/// The four edges of three slices along `length`. Caps too long for it shrink alike.
std::array<float, 4> sliceEdges(float length, float firstCap, float lastCap) {
  // Caps of 20 and 40 on a length of 30 shrink by half, giving the edges 0, 10, 10 and 30 and an
  // empty middle.
  const float shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
  return {0, firstCap * shrink, length - lastCap * shrink, length};
}

}  // namespace

Sprite::Sprite(const std::string& path) {
  setAnchor(kCentre);
  setPicture(path);
}

void Sprite::setPicture(const std::string& path) {
  const TexturePtr texture = path.empty() ? nullptr : textures().load(path);
  setTexture(texture, texture ? texture->whole() : Rect{});
  // Must come last, as setTexture() clears the name when the texture changes. A picture that did
  // not load leaves no name and no size.
  picture_ = texture ? path : "";
}

void Sprite::setTexture(const TexturePtr& texture, const Rect& part) {
  if (texture != texture_) picture_.clear();
  change(texture_, texture);
  change(part_, part);
  setSize({part.width, part.height});
}

void Sprite::setUniform(const std::string& name, ShaderProgram::Value value) {
  if (!program_) return;
  // The program is shared and constant, so a changed copy replaces it and other sprites keep their
  // values. Without a program the call does nothing.
  auto changed = std::make_shared<ShaderProgram>(*program_);
  changed->uniforms[name] = value;
  setProgram(changed);
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) const {
  if (texture_)
    canvas.draw(texture_, part_, toScreen, {0, 0, width(), height()}, color(), program_);
}

void NineSlice::draw(Canvas& canvas, const Transform& toScreen) const {
  if (!texture()) return;
  const auto [sourceWidth, sourceHeight] = texture()->size();
  const Rect third{sourceWidth / 3, sourceHeight / 3, sourceWidth / 3, sourceHeight / 3};
  // An unset middle means the central third of the texture.
  const Rect middle = middle_ == Rect{} ? third : middle_;

  const std::array fromX{0.0f, middle.x, middle.right(), sourceWidth};
  const std::array fromY{0.0f, middle.y, middle.top(), sourceHeight};
  const auto toX = sliceEdges(width(), middle.x, sourceWidth - middle.right());
  const auto toY = sliceEdges(height(), middle.y, sourceHeight - middle.top());
  for (std::size_t row = 0; row < 3; ++row) {  // from the top
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect source{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                        fromY[row + 1] - fromY[row]};
      // Rows are flipped here: with a height of 90 and edges 0, 10, 80 and 90, the top row lies at
      // 80 and is 10 high.
      const Rect area{toX[column], height() - toY[row + 1], toX[column + 1] - toX[column],
                      toY[row + 1] - toY[row]};
      canvas.draw(texture(), source, toScreen, area, color(), program());
    }
  }
}

void ProgressBar::setPercent(int percent) { change(percent_, std::clamp(percent, 0, 100)); }

void ProgressBar::draw(Canvas& canvas, const Transform& toScreen) const {
  if (!texture()) return;
  // Cuts texture and area by the same share, so the picture is uncovered from the left, not
  // squeezed: 40 percent of 200 is 80.
  const auto filled = [this](Size whole) {
    return Rect{0, 0, whole.width * static_cast<float>(percent_) / 100, whole.height};
  };
  canvas.draw(texture(), filled(texture()->size()), toScreen, filled(size()), color(), program());
}

}  // namespace engine
