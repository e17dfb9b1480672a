#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Classes/Record.h"

/// The list of our other stories, as the service sends it. All of it is outside input.
namespace mirthvale {

inline constexpr const char* kStoryListName = "MoreStory.json";
/// Entries beyond it are dropped: a few megabytes of "0," would take gigabytes as records.
inline constexpr std::size_t kMostStories = 10'000;

/// A record of "name", "url", "icon" and "click_callback" for each element of "apps". None when
/// `text` is not JSON; JSON of any other shape has no entries.
[[nodiscard]] std::optional<Records> parseStoryList(std::string_view text);

/// The name that the icon at `address` is cached under. None for a name that could lead out of the
/// cache's folder, or onto the list itself.
[[nodiscard]] std::optional<std::string> iconFileName(std::string_view address);

/// The name under which the package may hold a copy of that icon.
[[nodiscard]] std::string packagedIconName(const std::string& fileName);

}  // namespace mirthvale
