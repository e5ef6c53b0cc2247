/*
 * Draws prepared images straight into the software renderer's surface, row by row, and falls back
 * to an SDL texture for plain images where that is not possible. Make bakes tint and pixel format
 * into the image once and records where it is opaque. During a frame PlanCover numbers the copies
 * and notes their opaque areas, and a copy drawn with its number skips what higher-numbered areas
 * cover. Surfaces and cover lists are kept in maps by renderer, both under one mutex.
 */
#include "platform/sdl/SdlShownCopy.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/sdl/SdlBlendRows.h"

namespace platform {
namespace {

// Guards both maps, here and in the functions below. It is not recursive, so SharedSurface, which
// locks it itself, must not be called with it held.
std::mutex sharedGuard;
std::map<SDL_Renderer*, SDL_Surface*>& SharedSurfaces() {
  static std::map<SDL_Renderer*, SDL_Surface*> surfaces;
  return surfaces;
}

SDL_Surface* SharedSurface(SDL_Renderer* renderer) {
  const std::lock_guard<std::mutex> lock(sharedGuard);
  const auto found = SharedSurfaces().find(renderer);
  return found != SharedSurfaces().end() ? found->second : nullptr;
}

// The surface the software renderer draws into now, with the queued drawing done; null where its
// pixels are out of reach or placed otherwise than one to one (a target texture, a GPU, a scale).
SDL_Surface* DrawnIntoSurface(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer) != nullptr) return nullptr;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return nullptr;
  // Looked up before the window, because a renderer made for a surface has none.
  if (SDL_Surface* shared = SharedSurface(renderer)) return shared;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  // The window's software renderer draws into the window's own surface, fetched the same way.
  return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

struct Cover {
  int order = 0;
  SDL_Rect area{};  // viewport pixels
};
// `planned` counts every copy of the frame while `opaque` holds just those that hide something, so
// the orders in the list rise but may have gaps.
struct Covers {
  bool planning = false;
  int planned = 0;
  std::vector<Cover> opaque;
};
std::map<SDL_Renderer*, Covers>& FrameCovers() {
  static std::map<SDL_Renderer*, Covers> covers;
  return covers;
}

// The parts of row `y` from `from` to `to` that none of the `later` covers hides, handed to `draw` as
// (start, end).
template <typename Draw>
void UncoveredSpans(const std::vector<SDL_Rect>& later, int y, int from, int to, Draw&& draw) {
  // The covers may overlap and come in any order, as the list is searched again after each step.
  // For a row from 0 to 100 with covers 20..50 and 40..60, the first pass draws 0..20, the next
  // two move `at` to 50 and then 60, and the last draws 60..100. A cover ending at or before `at`
  // is skipped, so `at` moves forward in each pass and the loop ends.
  int at = from;
  while (at < to) {
    int end = to;
    bool hidden = false;
    for (const SDL_Rect& c : later) {
      if (y < c.y || y >= c.y + c.h || c.x + c.w <= at || c.x >= end) continue;
      if (c.x <= at) {
        // Covered from here: go on past this cover.
        hidden = true;
        at = std::max(at, std::min(to, c.x + c.w));
        break;
      }
      // A cover starting further right does not hide `at`; it only shortens the span. A later one
      // in the list may still cover `at`, and then this `end` is thrown away.
      end = std::min(end, c.x);
    }
    if (hidden) continue;
    draw(at, end);
    at = end;
  }
}

}  // namespace

// Starts numbering at 0 and empties the list, so covers left from an unfinished frame cannot hide
// anything in this one.
void BeginCovers(SDL_Renderer* renderer) {
  const std::lock_guard<std::mutex> lock(sharedGuard);
  Covers& covers = FrameCovers()[renderer];
  covers.planning = true;
  covers.planned = 0;
  covers.opaque.clear();
}

void EndCovers(SDL_Renderer* renderer) {
  const std::lock_guard<std::mutex> lock(sharedGuard);
  // With the entry gone PlanCover returns -1, and a later renderer at the same address inherits no
  // covers.
  FrameCovers().erase(renderer);
}

