#pragma once

#include <string>

namespace engine {

/// Hears what the advertising service does. Every event is ignored unless overridden.
class AdDelegate {
 public:
  virtual ~AdDelegate() = default;

  virtual void onBannerAdLoaded() {}
  virtual void onBannerAdLoadFailed(int /*error*/) {}
  virtual void onBannerAdClicked() {}
  virtual void onBannerAdDismiss() {}
  virtual void onInterstitialAdLoaded(int /*kind*/) {}
  virtual void onInterstitialAdLoadFailed(int /*kind*/, int /*error*/) {}
  virtual void onInterstitialAdShown(int /*kind*/) {}
  virtual void onInterstitialAdDismiss(int /*kind*/) {}
};

/// The platform's analytics, advertising and network services. A platform without advertisements
/// leaves those operations as they are.
class Services {
 public:
  virtual ~Services() = default;

  virtual void sendEvent(const std::string& name, const std::string& value) = 0;
  [[nodiscard]] virtual bool checkNetworkAvailable() = 0;

  virtual void setAdDelegate(AdDelegate* /*delegate*/) {}
  virtual void preloadAds() {}
  virtual void removeBanner() {}
};

}  // namespace engine
