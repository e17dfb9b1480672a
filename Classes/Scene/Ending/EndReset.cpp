/*
 * Clears the story's progress and its in-progress mark, stops the music, lowers the flags that the
 * ending popups raise, and then cuts to the home scene.
 */
#include "Classes/Scene/Ending/EndReset.h"

#include "Classes/Scene/Home/Home.h"
#include "engine/io/Store.h"

namespace mirthvale {

void endReset() {
  const Store::Batch oneCommit(store());
  store().setInt(kStoryInProgressKey, 0);
  progress().clearStorage();
  sound().stopAllMusic();
  store().setFlag("notFirstOpen", false);

  flags().FeatureNotRuning();
  flags().setSubTouchSign(false);
  globals().openMenuPop = false;
  changeScene(Home::createScene, Transition::Cut);
}

}  // namespace mirthvale