int PlanCover(SDL_Renderer* renderer, const ShownImage& image, const SDL_Rect& part, int x, int y) {
  const std::lock_guard<std::mutex> lock(sharedGuard);
  const auto found = FrameCovers().find(renderer);
  if (found == FrameCovers().end() || !found->second.planning) return -1;
  Covers& covers = found->second;
  // Copies that hide nothing take a number too, since Draw compares its own number with those of
  // the covers.
  const int order = covers.planned++;
  // An opaque copy replaces what is under it whoever draws it, SDL or ShownImage.
  const int top = std::max(part.y, image.opaqueTop());
  const int bottom = std::min(part.y + part.h, image.opaqueTop() + image.opaqueRows());
  const int left = std::max(part.x, 0);
  const int right = std::min(part.x + part.w, image.width());
  // Only rows opaque from side to side count, cut to the part and moved to where it lands. With
  // opaque rows 10 to 30, a part of 100 x 40 from (0, 20) drawn at (5, 50) covers 100 x 10 pixels
  // at (5, 50): of the part's rows, 20 to 30 are opaque. The area stays in viewport pixels;
  // DrawDirectly adds the viewport's origin.
  if (image.blending() == ShownImage::Blending::plain && bottom > top && right > left) {
    covers.opaque.push_back({order, SDL_Rect{x + left - part.x, y + top - part.y, right - left, bottom - top}});
  }
  return order;
}

void ShareDrawnIntoSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  const std::lock_guard<std::mutex> lock(sharedGuard);
  if (surface != nullptr) {
    SharedSurfaces()[renderer] = surface;
  } else {
    SharedSurfaces().erase(renderer);
  }
}

Tint TintOf(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  // The casts come before the shifts because a byte would be promoted to int, which a shift by 24
  // can overflow. TintOf(255, 196, 46, 255) gives 0xFFC42EFF.
  return static_cast<Tint>(r) << 24 | static_cast<Tint>(g) << 16 | static_cast<Tint>(b) << 8 | a;
}

std::uint32_t DrawnIntoFormat(SDL_Renderer* renderer) {
  std::uint32_t format = SDL_PIXELFORMAT_RGBA32;
  if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  } else if (SDL_Surface* surface = SharedSurface(renderer)) {
    format = surface->format->format;
  } else if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
    format = SDL_GetWindowPixelFormat(window);
  }
  // An X format keeps its colours in the same places as its partner with alpha. The partner is
  // returned because an image converted to the X format would lose the alpha that blending needs.
  // Other formats, such as 16-bit ones, get RGBA32, and DrawDirectly then refuses a surface
  // without four bytes per pixel.
  switch (format) {
    case SDL_PIXELFORMAT_XRGB8888:
    case SDL_PIXELFORMAT_ARGB8888:
      return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_XBGR8888:
    case SDL_PIXELFORMAT_ABGR8888:
      return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
    case SDL_PIXELFORMAT_RGBA8888:
      return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
    case SDL_PIXELFORMAT_BGRA8888:
      return SDL_PIXELFORMAT_BGRA8888;
    default:
      return SDL_PIXELFORMAT_RGBA32;
  }
}

