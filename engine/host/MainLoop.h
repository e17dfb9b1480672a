#pragma once

namespace engine {

class Application;
class Window;

/// Plays a launched `application` in `window`, in real time, until it ends or the window is
/// closed. The mouse is the finger, Esc is the back key, and minimising is going to the background.
void runMainLoop(Window& window, Application& application);

}  // namespace engine
