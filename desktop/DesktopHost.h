#pragma once

#include <functional>

#include "engine/host/Desktop.h"
#include "engine/host/Host.h"

namespace mirthvale {

/// The desktop's answers to the game's host calls.
class DesktopHost : public engine::Host {
 public:
  /// The ways out to the user's other programs.
  struct Exits {
    std::function<void(const std::string&)> openAddress = engine::desktop::openAddress;
    std::function<void(const std::string&, const std::string&)> showMessageBox =
        engine::desktop::showMessageBox;
  };

  DesktopHost(bool isDebug, Exits exits);
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                        const engine::HostArguments& arguments) override;

 private:
  using Answer = std::function<engine::HostValue(const engine::HostArguments&)>;

  void offerText(const char* name, const std::string& text);
  void offerNumber(const char* name, int (*number)());
  void offerAction(const char* className, const char* name, int argumentCount,
                   const std::function<void(const engine::HostArguments&)>& action);
  /// Only web and e-mail links are opened: the more-stories list comes from outside.
  void openLink(const std::string& address) const;

  Exits exits_;
  std::vector<std::pair<engine::HostMethod, Answer>> methods_;
};

}  // namespace mirthvale