// Blends the same table twice, once with SDL's own blit and once with Make and
// BlendPremultipliedRow, and compares the results pixel for pixel. The lock is held for the whole
// check, so a second thread waits for the answer instead of repeating the work; Make does not come
// back here, so it cannot deadlock.
bool ShownImage::ModulatedBlendMatchesSdl(std::uint32_t format) {
  static std::mutex guard;
  static std::map<std::uint32_t, bool> checked;
  const std::lock_guard<std::mutex> lock(guard);
  if (const auto found = checked.find(format); found != checked.end()) return found->second;
  bool same = true;
  // Every alpha against a spread of colours, under a few modulations, over clear, white and anything.
  constexpr int kW = 256;
  constexpr int kH = 8;
  std::vector<Color32> source(kW * kH);
  std::vector<std::uint32_t> under(kW * kH);
  // A fixed seed gives the same table on each run; the shift drops the low bits, which repeat
  // quickly in a generator of this kind.
  std::uint32_t seed = 777;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::uint32_t v = next();
    // Alpha is the column number, so each of the eight rows runs through all 256 alphas.
    source[i] = Color32{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                        static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(i % kW)};
    // Row 0 lies over clear pixels, row 1 over white and the other six over mixed ones. `next`
    // yields 24 bits, so a second call fills the top byte.
    under[i] = i < kW ? 0u : i < 2 * kW ? 0xFFFFFFFFu : next() | (next() << 24);
  }
  std::vector<std::uint32_t> texture(source.size());
  SDL_ConvertPixels(kW, kH, SDL_PIXELFORMAT_RGBA32, source.data(), kW * 4, SDL_PIXELFORMAT_ARGB8888,
                    texture.data(), kW * 4);
  for (const Tint tint : {TintOf(255, 255, 255, 158), TintOf(219, 219, 219, 158), TintOf(255, 196, 46, 255),
                          TintOf(63, 127, 191, 222), TintOf(0, 255, 1, 1)}) {
    // Both sides start from a fresh copy of `under`, as each tint's blend overwrites its
    // destination.
    std::vector<std::uint32_t> theirs = under;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(texture.data(), kW, kH, 32, kW * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), kW, kH, 32, kW * 4, format);
    bool blitted = from != nullptr && to != nullptr && SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND) == 0 &&
                   SDL_SetSurfaceColorMod(from, static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                                          static_cast<Uint8>(tint >> 8)) == 0 &&
                   SDL_SetSurfaceAlphaMod(from, static_cast<Uint8>(tint)) == 0 &&
                   SDL_BlitSurface(from, nullptr, to, nullptr) == 0;
    if (from != nullptr) SDL_FreeSurface(from);
    if (to != nullptr) SDL_FreeSurface(to);
    const auto image = ShownImage::Make(source, kW, kH, tint, format, ShownImage::Blending::modulated);
    // A failure counts as a mismatch and is remembered like one: modulated images are then not
    // drawn directly for this format.
    if (!blitted || !image) {
      same = false;
      break;
    }
    std::vector<std::uint32_t> ours = under;
    for (std::size_t y = 0; y < kH; ++y) {
      BlendPremultipliedRow(image->pixels_.data() + y * kW, ours.data() + y * kW, kW);
    }
    if (ours != theirs) {
      same = false;
      break;
    }
  }
  checked[format] = same;
  return same;
}

std::unique_ptr<ShownImage> ShownImage::Make(std::vector<Color32> pixels, int width, int height, Tint tint,
                                             std::uint32_t format, Blending blending) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return nullptr;
  }
  // The tint goes first, because the steps below work with the alpha it leaves. A channel of 200
  // under a tint of 127 becomes 25400 / 255, cut to 99. A tint alpha of 158 turns an opaque
  // pixel's alpha into 158, so such an image has no opaque runs at all.
  if (tint != kNoTint) {
    // As SDL modulates a copy: each channel times the tint's, divided by 255 and cut to a whole number.
    const unsigned r = tint >> 24, g = (tint >> 16) & 0xFF, b = (tint >> 8) & 0xFF, a = tint & 0xFF;
    for (Color32& c : pixels) {
      c.r = static_cast<std::uint8_t>(c.r * r / 255);
      c.g = static_cast<std::uint8_t>(c.g * g / 255);
      c.b = static_cast<std::uint8_t>(c.b * b / 255);
      c.a = static_cast<std::uint8_t>(c.a * a / 255);
    }
  }
  // Uses the tinted alpha: a red of 200 at alpha 128 becomes 25600 / 255, cut to 100. The alpha
  // itself stays, as the row blend still needs it for what lies under.
  if (blending == Blending::modulated) {
    // As SDL's modulated blend takes a source pixel: colours times alpha over 255 unless opaque.
    for (Color32& c : pixels) {
      if (c.a == 255) continue;
      c.r = static_cast<std::uint8_t>(c.r * c.a / 255);
      c.g = static_cast<std::uint8_t>(c.g * c.a / 255);
      c.b = static_cast<std::uint8_t>(c.b * c.a / 255);
    }
  }
  // Converted into a second buffer, so the scans below can read alpha from `pixels` without
  // knowing the target format's layout.
  std::vector<std::uint32_t> converted(pixels.size());
  if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4, format, converted.data(),
                        width * 4) != 0) {
    return nullptr;
  }
  std::unique_ptr<ShownImage> image(new ShownImage());
  image->pixels_ = std::move(converted);
  image->width_ = width;
  image->height_ = height;
  image->format_ = format;
  image->blending_ = blending;
  image->opaque_ = std::all_of(pixels.begin(), pixels.end(), [](Color32 c) { return c.a == 255; });
  image->opaqueRuns_.resize(static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    const Color32* line = pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    // Starts as {0, 0}, which stays for a row with no opaque pixel. With three opaque pixels, a
    // clear one and five opaque ones it ends as {4, 9}; of two equally long runs the first is
    // kept.
    std::pair<int, int>& longest = image->opaqueRuns_[static_cast<std::size_t>(row)];
    for (int x = 0; x < width;) {
      if (line[x].a != 255) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && line[end].a == 255) ++end;
      if (end - x > longest.second - longest.first) longest = {x, end};
      x = end;
    }
  }
  // The longest run of rows opaque from side to side.
  const auto w = static_cast<std::size_t>(width);
  // One turn past the last row closes a run that reaches the bottom. With four rows of which 1 to
  // 3 are opaque, row 0 moves runStart to 1 and the turn at row 4 records top 1 and 3 rows.
  for (int row = 0, runStart = 0; row <= height; ++row) {
    const bool full = row < height && std::all_of(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * w),
                                                   pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row + 1) * w),
                                                   [](Color32 c) { return c.a == 255; });
    if (full) continue;
    if (row - runStart > image->opaqueRows_) {
      image->opaqueTop_ = runStart;
      image->opaqueRows_ = row - runStart;
    }
    runStart = row + 1;
  }
  return image;
}

