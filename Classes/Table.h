#pragma once

#include <rapidjson/document.h>

#include <memory>

#include "Classes/Record.h"

/// The one way from JSON to the records that the game works with.
namespace mirthvale {

/// Null when `text` is not JSON. Any depth of nesting is safe.
[[nodiscard]] std::unique_ptr<const rapidjson::Document> parseJson(std::string_view text);

/// The rule that turns any JSON value into text, as a base so that the readers offer it.
struct JsonText : NumberText {
  [[nodiscard]] static std::string deCodeJsonValueToString(const rapidjson::Value& value);
};

/// A key to read from a JSON object, and the name that the record keeps it under.
struct Column {
  Column(const char* key) : key(key), name(key) {}  // NOLINT(google-explicit-constructor)
  Column(const char* key, const char* name) : key(key), name(name) {}

  const char* key;
  const char* name;
};
using Columns = std::vector<Column>;

/// A column that `object` lacks, as all do when it is no object, reads as "null".
[[nodiscard]] Record readRecord(const rapidjson::Value& object, const Columns& columns);

/// A record for each object in the top-level array of the file at `path`. A file that is missing,
/// is not JSON or holds no array is logged and gives none.
[[nodiscard]] Records readTable(const std::string& path, const Columns& columns);
/// The same for a text; `source` names it in the log.
[[nodiscard]] Records parseTable(std::string_view text, const Columns& columns,
                                 std::string_view source);

}  // namespace mirthvale
