#pragma once

#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// The base of the two loading screens: the picture, and a bar that fills at a steady pace.
class LoadingBar : public Screen {
 protected:
  /// Builds them and starts the bar.
  void addBar();
  /// The bar has passed 97 %; called again at every further tick.
  virtual void barIsDone() = 0;

 private:
  void updateProgress();

  ProgressBar* bar = nullptr;
  Label* progressLabel = nullptr;
};

}  // namespace mirthvale
