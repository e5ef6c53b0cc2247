#pragma once
// Copies of images made for the software renderer at the size and colour they are shown with, in the
// pixel format of what they are drawn into: blending such a copy is the renderer's fast path, where a
// tinted or stretched copy goes through a slow per-pixel path every frame. The tint is applied as SDL
// applies a copy's colour and alpha modulation, so the copy blends to the same picture.
// Where the renderer draws into a surface the program can reach (see ShareDrawnIntoSurface), a copy
// is drawn into it directly: SDL's copy streams every pixel past the caches and its blend goes pixel
// by pixel, where BlendRow skips clear runs and blends four pixels at a time to the same bytes.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// A colour and alpha modulation as RGBA bytes, red highest; kNoTint changes nothing.
using Tint = std::uint32_t;
constexpr Tint kNoTint = 0xFFFFFFFFu;
Tint TintOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

// The format with alpha of the pixels the renderer draws into now (its target, else its surface or
// window).
std::uint32_t DrawnIntoFormat(SDL_Renderer* renderer);

// Tells the drawing that `renderer`, a software renderer made for `surface`, draws into it, until
// called again with a null surface. A window's software renderer needs no telling.
void ShareDrawnIntoSurface(SDL_Renderer* renderer, SDL_Surface* surface);

class ShownImage;

// The opaque parts of the copies planned for one frame, so that a copy drawn directly leaves out what a
// copy planned after it covers anyway. Between BeginCovers and EndCovers every image copy is planned
// (PlanCover) in the order it is then drawn, all in one viewport; outside them nothing is left out.
void BeginCovers(SDL_Renderer* renderer);
void EndCovers(SDL_Renderer* renderer);
// The copy's place in the frame's order, for ShownImage::Draw; -1 outside a frame.
int PlanCover(SDL_Renderer* renderer, const ShownImage& image, const SDL_Rect& part, int x, int y);

// An image at its shown size and colour, in the format of what it is drawn into.
class ShownImage {
 public:
  // How SDL would blend the copy it stands for: an image copied as it is (see BlendRow), or an ARGB8888
  // texture copied with a colour or alpha modulation other than none, as texts are (see
  // BlendPremultipliedRow); without modulation SDL blends such a texture with other arithmetic.
  enum class Blending { plain, modulated };

  // Null when the size does not match the pixels or SDL cannot convert them.
  static std::unique_ptr<ShownImage> Make(std::vector<Color32> pixels, int width, int height, Tint tint,
                                          std::uint32_t format, Blending blending = Blending::plain);
  ~ShownImage();
  ShownImage(const ShownImage&) = delete;
  ShownImage& operator=(const ShownImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool opaque() const { return opaque_; }
  Blending blending() const { return blending_; }

  // Copies the `part` of the image to (x, y) of the renderer's viewport, blended unless opaque, as
  // SDL_RenderCopy would at that size; through a texture made on first need where the renderer's
  // pixels are out of reach (a target texture, a GPU).
  // A modulated image is drawn directly or not at all: the caller copies its texture with SDL then.
  // `order` is the copy's PlanCover; the pixels that later planned copies cover are left out.
  void Draw(SDL_Renderer* renderer, const SDL_Rect& part, int x, int y, int order = -1);
  // Draws into the renderer's pixels themselves; false, drawing nothing, where they are out of reach or
  // SDL would blend otherwise.
  bool DrawDirectly(SDL_Renderer* renderer, const SDL_Rect& part, int x, int y, int order = -1) const;
  // The rows [opaqueTop, opaqueTop + opaqueRows) are opaque from side to side.
  int opaqueTop() const { return opaqueTop_; }
  int opaqueRows() const { return opaqueRows_; }

 private:
  ShownImage() = default;
  // True when SDL's modulated blend of an ARGB8888 texture into `format` gives BlendPremultipliedRow's
  // bytes, checked once per format on a table of pixels and modulations.
  static bool ModulatedBlendMatchesSdl(std::uint32_t format);

  int width_ = 0;
  int height_ = 0;
  std::uint32_t format_ = 0;
  bool opaque_ = false;
  int opaqueTop_ = 0;
  int opaqueRows_ = 0;
  Blending blending_ = Blending::plain;
  std::vector<std::uint32_t> pixels_;
  // Per row, the longest run of opaque pixels [first, second): copied rather than blended.
  std::vector<std::pair<int, int>> opaqueRuns_;
  SDL_Renderer* textureRenderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace platform
