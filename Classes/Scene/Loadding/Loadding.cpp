/*
 * Shows the loading bar before a chapter and then changes to the reader or to home. Two timers
 * lead to `gotoReadStory`, the end of the bar and the poll that `showVideoAd` starts, and
 * `globals().moreGame` holds both back while the list of stories is open.
 */
#include "Classes/Scene/Loadding/Loadding.h"

#include "Classes/Scene/Home/Home.h"
#include "Classes/Scene/Library/LibraryLayer.h"
#include "Classes/Scene/ReadStory/ReadStory.h"

namespace mirthvale {

Scene* Loadding::createScene() { return sceneOf("Loadding", create()); }

bool Loadding::init() {
  globals().moreGame = false;
  sound().pauseOneMusic();
  sound().stopAllMusic();
  platform().removeBannerAds();
  platform().breakoffNewsBlast();
  globals().isHome = false;
  chapterCode = stringToInt(progress().getChapter());

  addBar();
  // With the 0.1 s in `adControl`, the list opens at about 1.1 s, before the bar ends at about 2.4
  // s; otherwise the scene could change before `moreGame` is up.
  scheduleOnce("adControl", 1, [this] { adControl(); });
  return true;
}

void Loadding::barIsDone() {
  scheduleOnce("gotoReadStory", 0.2, [this] { gotoReadStory(); });
}

void Loadding::adControl() {
  if (chapterCode != kFirstChapter || progress().getGnewGame()) {
    scheduleOnce("showVideoAd", 0.1, [this] { showVideoAd(); });
  } else {
    progress().setChickTheResumeButton(false);
  }
}

void Loadding::showVideoAd() {
  // The resume mark counts for one loading: it skips the task and is cleared.
  if (progress().getChickTheResumeButton()) return progress().setChickTheResumeButton(false);
  if (globals().codeType != "MORE_GAME") return;

  globals().isChapterMoreGame = true;
  // Without a list there is nothing to wait for.
  if (LibraryLayer* list = LibraryLayer::createLayer()) {
    addChild(list, 100);
    globals().moreGame = true;
  }
  schedule("gotoReadStory", {.delay = 0.1, .interval = 0.3}, [this] { gotoReadStory(); });
}

void Loadding::gotoReadStory() {
  if (globals().moreGame) return;
  changeScene(progress().getGnewGame() ? Home::createScene : ReadStory::createScene,
              Transition::Fade);
}

}  // namespace mirthvale
