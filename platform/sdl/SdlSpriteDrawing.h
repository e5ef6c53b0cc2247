#pragma once
// Draws every visible sprite renderer (SpriteRenderer::VisibleInDrawOrder) through an orthographic camera
// into the renderer's current viewport: the window's game area, or a target texture in pixel tests, so
// both go through the same code. Each sprite's texture is made once and dropped when the sprite is gone.
// A sprite drawn at less than half its size is drawn from a copy shrunk by a power of two (ResizePixels),
// at most twice the drawn size: smooth scaling reads only the texels next to each sample point, so it
// would skip thin lines and break edges on a small window.

#include <memory>
#include <map>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Camera;
class Sprite;

class SdlSpriteDrawing {
 public:
  explicit SdlSpriteDrawing(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlSpriteDrawing();
  SdlSpriteDrawing(const SdlSpriteDrawing&) = delete;
  SdlSpriteDrawing& operator=(const SdlSpriteDrawing&) = delete;

  // `width` x `height` are the pixels of the area drawn into; the camera's visible height fills it.
  void Draw(const Camera& camera, int width, int height);
  std::size_t cachedTextures() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Sprite> sprite;
    SDL_Texture* texture = nullptr;
  };
  // How many times the sprite's size can be halved while staying at least `width` x `height` pixels.
  static int ShrinkLevel(const Sprite& sprite, float width, float height);
  SDL_Texture* TextureFor(const std::shared_ptr<const Sprite>& sprite, int level);
  void DropUnused();

  SDL_Renderer* renderer_;
  std::map<std::pair<const Sprite*, int>, Entry> textures_;
};

}  // namespace platform
