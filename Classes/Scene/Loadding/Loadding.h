#pragma once

#include "Classes/Scene/Loadding/LoadingBar.h"

namespace mirthvale {

/// The scene before every chapter. It leads to the reader, or home when a new game is pending.
class Loadding : public LoadingBar, public Creatable<Loadding> {
 public:
  [[nodiscard]] static Scene* createScene();
  [[nodiscard]] bool init() override;

 private:
  void barIsDone() override;
  /// Decides whether the task that the reader left is looked at.
  void adControl();
  /// Carries that task out.
  void showVideoAd();
  void gotoReadStory();

  int chapterCode = 0;
};

}  // namespace mirthvale
