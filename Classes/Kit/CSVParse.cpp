/*
 * Reads a separated text file into rows of fields and looks them up by position or by header name.
 * loadFile cuts the content into lines and split walks along each line, handing every field to
 * advquoted or advplain according to its first character. Both return the position where the field
 * ended, and split steps over one character from there to reach the next. Lookups check their
 * bounds, so short rows and unknown names give an empty text.
 */
#include "Classes/Kit/CSVParse.h"

#include <algorithm>

#include "Classes/Namespace.h"
#include "engine/io/Files.h"

namespace mirthvale::kavoFramework {
namespace {

constexpr char kQuote = '"';

}  // namespace

std::unique_ptr<CSVParse> CSVParse::create(const char* file) {
  auto table = std::make_unique<CSVParse>(",");
  return table->loadFile(file) ? std::move(table) : nullptr;
}

bool CSVParse::loadFile(const char* file) {
  const std::string content = files().read(file).value_or("");
  if (content.empty()) return false;
  for (const std::string& line : splitEntries(content, '\n')) {
    // Rows are appended, so after a second load row 0 is still the header of the first file.
    Texts& fields = rows.emplace_back();
    // Drops the carriage return of Windows line ends. Without one, rfind gives npos and the whole
    // line stays.
    split(fields, line.substr(0, line.rfind('\r')));
    maxColumns = std::max(maxColumns, fields.size());
  }
  return true;
}

void CSVParse::split(Texts& fields, const std::string& line) const {
  fields.clear();
  if (line.empty()) return;
  // The bound includes line.size() so that a closing separator yields a last empty field: "a,b,"
  // has three.
  for (std::size_t start = 0; start <= line.size();) {
    std::string& field = fields.emplace_back();
    const std::size_t end =
        line[start] == kQuote ? advquoted(line, field, start + 1) : advplain(line, field, start);
    start = end + 1;
  }
}

std::size_t CSVParse::advquoted(const std::string& line, std::string& field, std::size_t start) {
  const std::size_t closing = line.find(kQuote, start);
  // A quote that is never closed is an empty field of its own.
  const bool isClosed = closing != std::string::npos;
  field = isClosed ? line.substr(start, closing - start) : "";
  // A closed field ends just past its quote, on the separator. An unclosed one ends on its opening
  // quote, so the text after it is read again as plain fields: "ab,c after a lone quote gives an
  // empty field, then ab, then c.
  return isClosed ? closing + 1 : start - 1;
}

std::size_t CSVParse::advplain(const std::string& line, std::string& field,
                               std::size_t start) const {
  const std::size_t end = std::min(line.find_first_of(separator, start), line.size());
  field = line.substr(start, end - start);
  return end;
}

std::string CSVParse::getData(unsigned row, unsigned column) const {
  return row < rows.size() && column < rows[row].size() ? rows[row][column] : "";
}

std::string CSVParse::getDatas(unsigned row, const char* name) const {
  // The name is sought in the header row alone; getData then deals with a row too short for that
  // column.
  const int column = findColsData(0, name);
  return column < 0 ? "" : getData(row, static_cast<unsigned>(column));
}

int CSVParse::findColsData(unsigned row, const char* name) const {
  if (row >= rows.size()) return -1;
  const Texts& header = rows.front();
  // Stopping at the shorter of the two rows ensures that the column found exists in this row as
  // well.
  for (std::size_t column = 0; column < std::min(header.size(), rows[row].size()); ++column) {
    if (header[column] == name) return static_cast<int>(column);
  }
  return -1;
}

}  // namespace mirthvale::kavoFramework
