#pragma once

#include <string>

#include "Classes/HostClasses.h"
#include "Classes/Singleton.h"
#include "engine/io/Log.h"

namespace mirthvale {

/// Has the host open links and store pages.
class InterfaceAndroidForRateUs : public Singleton<InterfaceAndroidForRateUs> {
 public:
  void openURl(const std::string& address) const { tellHost(kActivityClass, "openURl", {address}); }
  /// The page on which this game is rated.
  void openRateURl() const { openStorePage("openRateURl"); }
  /// The page with all our stories.
  void openBookshelfRateURl() const { openStorePage("openBookshelfRateURl"); }

 private:
  static void openStorePage(const char* method) {
    log("打开评分界面");
    tellHost(kActivityClass, method);
  }
};

}  // namespace mirthvale
