#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/gfx/GlyphAtlas.h"

namespace engine {

/// The package's copy of the system font, which also supplies the glyphs that other fonts lack.
inline constexpr const char* kSystemFont = "fonts/system.ttf";

/// One font file. Its measures are in ems and do not depend on the screen, so a text breaks into
/// the same lines in any window; only the glyphs are made for the real pixel size.
class Font {
 public:
  struct Glyph {
    GlyphAtlas::Slot slot;
    /// From the pen on the baseline to the slot's lower left corner, in pixels.
    Vec2 offset;
  };

  /// Null when `path` is no font.
  [[nodiscard]] static std::unique_ptr<Font> open(const std::string& path, GlyphAtlas& atlas);
  ~Font();

  [[nodiscard]] float lineSpacing() const;
  /// From the top of a line to its baseline.
  [[nodiscard]] float baseline() const;
  [[nodiscard]] float advance(char32_t character);
  /// `em` is the font size in pixels, across and up.
  [[nodiscard]] const Glyph& glyph(char32_t character, Vec2 em);
  void forgetGlyphs() { glyphs_.clear(); }

 private:
  struct Faces;
  Font(std::unique_ptr<Faces> faces, GlyphAtlas& atlas);

  /// This font, or the system font when only that has the character.
  [[nodiscard]] Font& supplierOf(char32_t character);
  [[nodiscard]] Glyph rasterise(char32_t character, unsigned dpiAcross, unsigned dpiUp);

  std::unique_ptr<Faces> faces_;
  GlyphAtlas& atlas_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

/// The fonts opened so far, by path. They stay open as long as the engine lives.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// Null, and reported once, when the file is no font.
  [[nodiscard]] Font* load(const std::string& path);
  /// Frees the glyphs; for when the window's size has changed and they no longer fit.
  void forgetGlyphs();

 private:
  GlyphAtlas atlas_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace engine
