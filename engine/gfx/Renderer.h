#pragma once

#include <memory>

#include "engine/gfx/Canvas.h"

namespace engine {

/// Paints canvases with OpenGL ES 2. Everything on the graphics card belongs to it, so a new
/// renderer is all that a new context needs. The context must be current for its whole life.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void paint(const Canvas& canvas);
  /// What has been painted and not yet shown.
  [[nodiscard]] static Bitmap readPixels(Size pixels);

 private:
  struct Resources;
  std::unique_ptr<Resources> resources_;
};

}  // namespace engine
