#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

/// Sole ownership of a C library's handle: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace engine
