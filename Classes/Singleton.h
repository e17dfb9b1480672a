#pragma once

#include <functional>
#include <memory>

#include "Classes/Namespace.h"

namespace mirthvale {

/// Has `release` called when the application ends.
void releaseWithApplication(std::function<void()> release);
/// Frees every singleton, the youngest first; the next application starts from nothing.
void releaseSingletons();

/// Gives `T` one instance, made on first use and kept as long as the application.
template <class T>
class Singleton {
 public:
  [[nodiscard]] static T* GetInstance() {
    static std::unique_ptr<T> instance;
    if (!instance) {
      instance = std::make_unique<T>();
      releaseWithApplication([] { instance.reset(); });
    }
    return instance.get();
  }
};

}  // namespace mirthvale