// SDL frees a renderer's textures along with it, so an image that has drawn through a texture must
// be destroyed before that renderer.
ShownImage::~ShownImage() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

void ShownImage::Draw(SDL_Renderer* renderer, const SDL_Rect& part, int x, int y, int order) {
  // A modulated image ends here whether or not it was drawn, and Draw does not say which; a caller
  // that must copy the texture itself needs DrawDirectly's result.
  if (DrawDirectly(renderer, part, x, y, order) || blending_ == Blending::modulated) return;
  // A texture works with the renderer that made it and no other. One is kept, so drawing by turns
  // with two renderers makes it anew at each change, and the former renderer must still exist
  // here.
  if (texture_ != nullptr && textureRenderer_ != renderer) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (texture_ == nullptr) {
    texture_ = SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_STATIC, width_, height_);
    // Nothing is drawn this time; with texture_ still null the next call tries again.
    if (texture_ == nullptr) return;
    textureRenderer_ = renderer;
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width_ * 4);
    // Blending an opaque pixel gives the pixel itself: an opaque copy is only copied.
    SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect to{x, y, part.w, part.h};
  SDL_RenderCopy(renderer, texture_, &part, &to);
}

// True means that nothing is left to do, which includes a copy that is clipped away entirely;
// false is returned before any pixel is written, so the caller can still draw the whole copy
// another way.
bool ShownImage::DrawDirectly(SDL_Renderer* renderer, const SDL_Rect& part, int x, int y, int order) const {
  // What SDL queued so far lands first.
  SDL_RenderFlush(renderer);
  SDL_Surface* surface = DrawnIntoSurface(renderer);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
  const std::uint32_t into = surface->format->format;
  // An opaque copy is a plain copy in SDL only between one format; a blended one needs its arithmetic.
  if (blending_ == Blending::modulated) {
    // The modulated check covers an image and a surface of one format, so differing formats are
    // refused before it runs.
    if (into != format_ || !ModulatedBlendMatchesSdl(into)) return false;
  } else if (opaque_ ? into != format_ : !SdlBlendsAsBlendRow(format_, into)) {
    return false;
  }
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_Rect clip = viewport;
  if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
    SDL_Rect inside;
    SDL_RenderGetClipRect(renderer, &inside);
    // SDL gives the clip rectangle relative to the viewport, while the rows below are addressed in
    // surface pixels.
    inside.x += viewport.x;
    inside.y += viewport.y;
    if (SDL_IntersectRect(&viewport, &inside, &clip) != SDL_TRUE) return true;
  }
  const SDL_Rect bounds{0, 0, surface->w, surface->h};
  // Keeps the writes inside the surface's memory when the viewport reaches beyond it.
  if (SDL_IntersectRect(&bounds, &clip, &clip) != SDL_TRUE) return true;
  // As SDL cuts a copy: the part to the image, then the destination to the clip, moving the part along.
  int sx = part.x, sy = part.y, w = part.w, h = part.h;
  int dx = viewport.x + x, dy = viewport.y + y;
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  w = std::min(w, width_ - sx);
  h = std::min(h, height_ - sy);
  if (const int cut = clip.x - dx; cut > 0) {
    w -= cut;
    dx += cut;
    sx += cut;
  }
  if (const int cut = clip.y - dy; cut > 0) {
    h -= cut;
    dy += cut;
    sy += cut;
  }
  w = std::min(w, clip.x + clip.w - dx);
  h = std::min(h, clip.y + clip.h - dy);
  if (w <= 0 || h <= 0) return true;
  // The covers planned after this copy, in the surface's pixels.
  std::vector<SDL_Rect> later;
  // The areas are copied out so the mutex is not held while pixels are written. The viewport's
  // origin is added here, which is right as long as planning and drawing use the same viewport.
  if (order >= 0) {
    const std::lock_guard<std::mutex> lock(sharedGuard);
    if (const auto found = FrameCovers().find(renderer); found != FrameCovers().end()) {
      for (const Cover& c : found->second.opaque) {
        // Strictly greater, or an opaque copy would be hidden by its own cover.
        if (c.order > order) later.push_back({c.area.x + viewport.x, c.area.y + viewport.y, c.area.w, c.area.h});
      }
    }
  }
  const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  if (SDL_MUSTLOCK(surface) && !locked) return false;
  auto* base = static_cast<std::uint8_t*>(surface->pixels);
  for (int row = 0; row < h; ++row) {
    const std::uint32_t* from = pixels_.data() + static_cast<std::size_t>(sy + row) * static_cast<std::size_t>(width_) + sx;
    // The pitch counts bytes and may be more than four times the width, so the row is found in
    // bytes before the cast; the image's own rows are packed without gaps.
    auto* to = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(dy + row) * surface->pitch) + dx;
    UncoveredSpans(later, dy + row, dx, dx + w, [&](int start, int end) {
      const int n = end - start;
      // Spans come in surface pixels, so the distance from dx is the offset in both the image's
      // row and the surface's.
      const std::uint32_t* s = from + (start - dx);
      std::uint32_t* d = to + (start - dx);
      // The check above let an opaque image through only when the formats are equal, so its bytes
      // can be copied as they are.
      if (opaque_) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * 4);
        return;
      }
      const auto blend = [this](const std::uint32_t* a, std::uint32_t* b, int count) {
        // The parts beside the opaque run are often empty, for example when the run fills the
        // span.
        if (count <= 0) return;
        if (blending_ == Blending::modulated) {
          BlendPremultipliedRow(a, b, count);
        } else {
          BlendRow(a, b, count);
        }
      };
      // The row's opaque run, in this span's pixels from its start; blending it would copy it.
      const std::pair<int, int>& run = opaqueRuns_[static_cast<std::size_t>(sy + row)];
      // With a run of [10, 50), sx 5 and a span of 40 pixels starting 20 past dx, the span begins
      // at image column 25: first is -15, raised to 0, and last is 25, so 25 pixels are copied and
      // 15 blended. A run outside the span, or the empty {0, 0}, clamps to no length and the whole
      // span is blended.
      const int first = std::clamp(run.first - sx - (start - dx), 0, n);
      const int last = std::clamp(run.second - sx - (start - dx), first, n);
      blend(s, d, first);
      std::memcpy(d + first, s + first, static_cast<std::size_t>(last - first) * 4);
      blend(s + last, d + last, n - last);
    });
  }
  if (locked) SDL_UnlockSurface(surface);
  return true;
}

}  // namespace platform
