#pragma once

#include <string>

#include "Classes/HostClasses.h"
#include "Classes/Singleton.h"
#include "engine/io/Log.h"

namespace mirthvale {

class AndroidInterfaceForNetwork : public Singleton<AndroidInterfaceForNetwork> {
 public:
  /// The host's MD5 digest of `text`; empty when the host offers none.
  [[nodiscard]] std::string getMd5ForStr(const std::string& text) const {
    const HostMethod method{kApplicationClass, "getMd5ForStr",
                            "(Ljava/lang/String;)Ljava/lang/String;"};
    std::string digest = host().ask<std::string>(method, {text}).value_or("");
    log("android_device:", digest);
    return digest;
  }
};

}  // namespace mirthvale
