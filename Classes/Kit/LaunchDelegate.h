#pragma once

#include "Classes/Namespace.h"
#include "engine/Application.h"
#include "engine/host/Services.h"

namespace mirthvale::kavoFramework {

/// A base for applications whose design is shown whole and unstretched on any screen. Its launch
/// sets the screen metrics and the search paths, and starts no scene. The singletons end with it.
class LaunchDelegate : public Application, public AdDelegate {
 public:
  LaunchDelegate() = default;
  ~LaunchDelegate() override;
  LaunchDelegate(const LaunchDelegate&) = delete;
  LaunchDelegate& operator=(const LaunchDelegate&) = delete;

  [[nodiscard]] bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

  [[nodiscard]] virtual Size getDesignSize() = 0;
  /// Whether high-resolution resources may be used. Only a large iPad then gets them.
  [[nodiscard]] virtual bool useHdResolution() = 0;

  void onBannerAdLoaded() override;
  void onBannerAdLoadFailed(int error) override;
  void onBannerAdClicked() override;
  void onBannerAdDismiss() override;
  void onInterstitialAdLoaded(int kind) override;
  void onInterstitialAdLoadFailed(int kind, int error) override;
  /// The game stands still from here until the advertisement is dismissed.
  void onInterstitialAdShown(int kind) override;
  void onInterstitialAdDismiss(int kind) override;

 private:
  void _initialKavoResolution();
};

}  // namespace mirthvale::kavoFramework
