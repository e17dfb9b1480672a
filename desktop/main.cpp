/*
 * Starts the game in a window. The command line is read over the desktop's defaults, then play()
 * builds the application, the window, the host side and the engine, launches the game and runs the
 * main loop. Locals are destroyed in reverse, so the engine goes before the host, services and log
 * outlet that it refers to. An exception from any of this ends in one line on the error stream and
 * a failure status.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "Classes/StoryApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/DesktopServices.h"
#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/Observer.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Window.h"

namespace mirthvale {
namespace {

/// Prints warnings, and in a debug build the whole log.
class Terminal : public Observer {
 public:
  explicit Terminal(bool isVerbose) : isVerbose_(isVerbose) {}

  void logged(Severity severity, std::string_view line) override {
    if (severity == Severity::Note && !isVerbose_) return;
    // Some lines bring their own line break; adding one only where it is missing avoids blank
    // lines.
    std::cerr << line << (line.ends_with('\n') ? "" : "\n");
  }

 private:
  bool isVerbose_;
};

std::string defaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty or relative path is passed over in favour of HOME. With /data the result is
  // /data/mirthvale; with neither variable set, the folder lies under the current one.
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/mirthvale";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/mirthvale";
}

int play(const Options& options) {
  StoryApplication application;
  // The application comes first because the window needs its surface format. The window is fitted
  // to the screen only when no size was asked for.
  Window window({.title = "Mirthvale",
                 .pixels = options.screen.value_or(kPhoneScreen),
                 .format = application.surfaceFormat(),
                 .fitsScreen = !options.screen});

  DesktopHost host(options.debug, {});
  DesktopServices services;
  Terminal terminal(options.debug);
  // Takes the window's own size, which may differ from the one requested. The object is not used
  // by name, yet it must live through the loop, since the game reaches its subsystems through
  // global functions.
  const Engine engine({.screenPixels = window.pixels(),
                       .language = options.language,
                       .packageFolder = desktop::programFolder() + "Resources",
                       .writableFolder = options.dataFolder,
                       .hasSound = true},
                      host, services, terminal);

  if (!application.launch()) return EXIT_FAILURE;
  runMainLoop(window, application);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace mirthvale

int main(int argc, char** argv) try {
  using namespace mirthvale;
  // A limit on file sizes is one more full disk, not a reason to die.
  std::signal(SIGXFSZ, SIG_IGN);
  Options options{.language = desktop::preferredLanguage(), .dataFolder = defaultDataFolder()};
  // Tests whether there is a status, not its value, so the 0 after the help also ends the program.
  if (const auto status = parseOptions(Program::Game, argc, argv, options)) return *status;
  return play(options);
} catch (const std::exception& error) {
  std::cerr << "mirthvale: " << error.what() << '\n';
  return EXIT_FAILURE;
}
