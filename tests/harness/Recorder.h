#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Namespace.h"
#include "desktop/DesktopHost.h"
#include "engine/Observer.h"
#include "engine/host/Services.h"

namespace mirthvale {

/// Everything that the game did to the world outside its screen.
struct Happenings {
  struct Sound {
    std::string file;
    float volume = 1;
    bool loops = false;

    friend bool operator==(const Sound&, const Sound&) = default;
  };
  struct HostCall {
    std::string method;
    HostArguments arguments;

    friend bool operator==(const HostCall&, const HostCall&) = default;
  };

  std::vector<std::string> log;
  std::vector<Sound> sounds;
  std::vector<std::string> events;
  std::vector<HostCall> hostCalls;
  std::vector<std::string> missing;
};

/// Stands in for that world. It answers the host's questions as the desktop does, and records the
/// rest without carrying it out.
class Recorder : public Observer, public Host, public Services {
 public:
  explicit Recorder(bool isDebug);

  void logged(Severity severity, std::string_view line) override;
  void missing(std::string_view path) override;
  void soundStarted(std::string_view path, float volume, bool loops) override;
  std::optional<HostValue> call(const HostMethod& method, const HostArguments& arguments) override;
  void sendEvent(const std::string& name, const std::string& value) override;
  [[nodiscard]] bool checkNetworkAvailable() override { return hasNetwork; }

  Happenings happened;
  bool hasNetwork = true;
  std::function<void()> onLog = [] {};

 private:
  DesktopHost desktop_;
};

}  // namespace mirthvale
