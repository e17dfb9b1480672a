/*
 * Starts the game and takes it through pauses. Launching picks the layout, prepares the view, the
 * debug logs and the ads, shows the home scene and resets the session flags. Going to the
 * background stops frames, music and director, and coming back restarts them.
 */
#include "Classes/StoryApplication.h"

#include "Classes/DebugMessage.h"
#include "Classes/Scene/Home/Home.h"

namespace mirthvale {
namespace {

constexpr ByLayout<Size> kDesignSize{.phone = {750, 1334}, .tablet = {1536, 2048}};

/// Squarish screens are tablets. Long phones keep the phone folder that is set from the start.
void chooseLayout(Size screen) {
  // Height over width: 1536 by 2048 gives 1.33, a tablet; 640 by 960 gives 1.5, a phone; 750 by
  // 1334 gives 1.78, which matches neither branch and leaves the folder alone.
  const double ratio = screen.height / screen.width;
  if (ratio < 1.4) {
    ManagementCenter::GetInstance()->setUiPath(kTabletFolder);
    log("ipad+++++++++++++++++++++++++++++++++++++");
  } else if (ratio < 1.7) {
    ManagementCenter::GetInstance()->setUiPath(kPhoneFolder);
    log("iphone+++++++++++++++++++++++++++++++++++");
  }
}

void resetDebugLogs() {
  DebugMessage& logs = *DebugMessage::GetInstance();
  logs.createFolder("qeb");
  logs.createFile("DebugInfoFire");
  logs.createFile("DebugInfoAd");
}

}  // namespace

StoryApplication::~StoryApplication() { releaseSingletons(); }

SurfaceFormat StoryApplication::surfaceFormat() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool StoryApplication::launch() {
  progress().setGnewGame(false);

  View& view = director().view();
  // Comes before the design size, which has one value per layout, and before the home scene is
  // built.
  chooseLayout(view.pixels());
  if (view.name().empty()) view.setName("love");
  director().setFrameInterval(1.0F / 60);
  view.setDesignResolution(kDesignSize, FitPolicy::ExactFit);

  resetDebugLogs();
  // The delegate is in place before any ad is requested.
  services().setAdDelegate(this);
  services().preloadAds();
  director().replaceScene(Home::createScene());

  progress().setUserStareApp(true);
  progress().setUserBackApp(false);
  progress().setBackAppAfterRewardedAds(false);
  progress().setBackAppIsNo(false);
  progress().setBackAppIsNo2(false);
  return true;
}

void StoryApplication::enterBackground() {
  director().stopFrames();
  sound().pauseBackgroundMusic();
  director().pause();
}

void StoryApplication::enterForeground() {
  // The director resumes before frames start, mirroring enterBackground, where frames stop before
  // it pauses.
  director().resume();
  director().startFrames();
  sound().resumeBackgroundMusic();
  // Only a return to the home screen is reported to the platform, but the flag below is set on
  // every return.
  if (globals().isHome) platform().appBack();
  progress().setUserBackApp(true);
}

}  // namespace mirthvale
