/*
 * Decodes PNG and JPEG files into premultiplied pixels and writes bitmaps as PNG. A picture's size
 * is checked from its header before SDL_image decodes it; the surface is then converted a few rows
 * at a time and each strip goes to the caller's reader. Loading a whole bitmap is a reader that
 * joins the strips. One strip is reused throughout, so a reader must copy what it wants to keep.
 */
#include "engine/gfx/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "engine/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr float kLongestSide = 8192;
constexpr int kStripHeight = 32;

// The bytes 0x01 0x02 give 258. Reading past the end marks the stream as failed, which the caller
// tests once at the end instead of after each read.
unsigned readBigEndian(std::istream& in, int byteCount) {
  unsigned value = 0;
  while (byteCount-- > 0) value = value << 8U | static_cast<std::uint8_t>(in.get());
  return value;
}

Size pngSize(std::istream& in) {
  // The signature takes 8 bytes, and the length and type of the header chunk 4 each, so the width
  // starts at byte 16 and the height follows.
  in.seekg(16);
  const auto width = static_cast<float>(readBigEndian(in, 4));
  return {width, static_cast<float>(readBigEndian(in, 4))};
}

Size jpegSize(std::istream& in) {
  // Walks from segment to segment: 0xFF, perhaps repeated as padding, then a marker and a length.
  while (in.get() == 0xFF) {
    while (in.peek() == 0xFF) in.get();
    const int marker = in.get();
    const unsigned length = readBigEndian(in, 2);
    if (marker >= 0xC0 && marker <= 0xC2) {  // a frame header: precision, height, width
      in.get();
      // The file has the height before the width, so it is read into a variable first.
      const auto height = static_cast<float>(readBigEndian(in, 2));
      return {static_cast<float>(readBigEndian(in, 2)), height};
    }
    // The length counts its own two bytes, so a segment of 16 has 14 left to skip. Below 2 the
    // unsigned subtraction would wrap.
    if (length < 2) break;
    in.seekg(length - 2, std::ios::cur);
  }
  return {};
}

/// The decoder would paint the lost rows grey and report success. A whole file has the end marker
/// after the start of its last scan.
bool isCutOffJpeg(const std::string& bytes) {
  // The search starts at the last scan because an embedded thumbnail brings an end marker of its
  // own. Without any scan nothing is found, and the file counts as cut off.
  return bytes.starts_with("\xFF\xD8") &&
         bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string::npos;
}

/// A surface over the bitmap's own pixels.
Surface surfaceOver(const Bitmap& bitmap) {
  // The surface borrows the pixels and does not free them, so the bitmap must outlive it. The
  // const_cast is there because SDL takes a plain pointer.
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()),
                                                    bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

/// Multiplies 256 colours rather than every pixel.
void lookUpRows(SDL_Surface* surface, int top, Bitmap& strip) {
  std::array<Color, 256> colors{};
  const SDL_Palette& palette = *surface->format->palette;
  for (int i = 0; i < palette.ncolors; ++i) {
    const auto [red, green, blue, alpha] = palette.colors[i];
    colors.at(i) = premultiplied({red, green, blue, alpha});
  }
  // The colour key is the index of a palette entry that stands for clear, whatever its colour.
  if (Uint32 clear = 0; SDL_GetColorKey(surface, &clear) == 0) colors.at(clear) = {0, 0, 0, 0};

  for (int y = 0; y < strip.height; ++y) {
    // Rows are a pitch apart, which may be more than their width because of padding.
    const Uint8* row =
        static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{top + y} * surface->pitch;
    std::transform(row, row + strip.width, &strip.at(0, y),
                   [&colors](Uint8 index) { return colors[index]; });
  }
}

void convertRows(SDL_Surface* surface, int top, Bitmap& strip) {
  // The decoder's usual format is the bitmap's own, which spares a copy.
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
    for (int y = 0; y < strip.height; ++y) {
      const auto* row = reinterpret_cast<const Color*>(static_cast<const Uint8*>(surface->pixels) +
                                                       std::ptrdiff_t{top + y} * surface->pitch);
      std::transform(row, row + strip.width, &strip.at(0, y), [](Color pixel) {
        // Most pixels of a picture are clear or solid.
        if (pixel.alpha == 255) return pixel;
        // Both shortcuts give what the multiplication would: alpha 255 leaves a channel as it is,
        // and alpha 0 makes it 0.
        return pixel.alpha == 0 ? Color{0, 0, 0, 0} : premultiplied(pixel);
      });
    }
    return;
  }
  const SDL_Rect rows{0, top, strip.width, strip.height};
  // Without this, a picture with alpha would be mixed with what the reused strip still holds from
  // the rows before.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface, &rows, surfaceOver(strip).get(), nullptr);
  // A format without alpha arrives solid, so there is nothing to multiply.
  if (surface->format->Amask == 0) return;
  for (Color& pixel : strip.pixels) {
    if (pixel.alpha != 255) pixel = premultiplied(pixel);
  }
}

}  // namespace

std::optional<Size> peekPictureSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const unsigned magic = readBigEndian(in, 2);
  // The first two bytes tell PNG from JPEG; another kind gets a zero size, which is refused below.
  const Size size = magic == 0x8950 ? pngSize(in) : magic == 0xFFD8 ? jpegSize(in) : Size{};
  const auto isSound = [](float side) { return side > 0 && side <= kLongestSide; };
  if (!in || !isSound(size.width) || !isSound(size.height)) return std::nullopt;
  return size;
}

bool readPicture(const std::string& file, const StripReader& reader) {
  // The header is checked first, so that an absurd size never reaches the decoder.
  const Surface decoded(peekPictureSize(file) ? IMG_Load(file.c_str()) : nullptr);
  if (!decoded) return false;

  const bool hasPalette = decoded->format->format == SDL_PIXELFORMAT_INDEX8;
  Bitmap strip(decoded->w, std::min(kStripHeight, decoded->h));
  for (int top = 0; top < decoded->h; top += kStripHeight) {
    // A picture of 70 rows comes as 32, 32 and 6. The pixels shrink with the height, since readers
    // may take all of them.
    if (decoded->h - top < strip.height) {
      strip.height = decoded->h - top;
      strip.pixels.resize(static_cast<std::size_t>(strip.width) * strip.height);
    }
    (hasPalette ? lookUpRows : convertRows)(decoded.get(), top, strip);
    reader(top, strip);
  }
  return true;
}

std::optional<Bitmap> loadPicture(const std::string& file) {
  Bitmap whole;
  const bool isRead = readPicture(file, [&whole](int top, const Bitmap& strip) {
    whole.width = strip.width;
    // Strips come from the top down without gaps, so the last one leaves the full height here.
    whole.height = top + strip.height;
    whole.pixels.insert(whole.pixels.end(), strip.pixels.begin(), strip.pixels.end());
  });
  return isRead ? std::optional(std::move(whole)) : std::nullopt;
}

bool isWholePicture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // The marker check comes first because it is cheaper than decoding, and because decoding alone
  // would not notice lost rows.
  return !isCutOffJpeg({std::istreambuf_iterator<char>(in), {}}) && loadPicture(file);
}

bool savePng(const Bitmap& bitmap, const std::string& file) {
  const Surface surface = surfaceOver(bitmap);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
