#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The string that the XML property list `document` holds under `keys`, one key for each level of
/// nested dictionaries; none when it has no such string or does not parse.
[[nodiscard]] std::optional<std::string> findInPropertyList(
    std::string_view document, std::initializer_list<std::string_view> keys);

}  // namespace engine
