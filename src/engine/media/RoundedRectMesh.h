#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/RectF.h"

namespace engine {

// The triangles of a rectangle with quarter-circle corners, in target pixels: the straight middle and side
// strips as quads and each corner as a small fan. Rasterizers fill a few large triangles far faster than the
// long slivers of one fan around the centre, and both cover the same pixels. The buffers are kept between
// shapes, so building one allocates nothing once they have grown.
class RoundedRectMesh {
 public:
  void Build(const RectF& rect, float radius, SDL_Color color);

  const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  int Add(float x, float y);
  void AddQuad(int topLeft, int topRight, int bottomRight, int bottomLeft);

  SDL_Color color_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
