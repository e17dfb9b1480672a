#pragma once

#include <memory>
#include <string>

#include "engine/gfx/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture at its own size, anchored at its centre. Without a picture, or with one that cannot
/// be loaded, it has no size and draws nothing.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& path = "");

  /// The empty path means no picture.
  void setPicture(const std::string& path);
  /// The path of the picture shown; empty when there is none.
  [[nodiscard]] const std::string& picture() const { return picture_; }
  [[nodiscard]] const std::shared_ptr<const Texture>& texture() const { return texture_; }
  /// Shows `part` of `texture`, in its pixels from the top left, and takes that size.
  void setTexture(const std::shared_ptr<const Texture>& texture, const Rect& part);

  [[nodiscard]] const ShaderProgramPtr& program() const { return program_; }
  /// Null draws the picture as it is.
  void setProgram(const ShaderProgramPtr& program) { change(program_, program); }
  /// Does nothing while the sprite has no program.
  void setUniform(const std::string& name, ShaderProgram::Value value);

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) const override;

 private:
  std::string picture_;
  std::shared_ptr<const Texture> texture_;
  Rect part_;
  ShaderProgramPtr program_;
};

/// A picture that `setSize` stretches only in its middle, so that its corners keep their shape.
class NineSlice : public Sprite {
 public:
  using Sprite::Sprite;

  /// The part that stretches, in the picture's pixels from its top left. Until it is set, the
  /// middle third.
  void setCapInsets(const Rect& middle) { change(middle_, middle); }

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) const override;

 private:
  Rect middle_;
};

/// A picture of which only a share, from its left end, is shown.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  [[nodiscard]] int percent() const { return percent_; }
  /// Kept between 0 and 100.
  void setPercent(int percent);

 protected:
  void draw(Canvas& canvas, const Transform& toScreen) const override;

 private:
  int percent_ = 0;
};

}  // namespace engine
