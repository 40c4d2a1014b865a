#pragma once

#include <span>
#include <string>

namespace engine {
class Resources;
}

namespace slide {

// What a board's pieces can show: pictures painted by the program, or numbers. Each is painted on its first use.
class PuzzleFaces {
 public:
  // The text keys of the faces' names, in the order of their tabs; the first is the standard board's.
  static std::span<const char* const> LabelKeys();
  static int Count() { return static_cast<int>(LabelKeys().size()); }
  // Where the picture of `face` on a board of `side` is found among the resources.
  static std::string Path(int face, int side);
  // Gives the resources a painter for every face and side, `size` pixels square.
  static void Register(engine::Resources& resources, int size);
};

}  // namespace slide
