/*
 * Finds, creates, copies and removes files and folders, and logs how most of it went. The lookup
 * lets a file in the writable folder stand in for the packaged one at the same relative path.
 * createQebFolder lays out the matching tree, one folder at a time through createLoggedFolder,
 * whose failures are warned about but do not stop the rest. No state is kept here; the character
 * names come from ManagementCenter.
 */
#include "Classes/FileManagement.h"

#include "Classes/ManagementCenter.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace mirthvale {

std::string FileManagement::isUserDocumentsRes(const std::string& path) {
  const std::string replacement = files().writableFolder() + path;
  return files().isReadable(replacement) ? replacement : path;
}

void FileManagement::createQebFolder(const std::string& name) {
  const auto create = [root = files().writableFolder() + name + "/"](const std::string& folder) {
    createLoggedFolder("FileManagement", root + folder);
  };
  // Parents stand before their children, so a folder's parent has been requested by the time its
  // own turn comes. The empty entry is the package root itself.
  for (const char* folder : {"", "res", "res/common", "res/common/background",
                             "res/common/character", "res/common/sound"}) {
    create(folder);
  }
  for (const char* language : {"english", "french", "japanese", "korean", "chinese"}) {
    create("res/language");
    const std::string root = concat("res/language/", language);
    // The empty suffix creates the language's own folder before anything inside it.
    for (const char* folder : {"", "/news", "/script", "/ui", "/ui_pad"}) create(root + folder);
    for (const std::string& character : ManagementCenter::GetInstance()->getCharacterName()) {
      create(concat(root, "/", character));
    }
  }
}

void FileManagement::createLoggedFolder(const char* owner, const std::string& path) {
  if (Files::createFolder(path)) {
    log(owner, " : sessful create directory ", path, "\n");
  } else {
    warn(owner, " : can not create directory ", path, "\n");
  }
}

void FileManagement::deleteFolder(const std::string& path) {
  if (!Files::removeFolder(path)) warn("cannot remove the folder ", path);
}

void FileManagement::deleteFile(const std::string& path) {
  if (!Files::removeFile(path)) warn("cannot remove the file ", path);
}

bool FileManagement::copyFile(const std::string& source, const std::string& folder) {
  const std::string target = folder + "/" + fileName(source);
  const auto bytes = files().read(source);
  // The target is written only if the source could be read, so an unreadable source leaves an
  // earlier copy untouched.
  const bool isWritten = bytes && Files::write(target, *bytes);
  // haveFile comes first so that its log line appears even when the write failed; an older file at
  // the target does not turn a failed copy into a success.
  return haveFile(target) && isWritten;
}

bool FileManagement::haveFile(const std::string& path) {
  const bool exists = files().isReadable(path);
  log(exists ? "存在" : "不存在", fileName(path));
  return exists;
}

bool FileManagement::fineFile(const std::string& path) {
  // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole path is compared as the
  // ending.
  const std::string ending = path.substr(path.rfind('.') + 1);
  if (ending != "jpg" && ending != "png" && ending != "mp3" && ending != "json") {
    log("Unknow file!");
  }
  return false;
}

}  // namespace mirthvale
