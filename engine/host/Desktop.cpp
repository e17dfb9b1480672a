/*
 * Asks the environment and SDL about the user's desktop and passes requests on to it, with a
 * default or a logged warning where that fails.
 */
#include "engine/host/Desktop.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/Owned.h"
#include "engine/io/Log.h"

namespace engine::desktop {

std::string preferredLanguage() {
  // These two outrank LANG, which is all that SDL looks at first.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
    const char* value = std::getenv(variable);
    const std::string locale = value ? value : "";
    // "pt_BR.UTF-8" gives "pt". A value without an underscore, such as "C", is passed over and the
    // next source is tried.
    if (locale.find('_') != std::string::npos) return locale.substr(0, locale.find('_'));
  }
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // SDL ends its list with an entry whose language is null. A single letter, such as "C", is no
  // language code.
  return locales && locales->language && locales->language[1] != '\0' ? locales->language : "en";
}

std::string programFolder() {
  const Owned<char, SDL_free> folder(SDL_GetBasePath());
  return folder ? folder.get() : "./";
}

void showMessageBox(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                               SDL_GL_GetCurrentWindow()) != 0) {
    warn(title, ": ", message);
  }
}

void openAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) warn("cannot open ", address, ": ", SDL_GetError());
}

}  // namespace engine::desktop
