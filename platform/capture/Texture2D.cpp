/*
 * Keeps a picture as one array of pixels, row after row, fills it from the active render texture
 * and passes it to the PNG encoder. Width and height are raised to at least 1, so the array is
 * never empty and row * width + column finds a pixel.
 */
#include "platform/capture/Texture2D.h"

#include <algorithm>

#include "platform/engine/RenderTexture.h"
#include "platform/sdl/SdlPng.h"

namespace platform {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 255}) {}

bool Texture2D::ReadPixels(const RectInt& source, int destX, int destY) {
  const RenderTexture* from = RenderTexture::active();
  if (from == nullptr) return false;
  for (int row = 0; row < source.height; ++row) {
    const int sy = source.y + row;
    const int dy = destY + row;
    // Clipping goes pixel by pixel, so either rectangle may hang over an edge: with destX -2 the
    // first two source columns are skipped and the third lands in column 0.
    if (sy < 0 || sy >= from->height() || dy < 0 || dy >= height_) continue;
    for (int column = 0; column < source.width; ++column) {
      const int sx = source.x + column;
      const int dx = destX + column;
      if (sx < 0 || sx >= from->width() || dx < 0 || dx >= width_) continue;
      pixels_[static_cast<std::size_t>(dy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(dx)] =
          from->PixelAt(sx, sy);
    }
  }
  return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  // Transparent black, unlike the opaque black of a pixel that was never written.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 0};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const { return EncodePng(pixels_, width_, height_); }

}  // namespace platform
