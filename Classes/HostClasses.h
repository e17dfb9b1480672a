#pragma once

#include <string>

#include "Classes/Namespace.h"
#include "engine/host/Host.h"

/// The host's classes whose static methods the game calls.
namespace mirthvale {

inline constexpr const char* kActivityClass = "org/kavoplay/app/AppActivity";
inline constexpr const char* kDeviceToolClass = "org/kavoplay/app/DeviceTool";
inline constexpr const char* kAnalyticsClass = "org/kavoplay/app/MyFirebaseAnalytics";
inline constexpr const char* kApplicationClass = "org/kavoplay/app/MyApplication";

/// The signature of a method that takes so many texts and returns nothing.
[[nodiscard]] inline std::string actionSignature(std::size_t textCount) {
  std::string signature = "(";
  while (textCount-- > 0) signature += "Ljava/lang/String;";
  return signature + ")V";
}

/// Calls such a method, if the host has it.
inline void tellHost(const char* className, const char* name, const HostArguments& texts = {}) {
  host().call({className, name, actionSignature(texts.size())}, texts);
}

}  // namespace mirthvale
