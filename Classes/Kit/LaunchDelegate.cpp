/*
 * Turns a launch into screen metrics, search paths and a frame rate, then passes pauses and
 * advertisement events on to the director and the audio. The metrics are globals that
 * Localization's constructor reads, so launch works them out before it first asks for that
 * singleton. Going to the background and showing an interstitial stop the game through the same
 * two helpers.
 */
#include "Classes/Kit/LaunchDelegate.h"

#include <algorithm>
#include <cmath>

#include "Classes/Kit/Localization.h"
#include "Classes/Kit/ScreenMetrics.h"
#include "engine/audio/Audio.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace mirthvale::kavoFramework {
namespace {

void freeze() {
  director().stopFrames();
  director().pause();
}

void thaw() {
  director().resume();
  director().startFrames();
}

}  // namespace

LaunchDelegate::~LaunchDelegate() { releaseSingletons(); }

bool LaunchDelegate::launch() {
  View& view = director().view();
  if (view.name().empty()) view.setName("My Game");
  _initialKavoResolution();
  director().setFrameInterval(1.0 / 60);
  Localization::getInstance();  // Making it sets the search paths.
  return true;
}

void LaunchDelegate::_initialKavoResolution() {
  View& view = director().view();
  const Size frame = view.pixels();
  // A smaller iPad matches neither branch and keeps the value it had, which starts as 0.
  if (useHdResolution()) {
    if (device().platform != Platform::IPad) {
      RESOLUTION_TYPE = 0;
    } else if (isHdFrame(frame)) {
      RESOLUTION_TYPE = 1;
    }
  }

  DESIGN_SIZE = getDesignSize();
  // CFSize doubles the design when RESOLUTION_TYPE is 1, so the type has to be settled above.
  const Size design = CFSize(DESIGN_SIZE);
  const Vec2 ratio{frame.width / design.width, frame.height / design.height};
  // A 480x320 design on 1136x640 pixels has ratios 2.37 and 2: it fits at 2 and covers at 2.37.
  // The screen is then 568x320 units, with an offset of 44 by 0.
  DESIGN_SCALE = std::min(ratio.x, ratio.y);
  BAC_SCALE = std::max(ratio.x, ratio.y);

  const Size screen{frame.width / DESIGN_SCALE, frame.height / DESIGN_SCALE};
  // The size has the frame's own proportions, so NoBorder has nothing to crop.
  view.setDesignResolution(screen, FitPolicy::NoBorder);
  DESIGN_OFFSET = {std::abs(screen.width - design.width) / 2,
                   std::abs(screen.height - design.height) / 2};
  SCREEN_SIZE = RESOLUTION_TYPE == 1 ? Size{screen.width / 2, screen.height / 2} : screen;
}

void LaunchDelegate::enterBackground() {
  audio().pause(audio().music().id);
  audio().setEffectsPaused(true);
  freeze();
}

void LaunchDelegate::enterForeground() {
  // Undoes enterBackground in reverse order, so the director runs again before sound returns.
  thaw();
  audio().setEffectsPaused(false);
  audio().resume(audio().music().id);
}

void LaunchDelegate::onBannerAdLoaded() { log("banner ads load successfully!"); }
void LaunchDelegate::onBannerAdLoadFailed(int /*error*/) { log("banner ads load failed!"); }
void LaunchDelegate::onBannerAdClicked() { log("on banner ads clicked "); }
void LaunchDelegate::onBannerAdDismiss() { log("on banner ads dismiss"); }

void LaunchDelegate::onInterstitialAdLoaded(int /*kind*/) {
  log("interstitial ads load successfully!");
}

void LaunchDelegate::onInterstitialAdLoadFailed(int /*kind*/, int /*error*/) {
  log("Interstitial ads load failed!");
}

void LaunchDelegate::onInterstitialAdShown(int /*kind*/) {
  freeze();
  log("interstitial ads is showing!");
}

void LaunchDelegate::onInterstitialAdDismiss(int /*kind*/) {
  log("interstitial dismissed");
  thaw();
}

}  // namespace mirthvale::kavoFramework
