#pragma once

#include <string>

#include "Classes/Table.h"

/// The two tables of conversations, and the kinds of row in them.
namespace mirthvale {

/// The rows of the conversation `code` in the table with the chapter code `table`, each with
/// `columns` alone. A conversation without rows is logged.
[[nodiscard]] Records readConversation(int table, const std::string& code, const Columns& columns);

/// Typed into the dialogue box, where any other row is a bubble.
[[nodiscard]] inline bool isNarration(const Record& row) { return row["Voice-over"] != kNull; }

/// A bubble that sends itself, at once and in silence, whoever it is from.
[[nodiscard]] inline bool isDefaultRow(const Record& row) {
  return !isNarration(row) && row["Default_Content"] == "Default";
}

}  // namespace mirthvale
