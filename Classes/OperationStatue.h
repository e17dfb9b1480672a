#pragma once

#include "Classes/Singleton.h"

namespace mirthvale {

/// The flags by which stacked screens agree on who takes input and when the story moves on.
class OperationStatue : public Singleton<OperationStatue> {
 public:
  /// The reader raises the feature flag before it opens a feature scene, and reads on when it has
  /// fallen. The scene must lower it on every way out.
  void FeatureRuning() { featureStatus = true; }
  void FeatureNotRuning() { featureStatus = false; }
  [[nodiscard]] bool getFeatureStatus() const { return featureStatus; }

  /// Up while a popup owns the touches: the screens below it ignore theirs.
  [[nodiscard]] bool getSubTouchSign() const { return subTouchSign; }
  void setSubTouchSign(bool isUp) { subTouchSign = isUp; }

  [[nodiscard]] bool getLoadingIsPonit() const { return loadingIsPonit; }
  void setLoadingIsPonit(bool value) { loadingIsPonit = value; }
  [[nodiscard]] bool getTickHomeButton() const { return tickHomeButton; }
  void setTickHomeButton(bool value) { tickHomeButton = value; }
  [[nodiscard]] int getLockStatue() const { return lockStatue; }
  void setLockStatue(int value) { lockStatue = value; }

 private:
  int lockStatue = 0;
  bool loadingIsPonit = false;
  bool subTouchSign = false;
  bool featureStatus = false;
  bool tickHomeButton = false;
};

[[nodiscard]] inline OperationStatue& flags() { return *OperationStatue::GetInstance(); }

}  // namespace mirthvale
