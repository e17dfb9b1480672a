#pragma once

#include <string_view>

namespace engine {

enum class Severity { Note, Warning };

/// Hears what the engine reports: the desktop prints it, and the tests record it.
class Observer {
 public:
  virtual ~Observer() = default;

  virtual void logged(Severity severity, std::string_view line) = 0;
  /// A picture, font or sound could not be loaded.
  virtual void missing(std::string_view /*path*/) {}
  virtual void soundStarted(std::string_view /*path*/, float /*volume*/, bool /*loops*/) {}
};

}  // namespace engine
