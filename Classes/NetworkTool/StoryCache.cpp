/*
 * Keeps downloaded files in one folder below the writable one. The other functions build their
 * paths through cachePath, so the location is decided in cacheFolder alone.
 */
#include "Classes/NetworkTool/StoryCache.h"

#include "Classes/Namespace.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"

namespace mirthvale {

std::string cacheFolder() { return files().writableFolder() + "qeb/MoreStory"; }

std::string cachePath(const std::string& name) { return cacheFolder() + "/" + name; }

bool isCached(const std::string& name) { return files().isReadable(cachePath(name)); }

bool writeToCache(const std::string& name, std::string_view bytes) {
  // A texture loaded from the older file would otherwise go on standing for the new one.
  textures().forget(cachePath(name));
  return Files::write(cachePath(name), bytes) && isCached(name);
}

}  // namespace mirthvale
