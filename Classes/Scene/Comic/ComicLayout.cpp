/*
 * Turns the panels' sizes into one common scale and a resting height for each centre, working down
 * from the top edge.
 */
#include "Classes/Scene/Comic/ComicLayout.h"

#include <algorithm>

namespace mirthvale {

ComicLayout layOutComic(PerPanel<Size> panels, Size window) {
  std::ranges::replace(panels, Size{}, Size{window.width, window.height / kComicPanels});
  float stackHeight = 0;
  for (const Size panel : panels) stackHeight += panel.height;

  // The larger ratio wins, so the stack may overrun the window: four 500 by 400 panels in a 1000
  // by 2000 window get max(1.25, 2) = 2 and stand 3200 tall.
  ComicLayout layout{.scale =
                         std::max(window.height / stackHeight, window.width / panels[0].width)};
  float top = window.height;
  for (std::size_t i = 0; i < kComicPanels; ++i) {
    const float height = panels[i].height * layout.scale;
    layout.restingY[i] = top - height / 2;
    top -= height;
  }
  return layout;
}

}  // namespace mirthvale
