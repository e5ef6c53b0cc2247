#pragma once
// Draws every visible sprite renderer (SpriteRenderer::VisibleInDrawOrder) through an orthographic camera
// into the renderer's current viewport: the window's game area, or a target texture in pixel tests, so
// both go through the same code. Each sprite's texture is made once and dropped when the sprite is gone
// or has not been drawn for a few frames.
// A sprite drawn at less than half its size is drawn from a copy shrunk by a power of two (ResizePixels),
// at most twice the drawn size: smooth scaling reads only the texels next to each sample point, so it
// would skip thin lines and break edges on a small window.
// With the software renderer a sprite drawn at one size and colour two frames running (neither turned
// nor flipped) gets a copy made once at that size, with the same linear filter SDL stretches with every
// frame, and with the colour already applied as SDL applies it, in the pixel format of the drawn-into
// area: each later frame only copies or blends it (see ShownImage), instead of stretching, tinting and
// converting it per pixel and frame.
// Plan works out what a frame draws and adds it to a FramePicture; DrawPlanned draws it.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandles.h"

struct SDL_Renderer;

namespace platform {

class Camera;
class FramePicture;
class ShownImage;
class Sprite;

class SdlSpriteDrawing {
 public:
  explicit SdlSpriteDrawing(SDL_Renderer* renderer);
  ~SdlSpriteDrawing();
  SdlSpriteDrawing(const SdlSpriteDrawing&) = delete;
  SdlSpriteDrawing& operator=(const SdlSpriteDrawing&) = delete;

  // `width` x `height` are the pixels of the area drawn into; the camera's visible height fills it.
  void Draw(const Camera& camera, int width, int height);
  void Plan(const Camera& camera, int width, int height, FramePicture& picture);
  void DrawPlanned();
  // The textures of sprites at their own size or shrunk (see ShrinkLevel), dropped a few frames after
  // their last use.
  std::size_t cachedTextures() const { return textures_.size(); }
  // The copies made at a shown size and colour.
  std::size_t shownTextures() const;

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    SdlTexturePtr texture;
    std::shared_ptr<ShownImage> image;  // a shown copy's, instead of a texture
    std::uint64_t serial = 0;
    long lastPlan = -2;  // never
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    ShownImage* image = nullptr;
    int order = -1;  // the image's PlanCover
    float x = 0, y = 0, w = 0, h = 0;  // the destination, in the viewport's pixels from its upper left
    float centreX = 0, centreY = 0;
    double angle = 0.0;
    int flip = 0;  // SDL_RendererFlip
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // How many times the sprite's size can be halved while staying at least `width` x `height` pixels.
  static int ShrinkLevel(const Sprite& sprite, float width, float height);
  const Entry* TextureFor(const std::shared_ptr<const Sprite>& sprite, int level);
  // The copy of the sprite at `level` stretched to `width` x `height` and tinted by `tint` (RGBA bytes),
  // null until it is drawn so a second frame running.
  const Entry* ShownFor(const std::shared_ptr<const Sprite>& sprite, int level, int width, int height,
                        std::uint32_t tint);
  // The sprite at `level` as it is (not `shown`), or as a shown copy (see SdlShownCopy).
  Entry MakeTexture(const Sprite& sprite, int level, int width, int height, std::uint32_t tint, bool shown);
  void DropUnused();

  SDL_Renderer* renderer_;
  bool software_ = false;
  // The pixel format of the shown copies: the drawn-into area's, with alpha (0 until the first plan).
  std::uint32_t shownFormat_ = 0;
  long plans_ = 0;
  std::map<std::pair<const Sprite*, int>, Entry> textures_;
  std::map<std::tuple<const Sprite*, int, int, int, std::uint32_t>, Entry> shown_;
  std::vector<Copy> planned_;
};

}  // namespace platform
