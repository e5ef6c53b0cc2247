#pragma once
// Draws every visible sprite renderer (SpriteRenderer::VisibleInDrawOrder) through an orthographic camera
// into the renderer's current viewport: the window's game area, or a target texture in pixel tests, so
// both go through the same code. Each sprite's texture is made once and dropped when the sprite is gone.
// A sprite drawn at less than half its size is drawn from a copy shrunk by a power of two (ResizePixels),
// at most twice the drawn size: smooth scaling reads only the texels next to each sample point, so it
// would skip thin lines and break edges on a small window.
// With the software renderer a sprite drawn at one size two frames running (neither turned nor flipped)
// gets a copy stretched to that size once, with the same linear filter SDL stretches with every frame,
// so each later frame only blends it: the same pixels without a full-size stretch per frame.
// Plan works out what a frame draws and adds it to a FramePicture; DrawPlanned draws it.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Camera;
class FramePicture;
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
  std::size_t cachedTextures() const { return textures_.size(); }
  std::size_t stretchedTextures() const;

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const;
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    TexturePtr texture;
    std::uint64_t serial = 0;
  };
  struct Stretched {
    std::weak_ptr<const Sprite> sprite;
    Entry copy;  // empty until the size is drawn a second frame running
    long lastPlan = 0;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    float x = 0, y = 0, w = 0, h = 0;  // the destination, in the viewport's pixels from its upper left
    float centreX = 0, centreY = 0;
    double angle = 0.0;
    int flip = 0;  // SDL_RendererFlip
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // How many times the sprite's size can be halved while staying at least `width` x `height` pixels.
  static int ShrinkLevel(const Sprite& sprite, float width, float height);
  const Entry* TextureFor(const std::shared_ptr<const Sprite>& sprite, int level);
  // The copy of the sprite at `level` stretched to `width` x `height`, null until it is worth making.
  const Entry* StretchedFor(const std::shared_ptr<const Sprite>& sprite, int level, int width, int height);
  Entry MakeTexture(const Sprite& sprite, int level, int width, int height) const;
  void DropUnused();

  SDL_Renderer* renderer_;
  bool software_ = false;
  long plans_ = 0;
  std::map<std::pair<const Sprite*, int>, Entry> textures_;
  std::map<std::tuple<const Sprite*, int, int, int>, Stretched> stretched_;
  std::vector<Copy> planned_;
};

}  // namespace platform
