#pragma once

#include <string>

#include "Classes/Singleton.h"

namespace mirthvale {

/// Composes the feedback e-mail: room to write in, then what we need to know of the device.
class Feedback : public Singleton<Feedback> {
 public:
  void sendEmail() const;
};

/// Hands an e-mail to the host.
class InterfaceAndroidForFeed : public Singleton<InterfaceAndroidForFeed> {
 public:
  void sendEmail(const std::string& subject, const std::string& recipient,
                 const std::string& body) const;
};

}  // namespace mirthvale
