/*
 * Gives out textures that know their size from the start but decode their pixels only when `read`
 * is called. The cache shares one texture per path. A failed load is not stored, so the next
 * `load` of that path looks at the disk again.
 */
#include "engine/gfx/Texture.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

class PictureFile final : public Texture {
 public:
  PictureFile(std::string path, Size size) : Texture(size), path_(std::move(path)) {}

  [[nodiscard]] bool read(const StripReader& reader) const override {
    const bool isRead = readPicture(files().fullPath(path_), reader);
    if (!isRead) reportMissing("picture", path_);
    return isRead;
  }

 private:
  std::string path_;
};

}  // namespace

TexturePtr TextureCache::load(const std::string& path) {
  if (const auto known = textures_.find(path); known != textures_.end()) return known->second;

  const auto size = peekPictureSize(files().fullPath(path));
  if (!size) {
    reportMissing("picture", path);
    return nullptr;
  }
  return textures_[path] = std::make_shared<PictureFile>(path, *size);
}

TexturePtr TextureCache::loadUntrusted(const std::string& path) {
  return textures_.contains(path) || isWholePicture(files().fullPath(path)) ? load(path) : nullptr;
}

void TextureCache::dropUnused() {
  // A count of 1 means that the cache is the last owner; weak pointers held elsewhere do not
  // count.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
