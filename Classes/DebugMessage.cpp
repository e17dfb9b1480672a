/*
 * Keeps two text logs in one folder and sorts messages between them by their content. The folder
 * and file names are held as state and joined into a full path at each use, so createFolder has to
 * run before createFile, and both before the first message is written or read back. Writing stamps
 * the message with the local time and appends it; reading returns the whole file.
 */
#include "Classes/DebugMessage.h"

#include <ctime>

#include "Classes/FileManagement.h"
#include "Classes/ManagementCenter.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {
namespace {

std::string twoDigits(int value) { return concat(value < 10 ? "0" : "", value); }

}  // namespace

void DebugMessage::createFolder(const std::string& name) {
  logFolder = name;
  const std::string path = files().writableFolder() + name;
  FileManagement::createLoggedFolder("DebugMessage", path);
  ManagementCenter::GetInstance()->addSkipBackupAttributeToItemAtPath(path);
}

void DebugMessage::createFile(const std::string& name) {
  // "Fire" is tested first, so a name that holds both words becomes the analytics log. A name with
  // neither is still created, but no message is routed to it.
  if (contains(name, "Fire")) {
    fireFileName = name;
  } else if (contains(name, "Ad")) {
    adFileName = name;
  }
  if (!Files::write(pathOf(name), "Init Debug Info \n\n")) warn("cannot write ", pathOf(name));
}

void DebugMessage::writeDebugInfo(const std::string& message) const {
  const std::time_t now = std::time(nullptr);
  // localtime returns a pointer to shared storage that a later call may overwrite, so the result
  // is copied at once.
  const std::tm time = *std::localtime(&now);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
  const int year = time.tm_year + 1900;
  const int month = time.tm_mon + 1;
  log("time year = ", year);
  log("time:", year, " ", twoDigits(month), " ", twoDigits(time.tm_mday));
  log("time:", twoDigits(time.tm_hour), " ", twoDigits(time.tm_min), " ", twoDigits(time.tm_sec));

  // Unlike the console lines above, the stamp in the file is not padded: 2024/3/5/9:7:2: and then
  // the message.
  const std::string line = concat(year, "/", month, "/", time.tm_mday, "/", time.tm_hour, ":",
                                  time.tm_min, ":", time.tm_sec, ":", message);
  const std::string& name = contains(message, "firebase:") ? fireFileName : adFileName;
  log(writeStringToFile(line, pathOf(name)) ? "文件写入成功" : "文件写入失败");
}

std::string DebugMessage::getDebugInfo(int kind) const {
  // Any kind other than kAdLog reads the analytics log.
  const std::string path = pathOf(kind == kAdLog ? adFileName : fireFileName);
  log("pathKey:\n", path);
  std::string text = files().read(path).value_or("");
  log("debugInfo:\n", text);
  return text;
}

bool DebugMessage::writeStringToFile(const std::string& text, const std::string& path) {
  return writeDataToFile(text, path);
}

bool DebugMessage::writeDataToFile(std::string_view bytes, const std::string& path) {
  if (path.empty() || bytes.empty()) warn("Invalid parameters.");
  log("getSuitableFOpen:", path);
  return Files::append(path, bytes);
}

std::string DebugMessage::pathOf(const std::string& name) const {
  return concat(files().writableFolder(), logFolder, "/", name);
}

}  // namespace mirthvale
