#pragma once
// Draws every visible sprite renderer (SpriteRenderer::VisibleInDrawOrder) through an orthographic camera
// into the renderer's current viewport: the window's game area, or a target texture in pixel tests, so
// both go through the same code. Each sprite's texture is made once and dropped when the sprite is gone.

#include <memory>
#include <unordered_map>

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
  SDL_Texture* TextureFor(const std::shared_ptr<const Sprite>& sprite);
  void DropUnused();

  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace platform
