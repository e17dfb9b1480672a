#pragma once

#include <cstdlib>
#include <iterator>
#include <random>
#include <string>

namespace mirthvale {

/// Chance that is the same for a seed on every machine, as the standard distributions are not.
class Dice {
 public:
  explicit Dice(unsigned seed) : source_(seed) {}

  [[nodiscard]] unsigned below(std::size_t limit) { return source_() % limit; }
  /// From 0 to 1.
  [[nodiscard]] float share() { return static_cast<float>(below(1001)) / 1000; }
  [[nodiscard]] const auto& oneOf(const auto& items) { return items[below(std::size(items))]; }

 private:
  std::mt19937 source_;
};

/// Lets a long run outside CI turn a test's figure up.
[[nodiscard]] inline unsigned numberFromEnvironment(const char* variable, unsigned otherwise) {
  const char* value = std::getenv(variable);
  return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

}  // namespace mirthvale
