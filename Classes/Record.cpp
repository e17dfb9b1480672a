/*
 * Finds fields and rows by comparing texts in order. The table searches return copies, so their
 * results may outlive the table.
 */
#include "Classes/Record.h"

namespace mirthvale {

const std::string& Record::operator[](std::string_view name) const {
  // Static, because the method returns a reference that must stay valid after the call.
  static const std::string absent;
  for (const auto& [key, value] : fields_) {
    if (key == name) return value;
  }
  return absent;
}

Records allWithCode(const Records& table, std::string_view code, std::string_view column) {
  Records found;
  for (const Record& record : table) {
    if (record[column] == code) found.push_back(record);
  }
  return found;
}

Record firstWithCode(const Records& table, std::string_view code, std::string_view column) {
  const Records found = allWithCode(table, code, column);
  return found.empty() ? Record{} : found.front();
}

Records runsWithCode(const Records& table, std::string_view code) {
  Records found;
  std::string_view current;
  for (const Record& record : table) {
    // With the codes 7, null and 8, asking for 7 gives the first two rows.
    if (record["Code"] != kNull) current = record["Code"];
    if (current == code) found.push_back(record);
  }
  return found;
}

}  // namespace mirthvale
