#pragma once
// Draws cameras into their target textures (Camera::targetTexture) with SDL's software renderer,
// through the same drawing as the window (SdlOffscreenFrame), so a capture has the same pixels in the
// window and headless. Both backends install it as the engine's target renderer:
//   platform::SdlCameraTargets::Install(engine);
// The first target starts SDL's offscreen video unless video already runs; the frame is kept for the
// next targets of the same size. While it draws, the screen size is the target's.

#include <memory>

namespace platform {

class Camera;
class Engine;
class RenderTexture;
class SdlOffscreenFrame;

class SdlCameraTargets {
 public:
  SdlCameraTargets();
  ~SdlCameraTargets();
  SdlCameraTargets(const SdlCameraTargets&) = delete;
  SdlCameraTargets& operator=(const SdlCameraTargets&) = delete;

  // False, the texture untouched, when SDL cannot draw; that is said once and not tried again.
  bool Draw(const Camera& camera, RenderTexture& target);

  static void Install(Engine& engine);

 private:
  std::unique_ptr<SdlOffscreenFrame> frame_;
  bool broken_ = false;
};

}  // namespace platform
