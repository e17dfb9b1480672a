#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/Geometry.h"

namespace engine {

/// A way to paint triangles, as plain data: the renderer builds it when it first meets it. One
/// that does not build paints the picture as it is.
struct ShaderProgram {
  using Value = std::variant<float, Vec2>;

  /// GLSL ES 1.00. The built-in vertex shader gives it `varying vec2 vTexturePoint` and
  /// `varying vec4 vColor`, and the texture is `uniform sampler2D picture`. All colours are
  /// multiplied by their alpha.
  std::string fragmentShader;
  /// By name. Programs with the same shader should set the same names, or they see each other's.
  std::map<std::string, Value> uniforms = {};
};

using ShaderProgramPtr = std::shared_ptr<const ShaderProgram>;

}  // namespace engine
