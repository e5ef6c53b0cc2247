#pragma once
// PNG encoding with SDL_image, in memory: 8-bit RGBA pixels, rows from the top.

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace platform {

// Empty when the pixels do not fill width x height or SDL_image fails.
std::vector<std::uint8_t> EncodePng(const std::vector<Color32>& pixels, int width, int height);

}  // namespace platform
