#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/Bitmap.h"

namespace engine {

/// Pixels that can be drawn. The renderer asks for them when it first draws the texture and
/// whenever the revision has changed, and keeps its own copy while it has room.
class Texture {
 public:
  explicit Texture(Size size) : size_(size) {}
  virtual ~Texture() = default;

  [[nodiscard]] Size size() const { return size_; }
  [[nodiscard]] Rect whole() const { return {0, 0, size_.width, size_.height}; }
  /// False when the pixels cannot be had after all.
  [[nodiscard]] virtual bool read(const StripReader& reader) const = 0;
  [[nodiscard]] virtual int revision() const { return 0; }

 private:
  Size size_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The pictures loaded so far, by path. A texture that is in use outlives its entry here.
class TextureCache {
 public:
  /// Null, and reported, when the file is no picture. The pixels are decoded when first drawn.
  [[nodiscard]] TexturePtr load(const std::string& path);
  /// For a file from outside: it is decoded now, and is null, unreported, unless it is whole.
  [[nodiscard]] TexturePtr loadUntrusted(const std::string& path);

  /// The next `load` reads the file again.
  void forget(const std::string& path) { textures_.erase(path); }
  void dropUnused();
  void dropAll() { textures_.clear(); }

 private:
  std::map<std::string, TexturePtr> textures_;
};

}  // namespace engine
