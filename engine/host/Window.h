#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/gfx/Canvas.h"

namespace engine {

/// The custom event that follows `Window::recreateRenderer`.
inline constexpr std::string_view kRendererRecreated = "event_renderer_recreated";

/// A surface to draw on: a window on the desktop, or one that no display shows.
class Window {
 public:
  struct Options {
    std::string title;
    Size pixels;
    SurfaceFormat format{};
    /// Whether to shrink the window, keeping its shape, until it fits the screen.
    bool fitsScreen = false;
    bool isOffscreen = false;
  };

  /// Throws `std::runtime_error`, with a line for the user, when there is nothing to draw on.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] Size pixels() const;
  /// Where a mouse position lies in pixels from the lower left corner.
  [[nodiscard]] Vec2 toPixels(int mouseX, int mouseY) const;

  /// Draws the director's present frame and shows it.
  void present();
  /// Draws the director's present frame and reads it back.
  [[nodiscard]] Bitmap capture();
  /// Drops all that is on the graphics card and starts over with a new context, as a lost one
  /// calls for. Throws as the constructor does.
  void recreateRenderer();

 private:
  struct Handles;
  void createRenderer();
  void paint();

  std::unique_ptr<Handles> handles_;
  Canvas canvas_;
};

}  // namespace engine
