/*
 * Parses JSON text into records of plain strings. A table goes through parseJson, then each object
 * in its array through readRecord, which turns every requested column into text with
 * deCodeJsonValueToString. Failures are logged and yield an empty table.
 */
#include "Classes/Table.h"

#include "Classes/Namespace.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {

std::unique_ptr<const rapidjson::Document> parseJson(std::string_view text) {
  // The default parser recurses, and overflows the stack on deeply nested input.
  auto document = std::make_unique<rapidjson::Document>();
  document->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (document->HasParseError()) return nullptr;
  return document;
}

std::string JsonText::deCodeJsonValueToString(const rapidjson::Value& value) {
  // The explicit length keeps text that contains a zero character whole.
  if (value.IsString()) return {value.GetString(), value.GetStringLength()};
  // 7 becomes "7", but 2.5 or a whole number too large for an int falls through to kNull, as a
  // JSON null does.
  if (value.IsInt()) return std::to_string(value.GetInt());
  if (value.IsBool()) return "";
  if (value.IsArray()) return "kArrayType Error!";
  if (value.IsObject()) return "kObjectType Error!";
  return kNull;
}

Record readRecord(const rapidjson::Value& object, const Columns& columns) {
  Record record(columns.size());
  for (const auto& [key, name] : columns) {
    // The object test must come first, since RapidJSON's HasMember requires an object.
    const bool isPresent = object.IsObject() && object.HasMember(key);
    record.add(name, isPresent ? JsonText::deCodeJsonValueToString(object[key]) : kNull);
  }
  return record;
}

Records readTable(const std::string& path, const Columns& columns) {
  // An unreadable file becomes empty text, which is not valid JSON, so parseTable reports both
  // cases in one warning.
  return parseTable(files().read(path).value_or(""), columns, path);
}

Records parseTable(std::string_view text, const Columns& columns, std::string_view source) {
  const auto document = parseJson(text);
  if (!document) log("error");
  if (!document || !document->IsArray()) {
    warn(source, document ? " holds no array of rows" : " is missing or is not JSON");
    return {};
  }
  Records records;
  records.reserve(document->Size());
  for (const rapidjson::Value& element : document->GetArray()) {
    // Other elements are skipped silently and later rows move up: in [{}, 5, {}] the last object
    // becomes record 1.
    if (element.IsObject()) records.push_back(readRecord(element, columns));
  }
  return records;
}

}  // namespace mirthvale
