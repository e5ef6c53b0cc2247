/*
 * Paints shapes into a float RGBA canvas and turns the result into 8-bit sprite images. The
 * smoothed shapes each supply a signed distance to Paint, which turns it into coverage for Blend;
 * FillRect calls Blend directly with full coverage. Colours stay in floats until At or ToImage
 * converts them, so overlapping shapes do not add up rounding errors. Sprites can also be made
 * with a paint function in place of pixels, and a shared, locked list lets a worker paint some of
 * those early.
 */
#include "platform/engine/SpriteCanvas.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <mutex>
#include <utility>

namespace platform {

namespace {

// Signed distance from p to a rounded rectangle: negative inside.
float RoundedRectDistance(Vec2 p, Rect rect, float radius) {
  // The rectangle is shrunk by the radius, the distance is taken to that inner box, and the radius
  // is subtracted again, which rounds the corners. For a 10 x 6 rectangle with radius 2 the inner
  // half size is 3 x 1: the middle of the right edge gives qx = 2, qy = -1 and distance 2 - 2 = 0,
  // and the centre gives -1 - 2 = -3.
  const Vec2 c = rect.center();
  const float hx = rect.width * 0.5f - radius;
  const float hy = rect.height * 0.5f - radius;
  const float qx = std::abs(p.x - c.x) - hx;
  const float qy = std::abs(p.y - c.y) - hy;
  const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float BarDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 ab = b - a;
  const Vec2 ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // t is the nearest point's place along the bar, held to 0..1 so that the ends come out round.
  // When a equals b the division is skipped and the bar becomes a circle.
  const float t = len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(ap - ab * t) - radius;
}

// The PaintWhenNeeded sprites, for PaintWaitingSprites.
struct WaitingSprites {
  // Guards the list, since sprites may be added while a worker walks it.
  std::mutex mutex;
  std::vector<std::weak_ptr<const Sprite>> sprites;
};

WaitingSprites& Waiting() {
  static WaitingSprites waiting;
  return waiting;
}

Sprite::PixelSource Painter(int width, int height, std::function<void(SpriteCanvas&)> paint) {
  // The sizes and the paint function are captured by value, because the source runs long after
  // this call has returned.
  return [width, height, paint = std::move(paint)] {
    SpriteCanvas canvas(width, height);
    paint(canvas);
    return canvas.ToImage();
  };
}

}  // namespace

// The clamped width_ and height_ are declared before pixels_ and so are ready to size it; a
// negative size gives an empty canvas.
SpriteCanvas::SpriteCanvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear()) {}

void SpriteCanvas::Blend(int x, int y, Color32 colour, float coverage) {
  if (coverage <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const Color src = colour;
  const float a = src.a * std::min(coverage, 1.0f);
  const float outA = a + dst.a * (1.0f - a);
  // Both the paint and the pixel are fully clear here, and mix would divide by zero.
  if (outA <= 0.0f) {
    dst = Color::clear();
    return;
  }
  // Stored colours are not multiplied by alpha, so the weighted sum is divided by the new alpha.
  // Opaque red at coverage 0.5 over a clear pixel gives alpha 0.5 and red (1 * 0.5 + 0) / 0.5 = 1:
  // the rim fades without darkening.
  auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
  dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}

template <class Distance>
void SpriteCanvas::Paint(Rect area, Color32 colour, Distance distance) {
  // The box is widened by a pixel on each side to take in the smoothed rim, then clipped to the
  // canvas.
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(area.x + area.width)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(area.y + area.height)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // Distance is measured from the pixel's centre: on the edge coverage is 0.5, half a pixel
      // inside it is 1, and half a pixel outside it is 0. Blend caps larger values and drops
      // negative ones.
      Blend(x, y, colour, 0.5f - distance(p));
    }
}

