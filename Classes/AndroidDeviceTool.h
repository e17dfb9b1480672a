#pragma once

#include <string>

#include "Classes/Singleton.h"

namespace mirthvale {

/// Facts about the device, asked of the host each time. Each has a placeholder for a host that
/// does not know it.
class AndroidDeviceTool : public Singleton<AndroidDeviceTool> {
 public:
  [[nodiscard]] std::string getDebug() const { return ask("getDebug", "android_debug"); }
  [[nodiscard]] std::string getAppName() const { return ask("getAppName", "android_name"); }
  [[nodiscard]] std::string getAppVersion() const {
    return ask("getAppVersion", "android_version");
  }
  [[nodiscard]] std::string getDeviceType() const { return ask("getDeviceType", "android_device"); }
  [[nodiscard]] std::string getDevice_Nom() const {
    return ask("android_device_on", "android_device_on");
  }
  [[nodiscard]] std::string getOSVersion() const { return ask("getOSVersion", "android_os"); }

 private:
  [[nodiscard]] static std::string ask(const char* method, const char* placeholder);
};

}  // namespace mirthvale
