#pragma once

#include <cstdint>

namespace engine {

using Seconds = double;

/// A point or a displacement; y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// A place given as shares of a width and a height, from the lower left corner.
struct Fraction {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Fraction, Fraction) = default;
};

inline constexpr Fraction kCentre{0.5f, 0.5f};
inline constexpr Fraction kLowerLeft{0, 0};
inline constexpr Fraction kUpperLeft{0, 1};
inline constexpr Fraction kBottomCentre{0.5f, 0};
inline constexpr Fraction kTopCentre{0.5f, 1};
inline constexpr Fraction kLeftCentre{0, 0.5f};

struct Size {
  float width = 0;
  float height = 0;

  [[nodiscard]] constexpr Vec2 at(Fraction share) const {
    return {width * share.x, height * share.y};
  }
  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  [[nodiscard]] constexpr float right() const { return x + width; }
  [[nodiscard]] constexpr float top() const { return y + height; }
  [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
  }
  /// The area that both cover; empty when they are apart.
  [[nodiscard]] Rect intersection(const Rect& other) const;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, as the images of the two unit vectors and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  [[nodiscard]] constexpr Vec2 turn(Vec2 vector) const {
    return xAxis * vector.x + yAxis * vector.y;
  }
  [[nodiscard]] constexpr Vec2 apply(Vec2 point) const { return origin + turn(point); }
  /// The upright box around the image of `rect`.
  [[nodiscard]] Rect bounds(const Rect& rect) const;
  [[nodiscard]] Transform inverse() const;

  /// `inner` first, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
  }
};

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
