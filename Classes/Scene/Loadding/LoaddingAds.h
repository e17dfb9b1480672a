#pragma once

#include "Classes/Scene/Loadding/LoadingBar.h"

namespace mirthvale {

/// A loading screen laid over the reader. It takes every touch and the back key.
class LoaddingAds : public LoadingBar, public Creatable<LoaddingAds> {
 public:
  static constexpr const char* kGoHome = "reHome";

  /// In any mode but `kGoHome`, reading goes on afterwards.
  explicit LoaddingAds(const std::string& mode) : goesHome(mode == kGoHome) {}
  [[nodiscard]] bool init() override;

 private:
  void showLayer();
  void barIsDone() override;
  void gotoReadStory();
  static void gotoHome();

  bool goesHome;
  Sprite* curtain = nullptr;
};

}  // namespace mirthvale
