#pragma once

namespace engine {

/// Bits per channel that the game wants of its drawing surface.
struct SurfaceFormat {
  int red = 8;
  int green = 8;
  int blue = 8;
  int alpha = 0;
  int depth = 0;
  int stencil = 8;
};

/// What a game gives the engine. The calls come on the main thread, in the order declared here;
/// the last two then alternate.
class Application {
 public:
  virtual ~Application() = default;

  [[nodiscard]] virtual SurfaceFormat surfaceFormat() const { return {}; }
  [[nodiscard]] virtual bool launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;
};

}  // namespace engine
