/*
 * Copies glyph bitmaps side by side into rows on a square page, and starts a new page when the
 * current one has no room below. Only the current page is kept here; earlier ones live through the
 * slots that share them.
 */
#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 512;
/// Keeps filtering from smearing one glyph into the next.
constexpr int kGap = 1;

}  // namespace

class GlyphAtlas::Page final : public Texture {
 public:
  Page() : Texture({kPageSide, kPageSide}) {}

  [[nodiscard]] bool read(const StripReader& reader) const override {
    reader(0, bitmap_);
    return true;
  }
  [[nodiscard]] int revision() const override { return revision_; }

  void paste(const Bitmap& glyph, int left, int top) {
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) bitmap_.at(left + x, top + y) = glyph.at(x, y);
    }
    // Tells holders of an earlier copy that the pixels have changed.
    ++revision_;
  }

 private:
  Bitmap bitmap_{kPageSide, kPageSide};
  int revision_ = 0;
};

GlyphAtlas::Slot GlyphAtlas::add(const Bitmap& glyph) {
  if (glyph.pixels.empty() || std::max(glyph.width, glyph.height) > kPageSide) return {};

  // At pen 490 a glyph 30 wide would end at 520, beyond 512, so it opens a row below the tallest
  // glyph of this one.
  if (penX_ + glyph.width > kPageSide) {
    penX_ = 0;
    penY_ += std::exchange(rowHeight_, 0) + kGap;
  }
  if (!page_ || penY_ + glyph.height > kPageSide) {
    page_ = std::make_shared<Page>();
    penX_ = penY_ = rowHeight_ = 0;
  }
  page_->paste(glyph, penX_, penY_);
  const Rect area{static_cast<float>(penX_), static_cast<float>(penY_),
                  static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
  penX_ += glyph.width + kGap;
  rowHeight_ = std::max(rowHeight_, glyph.height);
  return {page_, area};
}

}  // namespace engine
