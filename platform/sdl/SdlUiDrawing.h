#pragma once
// Draws the user interface of every enabled canvas in screen space with SDL's renderer, above whatever
// was drawn before (the sprites): images as their sprites or plain rectangles, texts with SDL2_ttf and
// DejaVu Sans. The canvas (reference pixels, y up) maps onto `viewport` (renderer pixels, y down),
// which keeps the reference aspect. Textures of sprites and of rendered texts are cached between frames.
// It also turns mouse positions into canvas points for the event system. Making one installs the glyph
// sprite maker (see GlyphSprites.h), so icons made after it are real glyphs.
#include <memory>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

class SdlUiDrawing {
 public:
  explicit SdlUiDrawing(SDL_Renderer* renderer);
  ~SdlUiDrawing();
  SdlUiDrawing(const SdlUiDrawing&) = delete;
  SdlUiDrawing& operator=(const SdlUiDrawing&) = delete;

  // False when the font could not be opened; images are drawn all the same.
  bool fontsReady() const;
  void Draw(const SDL_Rect& viewport);

  // A renderer pixel inside the viewport as a canvas point.
  static Vec2 ToCanvas(const SDL_Rect& viewport, float pixelX, float pixelY);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
