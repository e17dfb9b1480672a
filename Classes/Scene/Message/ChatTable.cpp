/*
 * Picks the rows of one conversation out of a script table and reduces them to the columns that
 * the caller asked for.
 */
#include "Classes/Scene/Message/ChatTable.h"

#include "Classes/Scene/ReadStory/ScriptData.h"
#include "engine/io/Log.h"

namespace mirthvale {

Records readConversation(int table, const std::string& code, const Columns& columns) {
  Columns withCode = columns;
  // The filter needs this column, but the copies below leave it out unless `columns` names it.
  withCode.emplace_back("Code");

  Records rows;
  for (const Record& found : runsWithCode(ScriptData::getTable(table, withCode), code)) {
    Record& row = rows.emplace_back();
    for (const Column& column : columns) row.add(column.name, found[column.name]);
  }
  if (rows.empty()) warn("MSG CODE IS ERROR!");
  return rows;
}

}  // namespace mirthvale