void SpriteCanvas::FillCircle(Vec2 centre, float radius, Color32 colour) {
  Paint({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, colour,
        [&](Vec2 p) { return Length(p - centre) - radius; });
}

void SpriteCanvas::FillRoundedRect(Rect rect, float cornerRadius, Color32 colour) {
  // A radius above half the shorter side would make the inner box negative, so the largest one
  // gives fully round ends.
  const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  Paint(rect, colour, [&](Vec2 p) { return RoundedRectDistance(p, rect, r); });
}

void SpriteCanvas::FillBar(Vec2 a, Vec2 b, float thickness, Color32 colour) {
  const float r = thickness * 0.5f;
  const Rect area = Rect::FromMinMax({std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
                                     {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r});
  Paint(area, colour, [&](Vec2 p) { return BarDistance(p, a, b, r); });
}

void SpriteCanvas::StrokeRoundedRect(Rect rect, float cornerRadius, float thickness, Color32 colour) {
  const float r = std::clamp(cornerRadius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
  Paint(rect, colour, [&](Vec2 p) {
    const float d = RoundedRectDistance(p, rect, r);
    // Joins the outer edge with an inner edge `thickness` further in. With thickness 3, a point at
    // d = -1 gives max(-1, -2) = -1, inside the ring; one at d = -4 gives max(-4, 1) = 1, in the
    // hole.
    return std::max(d, -d - thickness);
  });
}

void SpriteCanvas::FillRect(Rect rect, Color32 colour) {
  // The edges are rounded, not the size: x = 1.4 with width 2.2 ends at 3.6, so pixels 1 to 3 are
  // filled.
  const int x0 = std::max(0, static_cast<int>(std::lround(rect.x)));
  const int y0 = std::max(0, static_cast<int>(std::lround(rect.y)));
  const int x1 = std::min(width_, static_cast<int>(std::lround(rect.x + rect.width)));
  const int y1 = std::min(height_, static_cast<int>(std::lround(rect.y + rect.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Blend(x, y, colour, 1.0f);
}

Color32 SpriteCanvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]
      .ToColor32();
}

std::vector<Color32> SpriteCanvas::ToImage() const {
  const std::size_t w = static_cast<std::size_t>(width_);
  const std::size_t h = static_cast<std::size_t>(height_);
  std::vector<Color32> canvas(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) canvas[i] = pixels_[i].ToColor32();
  // Image order: the top row first. A clear pixel takes the alpha-weighted mean colour of its nine
  // neighbours (itself included), summed in the same order for every pixel so the result never depends
  // on where the pixel lies; neighbours outside the canvas weigh nothing.
  std::vector<Color32> image(canvas.size());
  for (std::size_t y = 0; y < h; ++y) {
    // The canvas has its bottom row first, so row 0 is written to image row h - 1.
    Color32* out = image.data() + (h - 1 - y) * w;
    const Color32* row = canvas.data() + y * w;
    const Color32* below = y > 0 ? row - w : nullptr;
    const Color32* above = y + 1 < h ? row + w : nullptr;
    for (std::size_t x = 0; x < w; ++x) {
      const Color32 own = row[x];
      out[x] = own;
      // The test is on the 8-bit alpha, so a very faint pixel that converts to alpha 0 also gets
      // its colour from its neighbours.
      if (own.a != 0) continue;
      const std::size_t from = x > 0 ? x - 1 : 0;
      const std::size_t to = std::min(x + 1, w - 1);
      float r = 0, g = 0, b = 0, weight = 0;
      for (const Color32* line : {below, row, above}) {
        if (line == nullptr) continue;
        for (std::size_t n = from; n <= to; ++n) {
          const Color32 c = line[n];
          if (c.a == 0) continue;
          const float cw = static_cast<float>(c.a);
          r += cw * static_cast<float>(c.r);
          g += cw * static_cast<float>(c.g);
          b += cw * static_cast<float>(c.b);
          weight += cw;
        }
      }
      if (weight <= 0) continue;
      // Neighbours with red 200 at alpha 255 and red 100 at alpha 85 give (51000 + 8500) / 340 =
      // 175.
      auto channel = [&](float sum) { return static_cast<std::uint8_t>(std::lround(sum / weight)); };
      out[x] = {channel(r), channel(g), channel(b), 0};
    }
  }
  return image;
}

SpritePtr SpriteCanvas::ToSprite(std::string name, float pixelsPerUnit, Vec2 pivot) const {
  return std::make_shared<const Sprite>(std::move(name), width_, height_, ToImage(), pixelsPerUnit, pivot);
}

SpritePtr PaintOnFirstUse(std::string name, int width, int height, float pixelsPerUnit,
                          std::function<void(SpriteCanvas&)> paint) {
  return std::make_shared<const Sprite>(std::move(name), width, height, Painter(width, height, std::move(paint)),
                                        pixelsPerUnit);
}

SpritePtr PaintWhenNeeded(std::string name, int width, int height, float pixelsPerUnit, Vec2 pivot,
                          std::function<void(SpriteCanvas&)> paint) {
  auto sprite = std::make_shared<const Sprite>(std::move(name), width, height, Painter(width, height, std::move(paint)),
                                               pixelsPerUnit, pivot);
  const std::lock_guard lock(Waiting().mutex);
  // The list holds weak pointers, so waiting here does not keep an unused sprite alive.
  Waiting().sprites.push_back(sprite);
  return sprite;
}

void PaintWaitingSprites(const std::stop_token& stop) {
  for (std::size_t i = 0; !stop.stop_requested(); ++i) {
    SpritePtr sprite;
    {
      // The lock covers only the fetch of one entry, not the painting, so other threads can add
      // sprites meanwhile and this loop still reaches them. Entries are never erased, which keeps
      // the index valid; an expired one gives null and is passed over.
      const std::lock_guard lock(Waiting().mutex);
      if (i >= Waiting().sprites.size()) break;
      sprite = Waiting().sprites[i].lock();
    }
    if (sprite != nullptr) sprite->pixels();
  }
  // The canvases (16 bytes a pixel) were freed into this thread's heap, which keeps them otherwise.
  malloc_trim(0);
}

}  // namespace platform
