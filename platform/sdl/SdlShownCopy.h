#pragma once
// Copies of images made for the software renderer at the size and colour they are shown with, in the
// pixel format of what they are drawn into: blending such a copy is the renderer's fast path, where a
// tinted or stretched copy goes through a slow per-pixel path every frame. The tint is applied as SDL
// applies a copy's colour and alpha modulation, so the copy blends to the same picture.

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// A colour and alpha modulation as RGBA bytes, red highest; kNoTint changes nothing.
using Tint = std::uint32_t;
constexpr Tint kNoTint = 0xFFFFFFFFu;
Tint TintOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// The format with alpha of the pixels the renderer draws into now (its target, else its window).
std::uint32_t DrawnIntoFormat(SDL_Renderer* renderer);

// A texture of `pixels` (width * height straight-alpha colours, rows from the top) tinted by
// `tint`, in `format`, blended unless every pixel is opaque; null when SDL cannot make it. The caller
// owns it.
SDL_Texture* MakeShownTexture(SDL_Renderer* renderer, std::vector<Color32> pixels, int width, int height, Tint tint,
                              std::uint32_t format);

}  // namespace platform
