#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "tests/harness/Harness.h"

namespace mirthvale {

/// Plays the game by text commands, and answers each with one line of JSON.
class Driver {
 public:
  explicit Driver(const Options& options);

  [[nodiscard]] std::string answer(const std::string& commandLine);

 private:
  /// Throws `std::exception` for a command that it cannot read or carry out.
  void carryOut(const std::string& commandLine);
  void writeNodes();
  void writeHappenings();
  void writeText(std::string_view text);
  void writeMember(const char* name, std::string_view text);
  template <class Items, class WriteItem>
  void writeList(const char* name, const Items& items, WriteItem writeItem);
  void writeTexts(const char* name, const std::vector<std::string>& texts);

  Harness harness_;
  rapidjson::StringBuffer line_;
  rapidjson::Writer<rapidjson::StringBuffer> json_;
};

}  // namespace mirthvale
