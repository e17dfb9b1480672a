#pragma once

#include "Classes/Scene/Common/Widgets.h"

namespace mirthvale {

inline constexpr ByLayout<Fraction> kTapHintAt{.phone = {0.94f, 0.14f}, .tablet = {0.94f, 0.17f}};

/// The framed box at the bottom of the window in which lines are read. It stands on the host's
/// bottom strip.
class DialogueBox : public Sprite {
 public:
  DialogueBox();

  /// The little sign that a tap goes on.
  Sprite* addTapHint(Fraction place = kTapHintAt);
};

/// Whether `point` is in the band of the window that is level with `box`, edges excluded.
[[nodiscard]] bool isInBand(const Node& box, Vec2 point);

/// Hangs a picture under `box` that covers the window from there down.
void fillBelow(Node* box);

/// How much taller the host's bottom strip is than the one that the screens were laid out for.
[[nodiscard]] float extraStripHeight();

/// Logs what kind of device the host reports.
void logDeviceKind();

}  // namespace mirthvale
