#pragma once

#include <string>

#include "Classes/Singleton.h"
#include "Classes/Text.h"

namespace mirthvale {

/// Two log files in the writable folder, from which testers read on the device which analytics
/// and advertising events were sent.
class DebugMessage : public Singleton<DebugMessage>, public NumberText {
 public:
  static constexpr int kAnalyticsLog = 0;
  static constexpr int kAdLog = 1;

  void createFolder(const std::string& name);
  /// Starts the file anew. "Fire" in its name makes it the analytics log, "Ad" the other.
  void createFile(const std::string& name);

  /// Appends the local time and `message`, which ends its own line, to the analytics log when it
  /// contains "firebase:" and to the advertising log otherwise.
  void writeDebugInfo(const std::string& message) const;
  [[nodiscard]] std::string getDebugInfo(int kind) const;

  /// Both append to the file at the full `path`.
  [[nodiscard]] static bool writeStringToFile(const std::string& text, const std::string& path);
  [[nodiscard]] static bool writeDataToFile(std::string_view bytes, const std::string& path);

 private:
  [[nodiscard]] std::string pathOf(const std::string& name) const;

  std::string logFolder;
  std::string fireFileName;
  std::string adFileName;
};

}  // namespace mirthvale
