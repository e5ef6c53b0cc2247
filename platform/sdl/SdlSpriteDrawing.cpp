/*
 * Turns the visible sprites into a list of copies, then issues them to SDL. Plan works out
 * rectangles, flips, angles and colours, picks a cached texture or shown copy for each sprite and
 * stores the result in planned_, which DrawPlanned only reads. Both caches are keyed by raw sprite
 * address and stamped with the plan counter, so Plan advances the counter and drops stale entries
 * before its first lookup. The planned copies borrow pointers from those caches, valid until the
 * next Plan.
 */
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
#include "platform/sdl/FramePicture.h"
#include "platform/sdl/SdlShownCopy.h"

namespace platform {
namespace {

// Clamping first keeps colours outside 0 to 1 from wrapping in a byte; adding 0.5 makes the cast
// round to nearest, so 0.5 gives 127.5 + 0.5 = 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Textures not drawn for this many frames are dropped: a sprite that grows, shrinks or fades leaves a
// size or a colour behind every frame.
constexpr long kFramesKept = 2;

}  // namespace

SdlSpriteDrawing::SdlSpriteDrawing(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // A GPU stretches and tints for free; only the software renderer pays for it per pixel and frame.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlSpriteDrawing::~SdlSpriteDrawing() = default;

// An entry without an image is still waiting for its second frame, or its copy could not be made,
// so the map's size would count too many.
std::size_t SdlSpriteDrawing::shownTextures() const {
  return static_cast<std::size_t>(
      std::count_if(shown_.begin(), shown_.end(), [](const auto& s) { return s.second.image != nullptr; }));
}

// An entry last used in plan 10 survives plans 11 and 12 and goes at the start of plan 13. The
// expiry check matters too: the keys are raw addresses, and a new sprite at a freed one's address
// would otherwise find the old pixels.
void SdlSpriteDrawing::DropUnused() {
  const auto unused = [this](const auto& entry) {
    return entry.second.sprite.expired() || plans_ - entry.second.lastPlan > kFramesKept;
  };
  std::erase_if(textures_, unused);
  std::erase_if(shown_, unused);
}

// Both sides must stay large enough, so the tighter one decides: a 256 x 256 sprite drawn at 60 x
// 100 stops at level 1, since 64 would be under 100. The limit of 16 also ends the loop for a zero
// size, which every shifted size would satisfy.
int SdlSpriteDrawing::ShrinkLevel(const Sprite& sprite, float width, float height) {
  int level = 0;
  while (level < 16 && static_cast<float>(sprite.width() >> (level + 1)) >= width &&
         static_cast<float>(sprite.height() >> (level + 1)) >= height) {
    ++level;
  }
  return level;
}

SdlSpriteDrawing::Entry SdlSpriteDrawing::MakeTexture(const Sprite& sprite, int level, int width, int height,
                                                      Tint tint, bool shown) {
  const int step = 1 << level;
  // Rounds up so that an odd edge keeps its last texels: 5 wide at level 1 gives (5 + 1) / 2 = 3.
  // TextureFor works out the same sizes.
  const int w = (sprite.width() + step - 1) / step;
  const int h = (sprite.height() + step - 1) / step;
  const std::vector<Color32> shrunk =
      level == 0 ? std::vector<Color32>{} : ResizePixels(sprite.pixels(), sprite.width(), sprite.height(), w, h);
  const std::vector<Color32>& source = level == 0 ? sprite.pixels() : shrunk;
  if (source.empty()) return {};
  Entry entry;
  if (!shown) {
    entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!entry.texture) return {};
    SDL_UpdateTexture(entry.texture.get(), nullptr, source.data(), w * 4);
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  } else {
    std::vector<Color32> pixels;
    if (width == w && height == h) {
      pixels = source;
    } else {
      // SDL's own linear stretch, the one its software renderer runs per copy: the same pixels, once.
      pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      // Both surfaces only borrow the vectors' memory and end with this block, before pixels is
      // moved into the image. The cast is needed because SDL takes a non-const pointer; the
      // stretch only reads from it.
      const SdlSurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(source.data()), w, h, 32, w * 4,
                                                               SDL_PIXELFORMAT_RGBA32));
      const SdlSurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32));
      if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
    }
    if (shownFormat_ == 0) shownFormat_ = DrawnIntoFormat(renderer_);
    entry.image = ShownImage::Make(std::move(pixels), width, height, tint, shownFormat_);
    if (!entry.image) return {};
  }
  entry.serial = NextTextureSerial();
  entry.lastPlan = plans_;
  return entry;
}

const SdlSpriteDrawing::Entry* SdlSpriteDrawing::TextureFor(const std::shared_ptr<const Sprite>& sprite, int level) {
  const auto key = std::make_pair(sprite.get(), level);
  if (const auto found = textures_.find(key); found != textures_.end()) {
    found->second.lastPlan = plans_;
    return &found->second;
  }
  const int step = 1 << level;
  Entry entry = MakeTexture(*sprite, level, (sprite->width() + step - 1) / step, (sprite->height() + step - 1) / step,
                            kNoTint, false);
  if (!entry.texture) return nullptr;
  // MakeTexture leaves the owner unset, and an unset weak_ptr counts as expired: without this line
  // DropUnused would discard the texture at the next plan.
  entry.sprite = sprite;
  return &textures_.emplace(key, std::move(entry)).first->second;
}

