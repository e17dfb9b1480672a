#pragma once

#include <memory>
#include <string>

#include "Classes/Namespace.h"
#include "Classes/Table.h"
#include "engine/net/Http.h"

namespace mirthvale {

/// Holds a list of stories, and downloads its missing icons into the cache one after another.
/// A failed icon is asked for again, until the list has had three failures in all.
class IconChain : public JsonText {
 public:
  IconChain(const IconChain&) = delete;
  IconChain& operator=(const IconChain&) = delete;

  /// Asks for one icon. False, with no request, when it is cached or is not safe to fetch.
  bool DownloadNewsRes(const std::string& address, const std::string& unused = "");
  void onNewsResLoadEnd(const HttpResponse& response);

 protected:
  struct Manner {
    /// Whether a cached icon in mid-chain is taken to mean that the rest are cached too.
    bool endsAtCachedIcon;
    const char* wrongCodeLog;
  };

  explicit IconChain(Manner manner) : manner(manner) {}
  virtual ~IconChain() { stopIconChain(); }

  /// False when the file is not JSON; the entries then stay as they were.
  [[nodiscard]] bool readList(const std::string& path);
  /// From the first missing icon, with no failures counted.
  void startIconChain();
  /// For good: answers that are still to come are dropped.
  void stopIconChain() { *isClose = true; }
  [[nodiscard]] static bool writeIcon(const std::string& fileName, std::string_view bytes);
  static void logFailure(const HttpResponse& response);

  virtual void iconArrived(const std::string& /*fileName*/) {}

  Records moreStoryApps;
  /// May lie outside the list, which can be replaced while an icon is on its way.
  int downloadIndex = 0;

 private:
  /// Cached icons before the chain's first request never end it.
  void askForNextIcon(bool isFirst);

  Manner manner;
  int failCount = 0;
  /// Shared with the requests in flight, which may outlast the chain.
  std::shared_ptr<bool> isClose = std::make_shared<bool>(false);
};

}  // namespace mirthvale
