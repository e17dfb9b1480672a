#pragma once

#include <memory>

#include "engine/gfx/Texture.h"

namespace engine {

/// Packs small bitmaps onto a few textures, row by row, so that a text is drawn in one batch.
class GlyphAtlas {
 public:
  struct Slot {
    /// Null for a bitmap that is empty or larger than a page.
    TexturePtr page;
    Rect area;
  };

  [[nodiscard]] Slot add(const Bitmap& glyph);

 private:
  class Page;

  std::shared_ptr<Page> page_;
  int penX_ = 0;
  int penY_ = 0;
  int rowHeight_ = 0;
};

}  // namespace engine
