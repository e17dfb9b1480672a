/*
 * Drives the engine frame by frame from test code, so that time is a count of frames and not a
 * reading of a clock. Input goes straight to the director; a tap or a key then runs one frame in
 * which the scene can react, while typed text waits for the caller's next frame. Waiting also
 * finishes pending requests around its frames, which a bare frame does not. An application has to
 * be launched before the harness can send it to the background.
 */
#include "tests/harness/Harness.h"

#include <cmath>
#include <stdexcept>

#include "Classes/StoryApplication.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace mirthvale {

// The engine's initializer may create the temporary folder, so `ownFolder_` has to be declared
// before `engine_`. That order also lets the folder and the recorder outlive the engine. A serve
// port of 0 means offline.
Harness::Harness(const Options& options, Outlets outlets)
    : outlets_(outlets),
      recorder_(options.debug),
      engine_(
          {.screenPixels = options.screen.value_or(kPhoneScreen),
           .language = options.language,
           .packageFolder = options.packageFolder.value_or(desktop::programFolder() + "Resources"),
           .writableFolder =
               options.dataFolder.empty() ? ownFolder_.emplace().path() : options.dataFolder,
           .hasSound = outlets == Outlets::WindowAndSound,
           .network = {.isOffline = options.servePort == 0,
                       .loopbackPort = options.servePort,
                       .trustedAuthority = options.trustedAuthority,
                       .timeout = options.requestTimeout}},
          recorder_, recorder_, recorder_) {}

void Harness::launchGame() { launch(std::make_unique<StoryApplication>()); }

void Harness::launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  if (!application_->launch()) throw std::runtime_error("the application did not launch");
}

void Harness::frame() {
  ++frames_;
  advanceFrame(1.0 / kFramesPerSecond);
}

// Rounds to whole frames: 0.25 s makes 15, and less than half a frame makes none, though requests
// are still answered once.
void Harness::wait(Seconds duration) {
  answerRequests();
  for (long left = std::lround(duration * kFramesPerSecond); left > 0; --left) {
    frame();
    answerRequests();
  }
}

void Harness::answerRequests() {
  if (!director().areFramesStopped()) http().finishRequests();
}

void Harness::tap(Vec2 point) {
  director().input().touchBegan(point);
  director().input().touchEnded(point);
  frame();
}

void Harness::drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = kFramesPerSecond / 5;
  director().input().touchBegan(from);
  for (int step = 1; step <= kSteps; ++step) {
    frame();
    // The twelfth move lands exactly on `to`, and the release follows with no frame after it.
    director().input().touchMoved(from + (to - from) * (static_cast<float>(step) / kSteps));
  }
  director().input().touchEnded(to);
}

void Harness::type(std::string_view text) { director().input().textTyped(text); }

void Harness::key(Key key) {
  director().input().keyReleased(key);
  frame();
}

void Harness::setInBackground(bool inBackground) {
  // Asking for the present state again does nothing, so the application hears of each change once.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  inBackground ? application_->enterBackground() : application_->enterForeground();
}

std::string Harness::scene() {
  return director().isChangingScene() ? "transition" : director().runningScene()->name();
}

Window& Harness::window() {
  // Made at the first request and then kept, so the application's surface format counts only if it
  // was launched before that.
  if (!window_) {
    window_.emplace(
        Window::Options{.title = "Mirthvale",
                        .pixels = device().screenPixels,
                        .format = application_ ? application_->surfaceFormat() : SurfaceFormat{},
                        .isOffscreen = outlets_ == Outlets::None});
  }
  return *window_;
}

Bitmap Harness::shot() { return window().capture(); }

}  // namespace mirthvale
