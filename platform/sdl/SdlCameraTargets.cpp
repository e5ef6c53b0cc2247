/*
 * Renders a camera into a texture by drawing it in an offscreen frame of the texture's size and
 * copying the pixels back. The frame is rebuilt only when the size changes, and a failed setup
 * turns later draws into immediate refusals. Install ties one such object to the engine's
 * callback, which shares its ownership.
 */
#include "platform/sdl/SdlCameraTargets.h"

#include <cstdio>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/sdl/SdlOffscreenFrame.h"

namespace platform {
namespace {

// Puts the screen size back when the drawing is done, whatever happens.
class ScreenSizeKept {
 public:
  ScreenSizeKept() : width_(Screen::width()), height_(Screen::height()) {}
  ~ScreenSizeKept() { Screen::SetSize(width_, height_); }
  ScreenSizeKept(const ScreenSizeKept&) = delete;
  ScreenSizeKept& operator=(const ScreenSizeKept&) = delete;

 private:
  int width_;
  int height_;
};

}  // namespace

// Defined here, where SdlOffscreenFrame is complete, because the unique_ptr must be able to delete
// it.
SdlCameraTargets::SdlCameraTargets() = default;
SdlCameraTargets::~SdlCameraTargets() = default;

bool SdlCameraTargets::Draw(const Camera& camera, RenderTexture& target) {
  if (broken_) return false;
  // Taken before SetSize, so each return below restores the old size.
  const ScreenSizeKept kept;
  if (frame_ == nullptr || frame_->width() != target.width() || frame_->height() != target.height()) {
    // Frees the old frame before its replacement is created.
    frame_.reset();
    frame_ = std::make_unique<SdlOffscreenFrame>(target.width(), target.height());
    if (!frame_->ready()) {
      std::fprintf(stderr, "tonepath: cannot draw a camera's target, captures stay black: %s\n",
                   frame_->error().c_str());
      frame_.reset();
      broken_ = true;
      return false;
    }
  }
  Screen::SetSize(target.width(), target.height());
  if (!frame_->Draw(&camera)) return false;
  target.pixels() = frame_->ReadPixels();
  return true;
}

void SdlCameraTargets::Install(Engine& engine) {
  auto targets = std::make_shared<SdlCameraTargets>();
  engine.SetTargetRenderer([targets](const Camera& camera, RenderTexture& target) { targets->Draw(camera, target); });
}

}  // namespace platform