const SdlSpriteDrawing::Entry* SdlSpriteDrawing::ShownFor(const std::shared_ptr<const Sprite>& sprite, int level,
                                                          int width, int height, Tint tint) {
  Entry& shown = shown_[std::make_tuple(sprite.get(), level, width, height, tint)];
  // Must be read before the stamp is renewed. A key first seen in plan 7 gives null, and plan 8
  // makes its copy; a second renderer with the same key within plan 7 finds the stamp at 7, not 6,
  // so it does not count as another frame.
  const bool drawnLastFrame = shown.lastPlan == plans_ - 1;
  shown.lastPlan = plans_;
  shown.sprite = sprite;
  if (!shown.image && drawnLastFrame) {
    Entry made = MakeTexture(*sprite, level, width, height, tint, true);
    shown.image = std::move(made.image);
    shown.serial = made.serial;
  }
  return shown.image ? &shown : nullptr;
}

void SdlSpriteDrawing::Draw(const Camera& camera, int width, int height) {
  FramePicture unused;
  Plan(camera, width, height, unused);
  DrawPlanned();
}

void SdlSpriteDrawing::Plan(const Camera& camera, int width, int height, FramePicture& picture) {
  ++plans_;
  DropUnused();
  planned_.clear();
  const Vec3 eye = camera.transform().position();
  // The view is twice orthographicSize world units high: 600 pixels at a size of 5 give 60 pixels
  // per unit.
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
    const int level = ShrinkLevel(sprite, w, h);
    // The drawn size uses the absolute scale, so a negative scale has to mirror here; together
    // with a flip on the same axis the two cancel out.
    const bool flipX = r->flipX != (scale.x < 0.0f);
    const bool flipY = r->flipY != (scale.y < 0.0f);
    // The pivot in the destination rectangle, in SDL's downward y, after any flip.
    const Vec2 pivot = sprite.pivot();
    Copy copy;
    copy.centreX = (flipX ? 1.0f - pivot.x : pivot.x) * w;
    copy.centreY = (flipY ? pivot.y : 1.0f - pivot.y) * h;
    // Puts the pivot, not the corner, at the sprite's position: with w = 40 and pivot.x = 0.25 the
    // left edge lies 10 pixels to its left, or 30 when flipped.
    copy.x = (position.x - eye.x) * pixelsPerUnit + halfW - copy.centreX;
    copy.y = halfH - (position.y - eye.y) * pixelsPerUnit - copy.centreY;
    copy.w = w;
    copy.h = h;
    if (flipX) copy.flip |= SDL_FLIP_HORIZONTAL;
    if (flipY) copy.flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise on screen; our angles turn counter-clockwise in world space.
    copy.angle = -static_cast<double>(t.eulerZ());
    copy.r = Channel(r->color.r);
    copy.g = Channel(r->color.g);
    copy.b = Channel(r->color.b);
    copy.a = Channel(r->color.a);
    const Entry* texture = nullptr;
    // The software renderer cuts a copy's rectangle to whole pixels toward zero before it stretches.
    const int shownW = static_cast<int>(w);
    const int shownH = static_cast<int>(h);
    if (software_ && copy.angle == 0.0 && copy.flip == SDL_FLIP_NONE && shownW > 0 && shownH > 0) {
      texture = ShownFor(r->sprite, level, shownW, shownH, TintOf(copy.r, copy.g, copy.b, copy.a));
      if (texture != nullptr) {
        // Cut toward zero like the size, so 10.9 becomes 10. The colour goes back to white because
        // the tint is already in the copy's pixels.
        copy.x = static_cast<float>(static_cast<int>(copy.x));
        copy.y = static_cast<float>(static_cast<int>(copy.y));
        copy.w = static_cast<float>(shownW);
        copy.h = static_cast<float>(shownH);
        copy.r = copy.g = copy.b = copy.a = 255;
      }
    }
    if (texture == nullptr) texture = TextureFor(r->sprite, level);
    if (texture == nullptr) continue;
    copy.texture = texture->texture.get();
    copy.image = texture->image.get();
    if (copy.image != nullptr) {
      copy.order = PlanCover(renderer_, *copy.image, SDL_Rect{0, 0, copy.image->width(), copy.image->height()},
                             static_cast<int>(copy.x), static_cast<int>(copy.y));
    }
    picture.Add(texture->serial);
    for (const float v : {copy.x, copy.y, copy.w, copy.h, copy.centreX, copy.centreY}) picture.Add(v);
    picture.Add(copy.angle);
    picture.Add(copy.flip);
    for (const std::uint8_t v : {copy.r, copy.g, copy.b, copy.a}) picture.Add(v);
    planned_.push_back(copy);
  }
}

void SdlSpriteDrawing::DrawPlanned() {
  for (const Copy& copy : planned_) {
    if (copy.image != nullptr) {
      // Placed on whole pixels and at its own size when it was planned.
      copy.image->Draw(renderer_, SDL_Rect{0, 0, copy.image->width(), copy.image->height()}, static_cast<int>(copy.x),
                       static_cast<int>(copy.y), copy.order);
      continue;
    }
    // Renderers of different colours can share one texture, which keeps its last modulation, so
    // both calls are needed before each copy.
    SDL_SetTextureColorMod(copy.texture, copy.r, copy.g, copy.b);
    SDL_SetTextureAlphaMod(copy.texture, copy.a);
    const SDL_FRect dest{copy.x, copy.y, copy.w, copy.h};
    if (copy.angle == 0.0 && copy.flip == SDL_FLIP_NONE) {
      // The software renderer turns every "Ex" copy into a slow rotate-and-blend pass; most sprites
      // (cells, dots, the frame) are neither turned nor flipped.
      SDL_RenderCopyF(renderer_, copy.texture, nullptr, &dest);
      continue;
    }
    // SDL measures the turning point from the destination's upper left, just as Plan stored the
    // pivot.
    const SDL_FPoint centre{copy.centreX, copy.centreY};
    SDL_RenderCopyExF(renderer_, copy.texture, nullptr, &dest, copy.angle, &centre,
                      static_cast<SDL_RendererFlip>(copy.flip));
  }
}

}  // namespace platform
