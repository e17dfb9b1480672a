#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The package and the writable folder. A relative path names a file of the package; the
/// operations that change something take full paths.
class Files {
 public:
  /// Creates the writable folder if need be.
  Files(const std::string& packageFolder, const std::string& writableFolder);

  /// A full path that ends with "/".
  [[nodiscard]] const std::string& writableFolder() const { return writableFolder_; }
  [[nodiscard]] std::string fullPath(const std::string& path) const;

  /// Whether `path` is a regular file that opens for reading.
  [[nodiscard]] bool isReadable(const std::string& path) const;
  [[nodiscard]] std::optional<std::string> read(const std::string& path) const;

  /// Replaces the file in one step, so that a kill or a full disk never leaves half of it.
  [[nodiscard]] static bool write(const std::string& path, std::string_view bytes);
  [[nodiscard]] static bool append(const std::string& path, std::string_view bytes);
  /// With its missing parents; true also when the folder was there already.
  [[nodiscard]] static bool createFolder(const std::string& path);
  [[nodiscard]] static bool removeFolder(const std::string& path);
  [[nodiscard]] static bool removeFile(const std::string& path);

 private:
  std::string packageFolder_;
  std::string writableFolder_;
};

/// The text after the last "/" of `path`.
[[nodiscard]] std::string fileName(std::string_view path);

}  // namespace engine
