#pragma once

#include <string>

#include "Classes/Singleton.h"

namespace mirthvale {

/// The resource lookup, and a few operations on files.
class FileManagement : public Singleton<FileManagement> {
 public:
  /// The full path of the writable folder's file at the package path `path`, when there is one;
  /// otherwise `path` itself.
  [[nodiscard]] static std::string isUserDocumentsRes(const std::string& path);

  /// Creates the folder tree of a package under `name` in the writable folder.
  static void createQebFolder(const std::string& name);
  /// Creates the folder at the full `path`, and logs the outcome under the name `owner`.
  static void createLoggedFolder(const char* owner, const std::string& path);
  static void deleteFolder(const std::string& path);
  static void deleteFile(const std::string& path);
  /// Copies `source` into `folder`, under its own file name.
  [[nodiscard]] static bool copyFile(const std::string& source, const std::string& folder);
  [[nodiscard]] static bool haveFile(const std::string& path);
  /// Logs a file whose ending is of no kind that the game reads. Always false.
  static bool fineFile(const std::string& path);
};

}  // namespace mirthvale
