#pragma once

#include <utility>

#include "Classes/Text.h"

namespace mirthvale {

/// What a JSON null, or a key that is absent, reads as.
inline constexpr const char* kNull = "null";

/// One row of a script or a table: texts by column name.
class Record {
 public:
  Record() = default;
  /// Empty, with room for so many fields.
  explicit Record(std::size_t room) { fields_.reserve(room); }

  /// The empty text for a name that the record does not hold.
  [[nodiscard]] const std::string& operator[](std::string_view name) const;
  /// For a name that the record does not hold yet.
  void add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
  }

  [[nodiscard]] bool empty() const { return fields_.empty(); }
  [[nodiscard]] std::size_t size() const { return fields_.size(); }

 private:
  /// So few that a list beats a map.
  std::vector<std::pair<std::string, std::string>> fields_;
};

using Records = std::vector<Record>;

/// The records whose `column` equals `code`, in order.
[[nodiscard]] Records allWithCode(const Records& table, std::string_view code,
                                  std::string_view column = "Code");
/// The first of those; an empty record when there is none.
[[nodiscard]] Record firstWithCode(const Records& table, std::string_view code,
                                   std::string_view column = "Code");
/// For tables in which a row whose "Code" is "null" continues the run above it: the rows of every
/// run that `code` opens.
[[nodiscard]] Records runsWithCode(const Records& table, std::string_view code);

}  // namespace mirthvale
