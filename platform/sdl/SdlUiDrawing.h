#pragma once
// Draws the user interface of every enabled canvas in screen space with SDL's renderer, above whatever
// was drawn before (the sprites): images as their sprites or plain rectangles, texts with SDL2_ttf and
// DejaVu Sans. The canvas (reference pixels, y up) maps onto `viewport` (renderer pixels, y down),
// which keeps the reference aspect. Textures of sprites and of rendered texts are cached between frames.
// Made from the window's backend, it draws as one of its draw passes for as long as it lives:
//   platform::SdlUiDrawing ui(backend);   // after backend.Open
// Scenes made before the window need the glyph sprite maker (see GlyphSprites.h) already installed:
// InstallGlyphs does that without a renderer; making a drawing installs it too.
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/ui/UiDrawList.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace platform {

class FramePicture;
class SdlBackend;

class SdlUiDrawing {
 public:
  explicit SdlUiDrawing(SDL_Renderer* renderer);
  explicit SdlUiDrawing(SdlBackend& backend);
  ~SdlUiDrawing();
  SdlUiDrawing(const SdlUiDrawing&) = delete;
  SdlUiDrawing& operator=(const SdlUiDrawing&) = delete;

  // Icons drawn from DejaVu glyphs for every scene built after this; false when the font cannot start.
  static bool InstallGlyphs();

  // False when the font could not be opened; images are drawn all the same.
  bool fontsReady() const;
  void Draw(const SDL_Rect& viewport, UiLayer layer = UiLayer::all);
  // Draw in two steps: Plan works out what the layer draws and adds it to `picture`; DrawPlanned draws
  // the layer's last plan.
  void Plan(const SDL_Rect& viewport, UiLayer layer, FramePicture& picture);
  void DrawPlanned(UiLayer layer);
  // True when the layer's last plan starts with an opaque image over the whole of `area` (viewport
  // pixels): what was drawn under it before cannot show.
  bool StartsOpaqueOver(UiLayer layer, const SDL_Rect& area) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int drawPass_ = -1;
  int backdropPass_ = -1;
};

}  // namespace platform
