/*
 * Turns the command line into Options and decides whether the program starts. No value returned
 * means go on; otherwise the caller ends with the status, 2 for a wrong command line. Options that
 * are not given keep what the caller put there. Both programs share the first group, and the
 * driver adds its own.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

namespace mirthvale {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

engine::Size parseSize(const std::string& text) {
  std::istringstream in(text);
  int width = 0;
  int height = 0;
  char cross = 0;
  in >> width >> cross >> height;
  // The number must reach the end of the text: 750x1334 does, 750x1334px leaves characters over,
  // and 750x fails to read a height. Testing the smaller side against 64 and the larger against
  // 8192 covers both sides.
  if (in.fail() || !in.eof() || cross != 'x' || std::min(width, height) < kShortestSide ||
      std::max(width, height) > kLongestSide) {
    // This is a kind of ParseError, so parseOptions() reports it like any other mistake.
    throw CLI::ValidationError("--size", "expected WxH with sides of 64 to 8192, not " + text);
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::optional<int> parseOptions(Program program, int argc, char** argv, Options& options) {
  const bool isGame = program == Program::Game;
  CLI::App app(isGame ? "Mirthvale, a love story. Click to read on; Esc is the back key."
                      : "Plays Mirthvale on a virtual clock, by commands on standard input.",
               isGame ? "mirthvale" : "mirthvale-drive");
  // Without this option `screen` stays empty, which the game takes as leave to fit its window to
  // the screen.
  app.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.screen = parseSize(text); },
         "The screen in pixels; 768x1024 gives the tablet layout")
      ->type_name("WxH");
  app.add_option("--lang", options.language, "The device's language: en or fr")->type_name("CODE");
  app.add_option("--data-dir", options.dataFolder, "The folder that holds the saved game")
      ->type_name("DIR");
  app.add_flag("--debug", options.debug, "Act as a debug build, with its tools and its log");
  // The game does not know these options, so giving it one is an error.
  if (!isGame) {
    // Kept so that --ca can name it: an authority without a port to serve is refused.
    auto* serve = app.add_option("--serve", options.servePort, "Send all requests to this port")
                      ->type_name("PORT")
                      ->check(CLI::Range(1, 65535));
    app.add_option("--ca", options.trustedAuthority, "The authority that requests trust")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->needs(serve);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. Success derives from ParseError, so it has
    // to be caught first, or help would end with status 2.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << app.get_name() << ": " << error.what() << " (see --help)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace mirthvale
