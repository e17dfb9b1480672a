/*
 * Turns the characters of a font file into measures in ems and into glyph bitmaps on a shared
 * atlas. Each font holds its file open twice: a large unhinted face answers spacing and advances,
 * and a tiny one is rescaled for each glyph that is drawn. Results are cached per character,
 * glyphs also per pixel size. A character that the font lacks is taken from the system font, but
 * cached in the font that was asked. The font cache owns both the atlas and the fonts that refer
 * to it.
 */
#include "engine/gfx/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Owned.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

/// Measures are read at this size, where rounding to whole pixels no longer matters.
constexpr int kMeasuringSize = 1000;

float inEms(int measure) { return static_cast<float>(measure) / kMeasuringSize; }

/// SDL_ttf takes whole point sizes only, so a size is given as the resolution of a 1-point font.
unsigned asDpi(float pixels) {
  // A point is a pixel at 72 dpi, so 20 pixels become 1440. The lower bound stands for one pixel;
  // the upper one keeps the result within the 16 bits it gets in the glyph key.
  return static_cast<unsigned>(std::clamp(std::lround(pixels * 72), 72L, 0xFFFFL));
}

}  // namespace

// Defined here to keep SDL_ttf out of the header, which is also why the destructor of Font has to
// stand below it.
struct Font::Faces {
  Owned<TTF_Font, TTF_CloseFont> measuring;
  Owned<TTF_Font, TTF_CloseFont> drawing;
};

std::unique_ptr<Font> Font::open(const std::string& path, GlyphAtlas& atlas) {
  const std::string file = files().fullPath(path);
  auto faces = std::make_unique<Faces>();
  faces->measuring.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
  faces->drawing.reset(TTF_OpenFont(file.c_str(), 1));
  if (!faces->measuring || !faces->drawing) return nullptr;
  // Without hinting, advances scale evenly to any size, as ems require.
  TTF_SetFontHinting(faces->measuring.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(faces->drawing.get(), TTF_HINTING_LIGHT);
  return std::unique_ptr<Font>(new Font(std::move(faces), atlas));
}

Font::Font(std::unique_ptr<Faces> faces, GlyphAtlas& atlas)
    : faces_(std::move(faces)), atlas_(atlas) {}

Font::~Font() = default;

float Font::lineSpacing() const { return inEms(TTF_FontLineSkip(faces_->measuring.get())); }

// The gap between lines goes above the letters, where the accents of capitals need it.
float Font::baseline() const {
  // SDL_ttf gives the descent as a negative number: a line skip of 1200 and a descent of -250 put
  // the baseline at 0.95 em.
  return lineSpacing() + inEms(TTF_FontDescent(faces_->measuring.get()));
}

Font& Font::supplierOf(char32_t character) {
  // If the system font lacks the character too, it is still the supplier, and its metrics are
  // used.
  if (TTF_GlyphIsProvided32(faces_->measuring.get(), character) != 0) return *this;
  Font* system = fonts().load(kSystemFont);
  return system ? *system : *this;
}

float Font::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(supplierOf(character).faces_->measuring.get(), character, nullptr, nullptr,
                       nullptr, nullptr, &advance);
    entry->second = inEms(advance);
  }
  return entry->second;
}

const Font::Glyph& Font::glyph(char32_t character, Vec2 em) {
  const unsigned across = asDpi(em.x);
  const unsigned up = asDpi(em.y);
  // 32 bits of character, then 16 for each resolution. The returned reference lasts until the
  // glyphs are forgotten, since an unordered_map does not move its elements when it grows.
  const std::uint64_t key = std::uint64_t{character} << 32U | across << 16U | up;
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = supplierOf(character).rasterise(character, across, up);
  return entry->second;
}

Font::Glyph Font::rasterise(char32_t character, unsigned dpiAcross, unsigned dpiUp) {
  TTF_Font* face = faces_->drawing.get();
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  // The face is shared by all sizes, so its size is set anew for each glyph. A failure gives a
  // glyph without a page, which is cached like any other.
  if (TTF_SetFontSizeDPI(face, 1, dpiAcross, dpiUp) != 0 ||
      TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr) != 0) {
    return {};
  }
  const Owned<SDL_Surface, SDL_FreeSurface> line(
      TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
  if (!line) return {};

  // The surface is a whole line of text; only the glyph's own box is kept.
  const int fromX = std::max(left, 0);
  // Row 0 of the surface is at the font's ascent: with an ascent of 30 and a glyph top of 22, the
  // ink starts in row 8.
  const int fromY = std::max(TTF_FontAscent(face) - top, 0);
  // Cut to the surface, so that the loops below cannot read beyond it.
  Bitmap ink(std::max(0, std::min(right - left, line->w - fromX)),
             std::max(0, std::min(top - bottom, line->h - fromY)));
  const auto* source = static_cast<const Uint32*>(line->pixels);
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      const Uint32 pixel = source[(fromY + y) * (line->pitch / 4) + fromX + x];
      const auto cover = static_cast<std::uint8_t>(pixel >> 24U);
      // White multiplied by its alpha; the tint then colours it by plain multiplication.
      ink.at(x, y) = {cover, cover, cover, cover};
    }
  }
  return {atlas_.add(ink), {static_cast<float>(left), static_cast<float>(top - ink.height)}};
}

FontCache::FontCache() {
  if (TTF_Init() != 0) warn("cannot draw text: ", TTF_GetError());
}

FontCache::~FontCache() {
  // Members are destroyed only after this body, but the faces must be closed before SDL_ttf shuts
  // down.
  fonts_.clear();
  TTF_Quit();
}

Font* FontCache::load(const std::string& path) {
  const auto [entry, isNew] = fonts_.try_emplace(path);
  // A font that failed stays as a null entry, so it is neither opened nor reported again.
  if (isNew) {
    entry->second = Font::open(path, atlas_);
    if (!entry->second) reportMissing("font", path);
  }
  return entry->second.get();
}

void FontCache::forgetGlyphs() {
  // Assigned in place, because the fonts hold a reference to this atlas. The old pages live on
  // until the last slot or batch that holds them is gone.
  atlas_ = {};
  for (const auto& [path, font] : fonts_) {
    if (font) font->forgetGlyphs();
  }
}

}  // namespace engine
