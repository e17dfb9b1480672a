#pragma once

#include <string>

#include "Classes/StorageCenter.h"
#include "Classes/Text.h"

namespace mirthvale {

inline constexpr const char* kPlayerNameMark = "[NAMING_1]";

/// As a base, gives a screen the replacement of the heroine's name mark.
struct PlayerName {
  /// `text` with the stored name in place of its first mark.
  [[nodiscard]] static std::string replaceName(std::string text) {
    return replaceFirst(std::move(text), kPlayerNameMark, progress().getReadStoryName());
  }
  /// Whether the speaker of a chat's or a call's row is the heroine.
  [[nodiscard]] static bool isPlayer(std::string_view speaker) {
    return contains(speaker, "NAMING_1");
  }
};

}  // namespace mirthvale
