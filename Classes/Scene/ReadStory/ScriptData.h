#pragma once

#include <string>

#include "Classes/Singleton.h"
#include "Classes/Table.h"

namespace mirthvale {

/// Loads the files of the script folder by chapter code. Nothing is kept between calls.
class ScriptData : public Singleton<ScriptData>, public JsonText {
 public:
  /// The path of a script file in the language in use; a copy in the writable folder wins.
  [[nodiscard]] static std::string FielManagementPath(const std::string& fileName);
  /// For a code that names no file, the script folder itself.
  [[nodiscard]] static std::string getPathfile(int code);
  /// The file's text; empty when it cannot be read.
  [[nodiscard]] static std::string getScritpData(int code);
  [[nodiscard]] static Records getTable(int code, const Columns& columns);

  /// A chapter's rows, whose index is their line number.
  [[nodiscard]] static Records getChapterData(int code);
  [[nodiscard]] static int getCurrentChapterLenth(int code);
  /// One row with the authors' two extra columns; an empty record when there is no such row.
  [[nodiscard]] static Record getlogData(int code, int index);

  [[nodiscard]] static Texts getContentsVector(std::string_view text) { return displayUnits(text); }
  [[nodiscard]] static int calculationCharForString(const std::string& text,
                                                    const std::string& unit);
};

}  // namespace mirthvale
