#pragma once

#include <memory>
#include <utility>

#include "Classes/Text.h"

namespace mirthvale::kavoFramework {

/// A table of separated values, whose row 0 is the header. A field in double quotes may hold
/// separators; it ends at the next quote, and there is no escape for one.
class CSVParse {
 public:
  /// Each character of `separator` separates fields.
  explicit CSVParse(std::string separator) : separator(std::move(separator)) {}
  /// A comma-separated file; null when it is empty or cannot be read.
  [[nodiscard]] static std::unique_ptr<CSVParse> create(const char* file);

  /// Appends a row for each line of the file. False when it is empty or cannot be read.
  [[nodiscard]] bool loadFile(const char* file);
  /// Replaces `fields` with those of `line`.
  void split(Texts& fields, const std::string& line) const;

  /// Empty when there is no such field.
  [[nodiscard]] std::string getData(unsigned row, unsigned column) const;
  /// The same, for the column whose header is `name`.
  [[nodiscard]] std::string getDatas(unsigned row, const char* name) const;
  /// The first column that `row` has and whose header is `name`; -1 when there is none.
  [[nodiscard]] int findColsData(unsigned row, const char* name) const;

  [[nodiscard]] std::size_t rowCount() const { return rows.size(); }
  /// The number of fields in the longest row.
  [[nodiscard]] std::size_t columnCount() const { return maxColumns; }

 private:
  // Each reads the field whose text begins at `start`, and returns where it ended.
  static std::size_t advquoted(const std::string& line, std::string& field, std::size_t start);
  std::size_t advplain(const std::string& line, std::string& field, std::size_t start) const;

  std::size_t maxColumns = 0;
  std::string separator;
  std::vector<Texts> rows;
};

}  // namespace mirthvale::kavoFramework
