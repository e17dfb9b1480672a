#pragma once

#include <array>
#include <span>

#include "Classes/Scene/Common/Widgets.h"

namespace mirthvale {

/// From this many bytes on, a name stretches the box; the label's factor undoes that for the text.
struct NameStretch {
  std::size_t bytes;
  float box;
  float label;
};

inline constexpr std::array<NameStretch, 2> kSpeakerStretches{
    {{8, 1.4f, 0.715f}, {25, 1.9f, 0.526f}}};

/// The tab with the speaker's name on the top edge of a dialogue box. It starts hidden.
class NameBox : public Sprite {
 public:
  struct Look {
    /// The share of the tab's height that lies below the box's top edge.
    ByLayout<float> overlap{.phone = 0.5f, .tablet = 0.43f};
    Color ink = kInk;
    /// By rising length.
    std::span<const NameStretch> stretches = kSpeakerStretches;
  };

  NameBox(const Node& dialogueBox, const Look& look);

  void show(const std::string& name);
  void hide();
  void stretchFor(const std::string& name);

 private:
  Label* label;
  std::span<const NameStretch> stretches;
};

}  // namespace mirthvale
