/*
 * Drives the game in real time until the director has ended. While frames run, a turn handles the
 * waiting SDL events, advances the game by the time that has passed, draws if something changed
 * and sleeps until the next frame is due. While they are stopped, it waits for an event instead.
 * Input goes to the director in design coordinates, and changes of visibility go to the
 * application.
 */
#include "engine/host/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/Font.h"
#include "engine/host/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<Seconds>;

/// A stall longer than this, such as a message box, is not caught up.
constexpr Seconds kLongestFrame = 0.25;
constexpr int kSoundPollMilliseconds = 100;

class MainLoop {
 public:
  MainLoop(Window& window, Application& application) : window_(window), application_(application) {}

  void run() {
    while (!director().hasEnded()) {
      director().areFramesStopped() ? sleep() : runFrame();
    }
  }

 private:
  /// Until the next event; only briefly while a sound is still dying away.
  void sleep() {
    SDL_Event event;
    // -1 waits without limit. Otherwise the wait gives up after 100 milliseconds, and `run` comes
    // back here to ask the audio again.
    if (SDL_WaitEventTimeout(&event, audio().rest() ? -1 : kSoundPollMilliseconds) != 0) {
      handle(event);
    }
    // Time spent asleep is not game time; without this the next frame would jump ahead by up to a
    // quarter of a second.
    lastFrame_ = Clock::now();
  }

  void runFrame() {
    audio().wake();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    const auto start = Clock::now();
    advanceFrame(std::min(Duration(start - lastFrame_).count(), kLongestFrame));
    // Steps run from start to start, so that drawing and sleeping count towards the next one.
    lastFrame_ = start;
    // After the frame has advanced, since that may have changed the keyboard's owner.
    followKeyboard();
    if (director().needsRedraw()) window_.present();
    // Counted from the start of the frame, so work shortens the sleep, and a frame that is already
    // late does not sleep at all.
    std::this_thread::sleep_until(start + Duration(director().frameInterval()));
  }

  void followKeyboard() {
    const bool isWanted = director().input().keyboardOwner() != nullptr;
    if (std::exchange(takesText_, isWanted) == isWanted) return;
    isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
    // SDL would drop the letters that reach it in one go with the click on a field.
    SDL_EventState(SDL_TEXTINPUT, SDL_ENABLE);
  }

  // Goes from window units to drawable pixels, then back through the view's transform.
  [[nodiscard]] Vec2 pointAt(int x, int y) const {
    return director().view().designToPixels().inverse().apply(window_.toPixels(x, y));
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        return director().end();
      case SDL_WINDOWEVENT:
        return handleWindow(event.window);
      case SDL_RENDER_DEVICE_RESET:
        return window_.recreateRenderer();
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        return handleButton(event.button);
      case SDL_MOUSEMOTION:
        // SDL sends motion whether or not a button is held.
        return director().input().touchMoved(pointAt(event.motion.x, event.motion.y));
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return handleKey(event.key);
      case SDL_TEXTINPUT:
        return director().input().textTyped(event.text.text);
      default:
        return;
    }
  }

  void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    Input& input = director().input();
    const Vec2 point = pointAt(event.x, event.y);
    event.state == SDL_PRESSED ? input.touchBegan(point) : input.touchEnded(point);
    // The click may have given the keyboard to a field or taken it away, and this cannot wait for
    // the frame's own call.
    followKeyboard();
  }

  static void handleKey(const SDL_KeyboardEvent& event) {
    Input& input = director().input();
    const SDL_Keycode key = event.keysym.sym;
    // Editing keys act as they go down, in order with the typed text, and repeat while held.
    if (event.state == SDL_PRESSED) {
      if (key == SDLK_BACKSPACE) input.keyReleased(Key::Backspace);
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.keyReleased(Key::Return);
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
      input.keyReleased(Key::Back);
    }
  }

  void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return setInBackground(true);
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return setInBackground(false);
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        director().view().setPixels(window_.pixels());
        fonts().forgetGlyphs();
        return director().requestRedraw();
      case SDL_WINDOWEVENT_EXPOSED:
        return director().requestRedraw();
      default:
        return;
    }
  }

  void setInBackground(bool inBackground) {
    // Several window events can report the same change, and one comes when the window is first
    // shown. The application hears only of real changes.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? application_.enterBackground() : application_.enterForeground();
  }

  Window& window_;
  Application& application_;
  Clock::time_point lastFrame_ = Clock::now();
  bool inBackground_ = false;
  // SDL may have text input on from the start, so the first comparison needs its actual state.
  bool takesText_ = SDL_IsTextInputActive() == SDL_TRUE;
};

}  // namespace

void runMainLoop(Window& window, Application& application) { MainLoop(window, application).run(); }

}  // namespace engine
