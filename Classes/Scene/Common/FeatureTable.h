#pragma once

#include <string>
#include <utility>

#include "Classes/Scene/ReadStory/ScriptData.h"

namespace mirthvale {

/// The rows of one file of the script folder, read when the table is made.
class FeatureTable : public JsonText {
 public:
  FeatureTable(std::string fileName, const Columns& columns)
      : fileName(std::move(fileName)), records(readTable(FielManagementPathOfJson(), columns)) {}

  [[nodiscard]] std::string FielManagementPathOfJson() const {
    return ScriptData::FielManagementPath(fileName);
  }
  [[nodiscard]] const Records& rows() const { return records; }

 private:
  std::string fileName;
  Records records;
};

}  // namespace mirthvale
