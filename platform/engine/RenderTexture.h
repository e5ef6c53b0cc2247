#pragma once
// A texture a camera draws into instead of the screen (`Camera::targetTexture`). After the screen is
// drawn each frame, the engine has every enabled camera with a target texture drawn into it by the
// backend's target renderer (Engine::SetTargetRenderer), then calls OnPostRender on the behaviours of
// that camera's object, with `RenderTexture::active` set to the camera's texture for the time of the
// call, so they can read what the camera drew:
//
//   camera.targetTexture = platform::RenderTexture::GetTemporary(1080, 1920, 16);
//   ...  // in OnPostRender: read RenderTexture::active, then
//   platform::RenderTexture::ReleaseTemporary(camera.targetTexture);   // the camera draws to the screen again
//
// A texture lives while someone holds it: replacing a camera's texture frees the one it had.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"

namespace platform {

class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  // A texture of the asked size (each side at least 1 pixel); `depthBits` is kept for the caller to read,
  // the 2D drawing needs no depth buffer.
  static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
  // Lets go of the texture; the holder's pointer is empty afterwards.
  static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) { texture.reset(); }
  // Textures alive now, for tests that look for leaks.
  static int liveCount() { return liveCount_; }

  // The texture being read during OnPostRender; none at any other time.
  static RenderTexture* active() { return active_; }

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }
  // Rows from the top, `width` pixels each; opaque black until something draws into it.
  const std::vector<Color32>& pixels() const { return pixels_; }
  std::vector<Color32>& pixels() { return pixels_; }
  Color32 PixelAt(int x, int y) const;

 private:
  friend class Engine;
  static inline int liveCount_ = 0;
  static inline RenderTexture* active_ = nullptr;

  int width_;
  int height_;
  int depthBits_;
  std::vector<Color32> pixels_;
};

}  // namespace platform
