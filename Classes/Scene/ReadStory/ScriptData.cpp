/*
 * Turns a chapter code into the rows of its script. Loading goes the whole way on every call: from
 * the code to a file name, to a path under the resource folder, to the file's text, and through
 * the table parser to records. Nothing here throws for a code without a file; the lookup logs it
 * and goes on with an empty name.
 */
#include "Classes/Scene/ReadStory/ScriptData.h"

#include <algorithm>

#include "Classes/Chapters.h"
#include "Classes/FileManagement.h"
#include "Classes/ManagementCenter.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

Columns scriptColumns() {
  return {"Character",        "Dialogue",     "Background_Pic",
          "Character_Pic",    "Feature_Code", "Sound_Effect",
          "Background_Music", "Props_Pic",    "id"};
}

}  // namespace

std::string ScriptData::FielManagementPath(const std::string& fileName) {
  return FileManagement::isUserDocumentsRes(ManagementCenter::GetInstance()->getResPath() +
                                            "script/" + fileName);
}

std::string ScriptData::getPathfile(int code) {
  const auto file = chapterFile(code);
  if (!file) warn("ERROR MESSAGE!");
  return FielManagementPath(file.value_or(""));
}

std::string ScriptData::getScritpData(int code) {
  return files().read(getPathfile(code)).value_or("");
}

Records ScriptData::getTable(int code, const Columns& columns) {
  // The last argument only names the source in the parser's warnings.
  return parseTable(getScritpData(code), columns,
                    chapterFile(code).value_or(concat("chapter ", code)));
}

Records ScriptData::getChapterData(int code) { return getTable(code, scriptColumns()); }

int ScriptData::getCurrentChapterLenth(int code) {
  // Reads and parses the whole chapter just to count it, so keep the result rather than calling
  // this in a loop.
  return static_cast<int>(getChapterData(code).size());
}

Record ScriptData::getlogData(int code, int index) {
  Columns columns = scriptColumns();
  columns.insert(columns.end(), {"Type of Text", "Sepcial_Effect"});
  const Records rows = getTable(code, columns);
  // With 3 rows, indexes 0 to 2 give a row, while -1 and 3 give the empty record.
  return index >= 0 && index < std::ssize(rows) ? rows[index] : Record{};
}

int ScriptData::calculationCharForString(const std::string& text, const std::string& unit) {
  // Only whole display units are compared: "a" occurs 3 times in "banana", but "an" never matches.
  return static_cast<int>(std::ranges::count(getContentsVector(text), unit));
}

}  // namespace mirthvale
