#pragma once

#include "Classes/Namespace.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace mirthvale {

/// A sprite that is drawn out of focus. It starts sharp, with a radius of 0.
class SpriteBlur : public Sprite {
 public:
  using Sprite::Sprite;

  // Null, and reported, when there is no picture to show.
  [[nodiscard]] static SpriteBlur* create(const char* file);
  [[nodiscard]] static SpriteBlur* createWithTexture(const TexturePtr& texture);

  [[nodiscard]] bool initWithTexture(const TexturePtr& texture, const Rect& part);
  /// Reads the shader anew, as happens whenever the renderer is re-created. The radius is kept,
  /// and the sample number goes back to 7.
  void initGLProgram();

  /// In the texture's pixels.
  void setBlurRadius(float radius);
  /// How many samples are taken across the blur, each way: more are smoother and slower.
  void setBlurSampleNum(float count) { setUniform("sampleNum", count); }

 private:
  float blurRadius = 0;
};

}  // namespace mirthvale
