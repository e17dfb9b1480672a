/*
 * Builds the list of resource folders once, from the resolution type, the pixel size and the
 * device's language, and hands it to the engine. The list is kept, so that setSearchPaths can
 * later combine it with subfolders.
 */
#include "Classes/Kit/Localization.h"

#include "Classes/Kit/ScreenMetrics.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace mirthvale::kavoFramework {
namespace {

constexpr const char* kLogPrefix = "Localization::_initSearchPath() ";

}  // namespace

void Localization::_initSearchPath() {
  const bool isHd = RESOLUTION_TYPE == 1 && isHdFrame(director().view().pixels());
  m_sSearchPath += isHd ? "-hd" : "-normal";
  // Copied before the language is appended, because the high-resolution fallback needs the folder
  // without it.
  const std::string forAnyLanguage = m_sSearchPath;

  const std::string& language = device().language;
  log(kLogPrefix, "pLanuageCode =  ", language);
  if (!language.empty()) {
    m_sSearchPath += "-" + language;
    m_vSearchPaths.push_back(m_sSearchPath);
  }
  log(kLogPrefix, "searchPath =  ", m_sSearchPath);

  const auto fallBackOn = [this](const char* role, const std::string& folder) {
    log(kLogPrefix, role, " = ", folder);
    m_vSearchPaths.push_back(folder);
  };
  if (isHd) {
    fallBackOn("hdDefaultLanuagePath", forAnyLanguage);
    fallBackOn("normalSpecialLanguagePath", m_sDefaultPath + "-" + language);
  }
  fallBackOn("m_sDefaultPath", m_sDefaultPath);
  files().setSearchPaths(m_vSearchPaths);
}

void Localization::setSearchPaths(const Texts& paths) const {
  Texts joined;
  // Folders form the outer loop, so every path is tried in a more specific folder before a more
  // general one. The kept list is not changed, so a second call starts from the same folders.
  for (const std::string& prefix : m_vSearchPaths) {
    for (const std::string& path : paths) {
      joined.push_back(prefix + path);
      log(kLogPrefix, "paths = ", joined.back());
    }
  }
  files().setSearchPaths(std::move(joined));
}

}  // namespace mirthvale::kavoFramework
