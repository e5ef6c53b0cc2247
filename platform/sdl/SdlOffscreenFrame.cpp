/*
 * Plans the interface and the sprites first, numbering their copies, then draws them in that same
 * order into a surface in memory, from which the reading methods and SavePng take the picture. The
 * constructor makes video, window, surface and renderer in turn and stops at a failure with the
 * renderer still null; ready() reports that pointer, and drawing and reading check it first. The
 * surface is registered under its renderer, so image copies can write its pixels directly.
 */
#include "platform/sdl/SdlOffscreenFrame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/sdl/FramePicture.h"
#include "platform/sdl/SdlShownCopy.h"
#include "platform/sdl/SdlSpriteDrawing.h"
#include "platform/sdl/SdlUiDrawing.h"

namespace platform {
namespace {

// Clamping comes first because a float outside the byte's range has no defined conversion; the
// added half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

struct SdlOffscreenFrame::Impl {
  int width = 0;
  int height = 0;
  bool videoStarted = false;
  std::string error;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // What the software renderer draws into, shared with the drawing (see ShareDrawnIntoSurface).
  SDL_Surface* target = nullptr;
  std::unique_ptr<SdlSpriteDrawing> sprites;
  std::unique_ptr<SdlUiDrawing> ui;
};

SdlOffscreenFrame::SdlOffscreenFrame(int width, int height) : impl_(std::make_unique<Impl>()) {
  Impl& d = *impl_;
  d.width = width;
  d.height = height;
  // The driver is chosen when the video subsystem starts, so the hint has to come before
  // SDL_InitSubSystem.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The software renderer needs no EGL; the offscreen driver would load the system's EGL library, whose
  // allocations are never given back (the sanitizer build reports them). A caller's own choice stands.
  SDL_setenv("SDL_VIDEO_EGL_DRIVER", "none", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    d.error = std::string("cannot start the offscreen video driver: ") + SDL_GetError();
    return;
  }
  // Set after a successful start, so the destructor's SDL_QuitSubSystem matches exactly one start;
  // SDL counts them.
  d.videoStarted = true;
  d.window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  // Each step needs the one before, so a failure skips the rest and is caught by the single
  // renderer check below, with SDL_GetError still holding its reason.
  if (d.window != nullptr) d.target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (d.target != nullptr) d.renderer = SDL_CreateSoftwareRenderer(d.target);
  if (d.renderer == nullptr) {
    d.error = std::string("cannot make the software renderer's target: ") + SDL_GetError();
    return;
  }
  // A renderer made for a surface has no window to look up, so without this entry direct drawing
  // would be refused and copies would go through textures.
  ShareDrawnIntoSurface(d.renderer, d.target);
  // This mode is for fills and lines, which by default overwrite what is under them whatever their
  // alpha; textures carry their own mode.
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
  d.sprites = std::make_unique<SdlSpriteDrawing>(d.renderer);
  d.ui = std::make_unique<SdlUiDrawing>(d.renderer);
  Screen::SetSize(width, height);
}

// Releases in reverse order of making. The drawing objects were given the renderer, so they go
// before it, and the surface outlives the renderer that draws into it.
SdlOffscreenFrame::~SdlOffscreenFrame() {
  Impl& d = *impl_;
  d.ui.reset();
  d.sprites.reset();
  if (d.renderer != nullptr) {
    // Dropped while the renderer still exists: a later renderer at the same address would
    // otherwise find a freed surface.
    ShareDrawnIntoSurface(d.renderer, nullptr);
    SDL_DestroyRenderer(d.renderer);
  }
  if (d.target != nullptr) SDL_FreeSurface(d.target);
  if (d.window != nullptr) SDL_DestroyWindow(d.window);
  if (d.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The renderer is made last, so having it means the window and the surface exist too.
bool SdlOffscreenFrame::ready() const { return impl_->renderer != nullptr; }
const std::string& SdlOffscreenFrame::error() const { return impl_->error; }
int SdlOffscreenFrame::width() const { return impl_->width; }
int SdlOffscreenFrame::height() const { return impl_->height; }

bool SdlOffscreenFrame::Draw() { return Draw(Camera::main()); }

// A null camera still gives a picture: a black background with both interface layers and no
// sprites.
bool SdlOffscreenFrame::Draw(const Camera* camera) {
  Impl& d = *impl_;
  if (!ready()) return false;
  const Color background = camera != nullptr ? camera->backgroundColor : Color::black();
  SDL_SetRenderDrawColor(d.renderer, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  const SDL_Rect area{0, 0, d.width, d.height};
  // Everything is planned before anything is drawn, so a copy can leave out what later ones cover.
  BeginCovers(d.renderer);
  FramePicture unused;
  // The order here must match the DrawPlanned calls below. If they differed, a copy would leave
  // out pixels for a cover that is drawn under it.
  d.ui->Plan(area, UiLayer::backdrop, unused);
  if (camera != nullptr) d.sprites->Plan(*camera, d.width, d.height, unused);
  d.ui->Plan(area, UiLayer::overSprites, unused);
  // A backdrop that covers the frame with opaque pixels leaves nothing of the clear to see.
  if (!d.ui->StartsOpaqueOver(UiLayer::backdrop, area)) SDL_RenderClear(d.renderer);
  d.ui->DrawPlanned(UiLayer::backdrop);
  if (camera != nullptr) d.sprites->DrawPlanned();
  d.ui->DrawPlanned(UiLayer::overSprites);
  EndCovers(d.renderer);
  return true;
}

// When not ready the vector still has width x height elements, so callers can index it either way.
std::vector<Color32> SdlOffscreenFrame::ReadPixels() {
  Impl& d = *impl_;
  std::vector<Color32> pixels(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height));
  if (!ready()) return pixels;
  SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), d.width * 4);
  return pixels;
}

// Points outside the frame give transparent black; y counts from the top, as SDL's rectangles do.
Color32 SdlOffscreenFrame::PixelAt(int x, int y) {
  Impl& d = *impl_;
  Color32 pixel{0, 0, 0, 0};
  if (!ready() || x < 0 || y < 0 || x >= d.width || y >= d.height) return pixel;
  const SDL_Rect one{x, y, 1, 1};
  SDL_RenderReadPixels(d.renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  return pixel;
}

bool SdlOffscreenFrame::SavePng(const std::string& path) {
  Impl& d = *impl_;
  std::vector<Color32> pixels = ReadPixels();
  // The surface borrows the vector's memory, so `pixels` has to live until SDL_FreeSurface, which
  // leaves borrowed pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), d.width, d.height, 32, d.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), SDL_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform
