/*
 * Writes events to the log and judges the network by the machine's own list of interfaces, so a
 * yes means a live interface, not that any server answers.
 */
#include "desktop/DesktopServices.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Owned.h"
#include "engine/io/Log.h"

namespace mirthvale {

void DesktopServices::sendEvent(const std::string& name, const std::string& value) {
  engine::log("event ", name, " ", value);
}

bool DesktopServices::checkNetworkAvailable() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the list on either return below.
  const engine::Owned<ifaddrs, freeifaddrs> list(first);

  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface without an address has a null pointer here.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Both bits are masked and compared with one, so the interface must be running and must not be
    // loopback.
    const bool isLive = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (isLive && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace mirthvale
