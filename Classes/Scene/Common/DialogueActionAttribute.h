#pragma once

#include "Classes/Namespace.h"
#include "engine/scene/Node.h"

namespace mirthvale {

/// The timing and the measures of typed text, for the layout in use when the record is made.
struct DialogueActionAttribute {
  DialogueActionAttribute() { initAttribute(); }

  void initAttribute();
  static void wordAppearAction(Node* label);

  /// The time between two steps of every typewriter.
  Seconds tick = 0.05;
  int fontSize = 0;
  int smallFontSize = 0;
  float marginX = 0;
  float marginY = 0;
  Vec2 textOrigin;
};

}  // namespace mirthvale
