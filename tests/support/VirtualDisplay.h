#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "tests/harness/TemporaryFolder.h"
#include "tests/support/ChildProcess.h"

namespace mirthvale {

/// An X server of the test's own, with no window manager, and a user's hands and eyes on one of
/// its windows. Points are in that window's pixels, from its lower left corner. Whatever cannot be
/// done throws.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(engine::Size screen = {1600, 1400});
  ~VirtualDisplay();

  /// Makes a program open its windows here, play its sound on no device, and send its requests
  /// to a closed port on loopback.
  [[nodiscard]] Environment environment() const;

  /// Waits for a window with this title to be shown, and gives it the keyboard. What follows acts
  /// on that window.
  void attachTo(const std::string& title);
  [[nodiscard]] engine::Size windowSize() const { return {box_.width, box_.height}; }

  void click(engine::Vec2 point) const;
  void type(const std::string& text) const;
  /// By its X name: "Escape", "Return", "BackSpace".
  void press(const std::string& key) const;
  /// Takes the window off the screen or puts it back, as minimising and restoring do.
  void setShown(bool isShown) const;
  /// The colour on the screen right now.
  [[nodiscard]] engine::Color colorAt(engine::Vec2 point) const;

 private:
  /// Returns what it printed.
  // NOLINTNEXTLINE(modernize-use-nodiscard): most commands print nothing.
  std::string xdotool(std::vector<std::string> arguments) const;
  /// From the screen's upper left corner.
  [[nodiscard]] std::pair<int, int> onScreen(engine::Vec2 point) const;

  TemporaryFolder folder_;
  ChildProcess server_;
  std::string name_;
  std::string window_;
  /// From the screen's upper left corner.
  engine::Rect box_;
};

}  // namespace mirthvale
