#pragma once

#include "engine/host/Services.h"

namespace mirthvale {

/// The desktop shows no advertisements and sends no analytics.
class DesktopServices : public engine::Services {
 public:
  void sendEvent(const std::string& name, const std::string& value) override;
  /// Whether some interface other than loopback is up and has an address. Sends nothing.
  [[nodiscard]] bool checkNetworkAvailable() override;
};

}  // namespace mirthvale
