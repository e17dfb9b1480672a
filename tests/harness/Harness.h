#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/Options.h"
#include "engine/Application.h"
#include "engine/gfx/Bitmap.h"
#include "engine/host/Window.h"
#include "tests/harness/Look.h"
#include "tests/harness/Recorder.h"
#include "tests/harness/TemporaryFolder.h"

namespace mirthvale {

/// The real engine on a virtual clock, with no window and no sound device, and the means to play
/// on it. Points are in design coordinates.
class Harness {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// The benchmark weighs the game with a real window and a sound device.
  enum class Outlets { None, WindowAndSound };

  /// Starts the engine alone. Without a data folder in `options`, it gets a temporary one.
  explicit Harness(const Options& options = {}, Outlets outlets = Outlets::None);

  /// Starts the game on it.
  void launchGame();
  void launch(std::unique_ptr<Application> application);

  /// Delivers the answers that happen to have arrived, and waits for none.
  void frame();
  /// Requests take no virtual time here: all are answered before each frame and after the last,
  /// except in the background.
  void wait(Seconds duration);
  /// Down and up, then one frame.
  void tap(Vec2 point);
  /// Over 0.2 s.
  void drag(Vec2 from, Vec2 to);
  void type(std::string_view text);
  /// Press and release, then one frame.
  void key(Key key);
  void setInBackground(bool inBackground);
  void setNetwork(bool isAvailable) { recorder_.hasNetwork = isAvailable; }
  /// Runs `step` at every line of the log: a way into the middle of a frame.
  void onLog(std::function<void()> step) { recorder_.onLog = std::move(step); }

  [[nodiscard]] Seconds time() const { return static_cast<Seconds>(frames_) / kFramesPerSecond; }
  /// The running scene's name, or "transition".
  [[nodiscard]] static std::string scene();
  /// Since it was last cleared.
  [[nodiscard]] Happenings& happened() { return recorder_.happened; }
  /// Draws the present frame. Only this needs a graphics driver.
  [[nodiscard]] Bitmap shot();
  /// The surface that `shot` draws on.
  [[nodiscard]] Window& window();

 private:
  static void answerRequests();

  Outlets outlets_;
  std::optional<TemporaryFolder> ownFolder_;
  Recorder recorder_;
  std::optional<Window> window_;
  Engine engine_;
  std::unique_ptr<Application> application_;
  long frames_ = 0;
  bool inBackground_ = false;
};

}  // namespace mirthvale
