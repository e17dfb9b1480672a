/*
 * Opens an SDL window with an OpenGL ES 2 context and paints the director's frame into it.
 * `Handles` owns the chain of video subsystem, window, context and renderer, in which each link
 * needs the one before. `createRenderer` builds the last two, at the start and again after a loss.
 * `present` and `capture` share `paint` and differ in what they do with the result. Mouse
 * positions come in window units and drawing is in pixels, which can be finer.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Owned.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Leaves room for the title bar and some air.
constexpr float kShareOfScreen = 0.92f;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(concat(what, SDL_GetError())); }

/// Left to itself, SDL falls back on its offscreen driver, where a player would see nothing, and
/// tries Wayland, which complains on the terminal where there is none.
const char* displayDrivers() {
  // SDL tries the names in order, so Wayland serves only where X11 does not work.
  if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
  if (SDL_getenv("DISPLAY")) return "x11";
  throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

class Video {
 public:
  explicit Video(bool isOffscreen) {
    if (isOffscreen) {
      // The override priority wins even over SDL_VIDEODRIVER in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());
    }
    // With its handlers on, SDL turns an interrupt or a termination signal into SDL_QUIT, so the
    // main loop ends in the normal way. Offscreen, the signals keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display: ");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

// Must run before the window is created, because its pixel format is chosen then.
void askFor(const SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

// One factor for both sides keeps the shape, and the limit of 1 prevents enlarging. For 1080 by
// 1920 pixels and 1920 by 1040 usable, the height decides: 0.92 * 1040 / 1920 is about 0.498,
// which gives a window of 538 by 957.
float shrinkToFitScreen(Size pixels) {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
  return std::min({1.0f, kShareOfScreen * static_cast<float>(screen.w) / pixels.width,
                   kShareOfScreen * static_cast<float>(screen.h) / pixels.height});
}

}  // namespace

// The order matters: members are destroyed from the last to the first, so the renderer goes while
// its context still exists and the video subsystem goes last.
struct Window::Handles {
  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window{};
  Owned<void, SDL_GL_DeleteContext> context{};
  std::optional<Renderer> renderer{};
};

// If a later step throws, `~Window` does not run, but `handles_` is complete by then and closes
// what has been opened.
Window::Window(const Options& options) : handles_(new Handles{Video(options.isOffscreen)}) {
  askFor(options.format);
  const float scale = options.fitsScreen ? shrinkToFitScreen(options.pixels) : 1;
  const auto side = [scale](float length) { return static_cast<int>(std::lround(length * scale)); };
  handles_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, side(options.pixels.width),
                                          side(options.pixels.height),
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!handles_->window) fail("cannot open a window: ");
  createRenderer();
}

Window::~Window() = default;

void Window::createRenderer() {
  // SDL also makes the new context current, which the renderer relies on.
  handles_->context.reset(SDL_GL_CreateContext(handles_->window.get()));
  if (!handles_->context) fail("no OpenGL ES 2: ");
  SDL_GL_SetSwapInterval(1);
  handles_->renderer.emplace();
}

void Window::recreateRenderer() {
  handles_->renderer.reset();
  handles_->context.reset();
  createRenderer();
  // Sent only when the new context and renderer are in place.
  director().input().sendCustomEvent(kRendererRecreated);
  director().requestRedraw();
}

Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(handles_->window.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Works with shares of the window, since its units and the pixels may differ. The half aims at the
// middle of a unit, and the height is flipped because the mouse counts from the top: in a window
// 500 high, `mouseY` 0 becomes 1 - 0.001 = 0.999.
Vec2 Window::toPixels(int mouseX, int mouseY) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(handles_->window.get(), &width, &height);
  const auto share = [](int place, int length) {
    return (static_cast<float>(place) + 0.5f) / static_cast<float>(length);
  };
  return pixels().at({share(mouseX, width), 1 - share(mouseY, height)});
}

void Window::paint() {
  director().draw(canvas_);
  handles_->renderer->paint(canvas_);
}

void Window::present() {
  paint();
  SDL_GL_SwapWindow(handles_->window.get());
}

Bitmap Window::capture() {
  paint();
  // Read before any swap, after which the back buffer's content is undefined.
  return Renderer::readPixels(canvas_.pixels());
}

}  // namespace engine
