#pragma once

#include "tests/support/Playtest.h"

/// Rows of the chat tables.
namespace mirthvale {

/// A wait may end a frame or two after its time.
inline constexpr Seconds kSlack = 0.04;

inline Row theirs(const std::string& text) { return say(text).with("From", "Orvel"); }
inline Row mine(const std::string& text) { return say(text).with("From", "[NAMING_1]"); }
inline Row narration(const std::string& text) { return {{"Voice_Over", text}}; }
inline Row byDefault(const Row& row) { return row.with("Default_Content", "Default"); }

inline Rows conversation(const std::string& code, Rows rows) {
  rows.front() = rows.front().with("Code", code);
  return rows;
}

}  // namespace mirthvale
