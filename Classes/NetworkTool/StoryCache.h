#pragma once

#include <string>
#include <string_view>

/// The folder that keeps the downloaded list and its icons from one run to the next. A `name` is
/// the list's own, or one that `iconFileName` gave.
namespace mirthvale {

[[nodiscard]] std::string cacheFolder();
[[nodiscard]] std::string cachePath(const std::string& name);
[[nodiscard]] bool isCached(const std::string& name);
/// Replaces the file whole, or leaves the older one and returns false.
[[nodiscard]] bool writeToCache(const std::string& name, std::string_view bytes);

}  // namespace mirthvale
