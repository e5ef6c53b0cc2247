#include "platform/sdl/SdlSpriteDrawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PixelResize.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"

namespace platform {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SdlSpriteDrawing::~SdlSpriteDrawing() {
  for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

void SdlSpriteDrawing::DropUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.sprite.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

int SdlSpriteDrawing::ShrinkLevel(const Sprite& sprite, float width, float height) {
  int level = 0;
  while (level < 16 && static_cast<float>(sprite.width() >> (level + 1)) >= width &&
         static_cast<float>(sprite.height() >> (level + 1)) >= height) {
    ++level;
  }
  return level;
}

SDL_Texture* SdlSpriteDrawing::TextureFor(const std::shared_ptr<const Sprite>& sprite, int level) {
  const auto key = std::make_pair(sprite.get(), level);
  const auto found = textures_.find(key);
  if (found != textures_.end()) return found->second.texture;
  const int step = 1 << level;
  const int w = (sprite->width() + step - 1) / step;
  const int h = (sprite->height() + step - 1) / step;
  const std::vector<Color32> shrunk =
      level == 0 ? std::vector<Color32>{} : ResizePixels(sprite->pixels(), sprite->width(), sprite->height(), w, h);
  const std::vector<Color32>& pixels = level == 0 ? sprite->pixels() : shrunk;
  if (pixels.empty()) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (texture == nullptr) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures_[key] = {sprite, texture};
  return texture;
}

void SdlSpriteDrawing::Draw(const Camera& camera, int width, int height) {
  DropUnused();
  const Vec3 eye = camera.transform().position();
  const float pixelsPerUnit = static_cast<float>(height) / (2.0f * camera.orthographicSize);
  const float halfW = static_cast<float>(width) * 0.5f;
  const float halfH = static_cast<float>(height) * 0.5f;
  for (const SpriteRenderer* r : SpriteRenderer::VisibleInDrawOrder()) {
    // Blending a clear sprite changes nothing, and most board cells and links wait clear for a colour.
    if (r->color.a <= 0.0f) continue;
    const Sprite& sprite = *r->sprite;
    if (sprite.width() <= 0 || sprite.height() <= 0) continue;
    const Transform& t = r->transform();
    const Vec3 position = t.position();
    const Vec3 scale = t.lossyScale();
    const float w = static_cast<float>(sprite.width()) / sprite.pixelsPerUnit() * std::fabs(scale.x) * pixelsPerUnit;
    const float h = static_cast<float>(sprite.height()) / sprite.pixelsPerUnit() * std::fabs(scale.y) * pixelsPerUnit;
    if (w <= 0.0f || h <= 0.0f) continue;
    SDL_Texture* texture = TextureFor(r->sprite, ShrinkLevel(sprite, w, h));
    if (texture == nullptr) continue;
    const bool flipX = r->flipX != (scale.x < 0.0f);
    const bool flipY = r->flipY != (scale.y < 0.0f);
    // The pivot in the destination rectangle, in SDL's downward y, after any flip.
    const Vec2 pivot = sprite.pivot();
    const float pivotX = (flipX ? 1.0f - pivot.x : pivot.x) * w;
    const float pivotY = (flipY ? pivot.y : 1.0f - pivot.y) * h;
    const float screenX = (position.x - eye.x) * pixelsPerUnit + halfW;
    const float screenY = halfH - (position.y - eye.y) * pixelsPerUnit;
    const SDL_FRect dest{screenX - pivotX, screenY - pivotY, w, h};
    const SDL_FPoint centre{pivotX, pivotY};
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, Channel(r->color.r), Channel(r->color.g), Channel(r->color.b));
    SDL_SetTextureAlphaMod(texture, Channel(r->color.a));
    const double angle = -static_cast<double>(t.eulerZ());
    if (angle == 0.0 && flip == SDL_FLIP_NONE) {
      // The software renderer turns every "Ex" copy into a slow rotate-and-blend pass; most sprites
      // (cells, dots, the frame) are neither turned nor flipped.
      SDL_RenderCopyF(renderer_, texture, nullptr, &dest);
      continue;
    }
    // SDL turns clockwise on screen; our angles turn counter-clockwise in world space.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dest, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

}  // namespace platform
