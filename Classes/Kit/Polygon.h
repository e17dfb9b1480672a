#pragma once

#include <utility>
#include <vector>

#include "Classes/Namespace.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace mirthvale {

/// Vertices in order around an outline, in either direction.
class Polygon {
 public:
  Polygon() = default;
  explicit Polygon(std::vector<Vec2> vertices) : vertices(std::move(vertices)) {}

  void addVec(Vec2 vertex) { vertices.push_back(vertex); }
  /// Throws `std::out_of_range` when there is no such vertex.
  [[nodiscard]] Vec2 getVectAt(int index) const {
    return vertices.at(static_cast<std::size_t>(index));
  }
  [[nodiscard]] int getVecNum() const { return static_cast<int>(vertices.size()); }
  /// The vertex that leads to vertex `index`: for the first, the last.
  [[nodiscard]] Vec2 vertexBefore(int index) const {
    return getVectAt((index == 0 ? getVecNum() : index) - 1);
  }

  /// Draws the closed outline, from within a node's `draw`.
  void draw(Canvas& canvas, const Transform& toScreen, Color color = kWhite) const;

 private:
  std::vector<Vec2> vertices;
};

}  // namespace mirthvale
