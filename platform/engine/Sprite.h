#pragma once
// An image made at start by code, with the placement that world-space drawing needs: its size in world
// units is its pixel size divided by `pixelsPerUnit`, and `pivot` (0..1 of the image, from the lower left)
// is the point that sits on the owning object's position and about which it rotates. Sprites are immutable
// once made and shared between renderers through std::shared_ptr<const Sprite>.
// A sprite may be given a pixel source instead of its pixels: its size and placement are known at once,
// so scenes build and lay out without it, and the pixels are made by the first caller of pixels() (on
// any thread; a second caller waits for the first), then kept. Headless runs never draw, so they never
// make them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace platform {

class Sprite {
 public:
  // `pixels` holds width * height colours, row by row from the top row down (image order).
  Sprite(std::string name, int width, int height, std::vector<Color32> pixels, float pixelsPerUnit = 100.0f,
         Vec2 pivot = {0.5f, 0.5f});
  using PixelSource = std::function<std::vector<Color32>()>;
  // `source` answers width * height colours in image order; it must be safe to call on any thread.
  Sprite(std::string name, int width, int height, PixelSource source, float pixelsPerUnit = 100.0f,
         Vec2 pivot = {0.5f, 0.5f});

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 pivot() const { return pivot_; }
  const std::vector<Color32>& pixels() const;
  bool pixelsMade() const;
  // The pixel at column x, row y counted from the top; transparent outside the image.
  Color32 PixelAt(int x, int y) const;

  // The image's rectangle in the owning object's local space (world units, before its scale).
  Rect bounds() const;

 private:
  void Fit() const;

  std::string name_;
  int width_;
  int height_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
  mutable PixelSource source_;
  mutable std::vector<Color32> pixels_;
  float pixelsPerUnit_;
  Vec2 pivot_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace platform
