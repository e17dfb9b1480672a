#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

  /// Folders of the package in which a relative path is tried, in this order, before its root.
  /// The caches go by the relative path, so set them before loading what they concern.
  [[nodiscard]] const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }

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
  std::vector<std::string> searchPaths_;
};

/// The text after the last "/" of `path`.
[[nodiscard]] std::string fileName(std::string_view path);

}  // namespace engine
