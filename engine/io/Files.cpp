/*
 * Finds, reads and changes files. Reading goes through `fullPath`, which resolves a relative path
 * against the search folders and then the package, while the static operations that change
 * something take the path as it is. File system errors come back as false or as no value.
 */
#include "engine/io/Files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Adds the final "/" only where it is missing: "/data" and "/data/" both give "/data/".
std::string asFolder(const std::string& path) {
  std::error_code ignored;
  return (fs::absolute(path, ignored) / "").string();
}

bool put(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
  std::ofstream file(path, std::ios::binary | mode);
  file << bytes;
  // Closing flushes the buffer, so a full disk may show only now; check for failure after it.
  file.close();
  return !file.fail();
}

}  // namespace

Files::Files(const std::string& packageFolder, const std::string& writableFolder)
    : packageFolder_(asFolder(packageFolder)), writableFolder_(asFolder(writableFolder)) {
  if (!createFolder(writableFolder_)) warn("cannot create the folder ", writableFolder_);
}

std::string Files::fullPath(const std::string& path) const {
  if (path.starts_with('/')) return path;
  for (const std::string& folder : searchPaths_) {
    std::string candidate = fs::path(packageFolder_) / folder / path;
    // The candidate starts with "/", so the call back into `fullPath` returns at once instead of
    // recursing.
    if (isReadable(candidate)) return candidate;
  }
  // Returned whether or not the file exists.
  return packageFolder_ + path;
}

bool Files::isReadable(const std::string& path) const {
  const std::string full = fullPath(path);
  std::error_code ignored;
  return fs::is_regular_file(full, ignored) && access(full.c_str(), R_OK) == 0;
}

std::optional<std::string> Files::read(const std::string& path) const {
  const std::string full = fullPath(path);
  std::error_code error;
  const auto size = fs::file_size(full, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(full, std::ios::binary);
  // Fails if the file has shrunk since it was measured. An empty file gives an empty string, not
  // none.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Files::write(const std::string& path, std::string_view bytes) {
  // In the same folder, because a rename replaces in one step only within one file system. The
  // process number keeps two running programs from sharing a draft.
  const fs::path draft = fs::path(path).replace_filename(concat(".draft-", getpid()));
  std::error_code error;
  if (put(draft, bytes, std::ios::trunc)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

bool Files::append(const std::string& path, std::string_view bytes) {
  return put(path, bytes, std::ios::app);
}

bool Files::createFolder(const std::string& path) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  return fs::is_directory(path, ignored);
}

bool Files::removeFolder(const std::string& path) {
  std::error_code error;
  // On an error `remove_all` returns the largest number, which is above 0, hence the separate
  // check.
  return fs::is_directory(path, error) && fs::remove_all(path, error) > 0 && !error;
}

bool Files::removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

std::string fileName(std::string_view path) {
  // Without a "/", `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is returned.
  // "a/b/" gives an empty name.
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace engine
