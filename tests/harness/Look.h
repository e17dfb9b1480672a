#pragma once

#include <string>
#include <vector>

#include "Classes/Namespace.h"
#include "engine/scene/Node.h"

namespace mirthvale {

/// A sprite, label, button or edit field as someone looking at the screen would describe it.
struct Seen {
  enum class Kind { Sprite, Label, Button, Field };

  Kind kind = Kind::Sprite;
  /// The file name, without its folder.
  std::string picture;
  /// All of it, however much is uncovered.
  std::string text;
  /// In the window, after all transforms.
  Rect box;
  int opacity = 255;
  /// Valid until the next frame.
  const Node* node = nullptr;
};

/// What is visible in the scene that is drawn, in drawing order.
[[nodiscard]] std::vector<Seen> look();

}  // namespace mirthvale
