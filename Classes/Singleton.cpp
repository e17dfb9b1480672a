/*
 * Holds the release callbacks as a stack, filled as singletons are made and emptied from the top
 * at the end.
 */
#include "Classes/Singleton.h"

#include <vector>

namespace mirthvale {
namespace {
std::vector<std::function<void()>> releases;
}  // namespace

void releaseWithApplication(std::function<void()> release) {
  releases.push_back(std::move(release));
}

void releaseSingletons() {
  for (; !releases.empty(); releases.pop_back()) releases.back()();
}

}  // namespace mirthvale
