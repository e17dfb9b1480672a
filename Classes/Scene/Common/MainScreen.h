#pragma once

#include "Classes/Scene/Common/Screen.h"

namespace mirthvale {

/// A screen on which the back key opens and closes the exit popup: the home screen and the reader.
class MainScreen : public Screen {
 protected:
  /// The key does nothing while the global `isPopupUp` is set.
  void listenForBackKey(bool Globals::*isPopupUp);

 private:
  void onKeyReleased(Key key);
  void showCloseLayer();
  void hintCloseLayer();
};

}  // namespace mirthvale
