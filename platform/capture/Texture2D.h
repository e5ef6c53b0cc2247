#pragma once
// A picture in memory, read from what a camera drew and encoded as PNG. During OnPostRender of a
// behaviour on a camera's object, ReadPixels copies from the texture that camera drew into
// (RenderTexture::active()):
//
//   platform::Texture2D shot(target.width(), target.height(), platform::TextureFormat::ARGB32, false);
//   shot.ReadPixels({0, 0, target.width(), target.height()}, 0, 0);
//   platform::File::WriteAllBytes(path, shot.EncodeToPNG());
//
// Pixels are 8 bits a channel with alpha whatever the format asked; rows count from the top, here as in
// the render texture.

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace platform {

enum class TextureFormat { ARGB32, RGBA32 };

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Texture2D {
 public:
  // Opaque black; `mipChain` is accepted for callers that ask for none, and no chain is made.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::ARGB32, bool mipChain = false);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }

  // Copies `source` of the active render texture to (destX, destY); the parts outside either texture
  // are left out. False, nothing copied, when no render texture is active.
  bool ReadPixels(const RectInt& source, int destX, int destY);
  Color32 GetPixel(int x, int y) const;
  // Empty when encoding fails.
  std::vector<std::uint8_t> EncodeToPNG() const;

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<Color32> pixels_;
};

}  // namespace platform
