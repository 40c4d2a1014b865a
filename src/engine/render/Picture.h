#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture held on the CPU as RGBA8 pixels, row-major, top row first. The renderer uploads it to a
// texture of its own the first time it is drawn and keeps that texture while the picture lives.
class Picture {
 public:
  Picture(int width, int height, std::string name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  std::uint32_t* Pixels() { return pixels_.data(); }
  const std::uint32_t* Pixels() const { return pixels_.data(); }
  // Pixel as 0xAABBGGRR (bytes R, G, B, A in memory).
  void Set(int x, int y, std::uint32_t rgba) { pixels_[static_cast<size_t>(y) * width_ + x] = rgba; }
  std::uint32_t Get(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Bumped whenever pixels change so the renderer re-uploads.
  std::uint64_t Version() const { return version_; }
  void MarkChanged() { ++version_; }

  static std::uint32_t Pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
  }

 private:
  int width_, height_;
  std::string name_;
  std::vector<std::uint32_t> pixels_;
  std::uint64_t version_ = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace engine
