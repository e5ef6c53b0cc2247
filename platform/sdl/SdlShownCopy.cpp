#include "platform/sdl/SdlShownCopy.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

Tint TintOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return static_cast<Tint>(r) << 24 | static_cast<Tint>(g) << 16 | static_cast<Tint>(b) << 8 | a;
}

std::uint32_t DrawnIntoFormat(SDL_Renderer* renderer) {
  std::uint32_t format = SDL_PIXELFORMAT_RGBA32;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  } else if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
    format = SDL_GetWindowPixelFormat(window);
  }
  switch (format) {
    case SDL_PIXELFORMAT_XRGB8888:
    case SDL_PIXELFORMAT_ARGB8888:
      return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_XBGR8888:
    case SDL_PIXELFORMAT_ABGR8888:
      return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
    case SDL_PIXELFORMAT_RGBA8888:
      return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
    case SDL_PIXELFORMAT_BGRA8888:
      return SDL_PIXELFORMAT_BGRA8888;
    default:
      return SDL_PIXELFORMAT_RGBA32;
  }
}

SDL_Texture* MakeShownTexture(SDL_Renderer* renderer, std::vector<Color32> pixels, int width, int height, Tint tint,
                              std::uint32_t format) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return nullptr;
  }
  if (tint != kNoTint) {
    // As SDL modulates a copy: each channel times the tint's, divided by 255 and cut to a whole number.
    const unsigned r = tint >> 24, g = (tint >> 16) & 0xFF, b = (tint >> 8) & 0xFF, a = tint & 0xFF;
    for (Color32& c : pixels) {
      c.r = static_cast<std::uint8_t>(c.r * r / 255);
      c.g = static_cast<std::uint8_t>(c.g * g / 255);
      c.b = static_cast<std::uint8_t>(c.b * b / 255);
      c.a = static_cast<std::uint8_t>(c.a * a / 255);
    }
  }
  std::vector<Color32> converted(pixels.size());
  if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, format, converted.data(),
                        width * 4) != 0) {
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) return nullptr;
  SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4);
  // Blending an opaque pixel gives the pixel itself: an opaque copy is only copied.
  const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](Color32 c) { return c.a == 255; });
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace platform
