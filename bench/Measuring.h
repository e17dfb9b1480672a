/*
 * Times a piece of work on the steady clock, which setting the wall clock does not disturb, and
 * picks percentiles from the samples so gathered.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace mirthvale {

using Samples = std::vector<double>;

[[nodiscard]] double millisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Sorts its own copy and rounds the rank down: of 21 samples, 50 % is index 20 * 50 / 100 = 10,
// the middle one; of an even number it is the lower of the two middle ones. On no samples at()
// throws, and `percent` must not pass 100.
[[nodiscard]] inline double percentile(Samples samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

[[nodiscard]] inline double median(const Samples& samples) { return percentile(samples, 50); }

}  // namespace mirthvale
