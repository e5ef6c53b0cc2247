/*
 * Holds an image whose pixels are either given at construction or made on the first pixels() call.
 * Both routes pass through once_ and Fit, so the buffer matches width times height before it is
 * read.
 */
#include "platform/engine/Sprite.h"

#include <utility>

namespace platform {

Sprite::Sprite(std::string name, int width, int height, std::vector<Color32> pixels, float pixelsPerUnit, Vec2 pivot)
    : name_(std::move(name)),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(std::move(pixels)),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      pivot_(pivot) {
  // Uses up once_ now, so pixels() later returns the given buffer untouched.
  std::call_once(once_, [this] { Fit(); });
}

Sprite::Sprite(std::string name, int width, int height, PixelSource source, float pixelsPerUnit, Vec2 pivot)
    : name_(std::move(name)),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      source_(std::move(source)),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      pivot_(pivot) {}

void Sprite::Fit() const {
  // Pads a short buffer with transparent pixels and cuts a long one, which PixelAt's indexing
  // relies on.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0});
  made_.store(true, std::memory_order_release);
}

const std::vector<Color32>& Sprite::pixels() const {
  std::call_once(once_, [this] {
    if (source_) pixels_ = source_();
    // Frees whatever the source captured once its pixels exist.
    source_ = nullptr;
    Fit();
  });
  return pixels_;
}

bool Sprite::pixelsMade() const { return made_.load(std::memory_order_acquire); }

Color32 Sprite::PixelAt(int x, int y) const {
  // Tested first, so a point outside never triggers making the pixels.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Rect Sprite::bounds() const {
  const float w = static_cast<float>(width_) / pixelsPerUnit_;
  const float h = static_cast<float>(height_) / pixelsPerUnit_;
  // A 200 x 100 image at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

}  // namespace platform
