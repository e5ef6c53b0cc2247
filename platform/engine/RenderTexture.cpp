/*
 * Keeps a CPU-side pixel buffer whose size is fixed at construction, and counts live textures as
 * they are made and destroyed.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>

namespace platform {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depthBits_(depthBits),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 255}) {
  ++liveCount_;
}

RenderTexture::~RenderTexture() {
  --liveCount_;
  // Keeps active() from dangling when the texture being read is released during the callback.
  if (active_ == this) active_ = nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
  return std::make_shared<RenderTexture>(width, height, depthBits);
}

Color32 RenderTexture::PixelAt(int x, int y) const {
  // Outside the image the answer is transparent, unlike the opaque black of an undrawn pixel.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 0};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

}  // namespace platform
