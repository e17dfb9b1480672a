#include "engine/gfx/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/Owned.h"

namespace engine {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr float kLongestSide = 8192;

unsigned readBigEndian(std::istream& in, int byteCount) {
  unsigned value = 0;
  while (byteCount-- > 0) value = value << 8U | static_cast<std::uint8_t>(in.get());
  return value;
}

Size pngSize(std::istream& in) {
  in.seekg(16);
  const auto width = static_cast<float>(readBigEndian(in, 4));
  return {width, static_cast<float>(readBigEndian(in, 4))};
}

Size jpegSize(std::istream& in) {
  while (in.get() == 0xFF) {
    while (in.peek() == 0xFF) in.get();
    const int marker = in.get();
    const unsigned length = readBigEndian(in, 2);
    if (marker >= 0xC0 && marker <= 0xC2) {  // a frame header: precision, height, width
      in.get();
      const auto height = static_cast<float>(readBigEndian(in, 2));
      return {static_cast<float>(readBigEndian(in, 2)), height};
    }
    if (length < 2) break;
    in.seekg(length - 2, std::ios::cur);
  }
  return {};
}

/// The decoder would paint the lost rows grey and report success. A whole file has the end marker
/// after the start of its last scan.
bool isCutOffJpeg(const std::string& bytes) {
  return bytes.starts_with("\xFF\xD8") &&
         bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string::npos;
}

/// A surface over the bitmap's own pixels.
Surface surfaceOver(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()),
                                                    bitmap.width, bitmap.height, 32,
                                                    bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

std::optional<Size> peekPictureSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const unsigned magic = readBigEndian(in, 2);
  const Size size = magic == 0x8950 ? pngSize(in) : magic == 0xFFD8 ? jpegSize(in) : Size{};
  const auto isSound = [](float side) { return side > 0 && side <= kLongestSide; };
  if (!in || !isSound(size.width) || !isSound(size.height)) return std::nullopt;
  return size;
}

std::optional<Bitmap> loadPicture(const std::string& file) {
  if (!peekPictureSize(file)) return std::nullopt;
  const Surface decoded(IMG_Load(file.c_str()));
  if (!decoded) return std::nullopt;

  Bitmap bitmap(decoded->w, decoded->h);
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  for (Color& pixel : bitmap.pixels) {
    if (pixel.alpha != 255) pixel = premultiplied(pixel);
  }
  return bitmap;
}

bool isWholePicture(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return !isCutOffJpeg({std::istreambuf_iterator<char>(in), {}}) && loadPicture(file);
}

bool savePng(const Bitmap& bitmap, const std::string& file) {
  const Surface surface = surfaceOver(bitmap);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
