#pragma once
// The desktop backend's drawing of one frame (background, sprites through the main camera, then the user
// interface) without a window on screen: SDL's offscreen video driver and the software renderer draw into
// a surface of the asked size, whose pixels are bit-identical on every machine. Screenshots,
// pixel tests and the rendering benchmark use it; it must be made before any other SDL video use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace platform {

class Camera;

class SdlOffscreenFrame {
 public:
  SdlOffscreenFrame(int width, int height);
  ~SdlOffscreenFrame();
  SdlOffscreenFrame(const SdlOffscreenFrame&) = delete;
  SdlOffscreenFrame& operator=(const SdlOffscreenFrame&) = delete;

  // False, with the reason, when the video driver or the renderer could not start.
  bool ready() const;
  const std::string& error() const;
  int width() const;
  int height() const;

  // Draws the running scene as the window would, through the main camera or the one given; false when
  // not ready.
  bool Draw();
  bool Draw(const Camera* camera);
  // The last drawing's pixels, rows from the top, read back from the target.
  std::vector<Color32> ReadPixels();
  Color32 PixelAt(int x, int y);
  // Writes the last drawing as a PNG file; false with a message on stderr when it cannot.
  bool SavePng(const std::string& path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
