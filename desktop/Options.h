#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/net/Http.h"

namespace mirthvale {

inline constexpr engine::Size kPhoneScreen{750, 1334};

/// The command line that the game and its test driver share.
struct Options {
  std::optional<engine::Size> screen{};
  std::string language = "en";
  std::string dataFolder{};
  bool debug = false;

  // The driver's alone.
  int servePort = 0;
  std::string trustedAuthority{};
  engine::Seconds requestTimeout = engine::HttpSettings{}.timeout;
  /// In place of the package beside the program.
  std::optional<std::string> packageFolder{};
};

enum class Program { Game, Driver };

/// Reads the command line over the defaults in `options`. When the program should not start, it
/// prints the help or one line on what is wrong, and returns the exit status.
[[nodiscard]] std::optional<int> parseOptions(Program program, int argc, char** argv,
                                              Options& options);

}  // namespace mirthvale
