#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "tests/harness/Harness.h"

namespace mirthvale {

inline constexpr Color kPureRed{255, 0, 0};
inline constexpr Color kPureGreen{0, 255, 0};
inline constexpr Color kPureBlue{0, 0, 255};

/// The fixture for tests of the engine alone: an empty scene on a small black screen, where a
/// design point is a pixel.
class Stage : public testing::Test {
 protected:
  static constexpr Size kScreen{200, 200};

  Stage() { director().replaceScene(scene); }

  /// Adds a node to the scene, with its lower left corner at `corner`.
  template <class T>
  T* put(T* node, Vec2 corner = {}) {
    node->setAnchor(kLowerLeft);
    node->setPosition(corner);
    return scene->addChild(node);
  }

  /// Writes a picture of square tiles, given from the top row, and returns its path.
  [[nodiscard]] std::string picture(const std::vector<std::vector<Color>>& tiles, int tileSide);
  /// Draws the frame, and reads the pixel whose lower left corner is `point`.
  [[nodiscard]] Color colorAt(Vec2 point);
  /// Draws the frame, and returns the box around all that is not black.
  [[nodiscard]] Rect inkBox();

  /// A step that adds `word` to the `trace`.
  [[nodiscard]] Step note(const std::string& word) {
    return [this, word] { trace += (trace.empty() ? "" : " ") + word; };
  }
  [[nodiscard]] std::string takeTrace() { return std::exchange(trace, {}); }

  Harness game{{.screen = kScreen}};
  Scene* scene = make<Scene>("First");
  std::string trace;

 private:
  int pictureCount_ = 0;
};

}  // namespace mirthvale
