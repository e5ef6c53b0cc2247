/*
 * Resamples in two passes over alpha-weighted floats. Taps works out, for each axis, which source
 * pixels feed each target pixel and by how much; the row pass writes an intermediate image of the
 * new width and old height, and the column pass reads that. The sums are then divided by their
 * alpha and rounded to bytes, and BleedIntoClear runs last on the finished image.
 */
#include "platform/engine/PixelResize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

// Colour times alpha, and alpha (0..255).
using Premultiplied = std::array<float, 4>;

struct Tap {
  int source;
  float weight;
};

// For each of `to` target positions along one axis, the source positions it reads and their weights
// (summing to 1).
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  // Source pixels per target pixel: above 1 the axis shrinks and averages, otherwise it
  // interpolates.
  const double scale = static_cast<double>(from) / static_cast<double>(to);
  for (int i = 0; i < to; ++i) {
    auto& list = taps[static_cast<std::size_t>(i)];
    if (scale > 1.0) {
      // The target pixel covers [lo, hi) of the source. Going from 5 to 2, scale is 2.5 and target
      // 0 covers [0, 2.5): pixels 0 and 1 weigh 1 / 2.5 = 0.4 each, and pixel 2, half covered,
      // weighs 0.2.
      const double lo = i * scale;
      const double hi = (i + 1) * scale;
      // The j < from test keeps the index inside the source should rounding push hi just past the
      // end.
      for (int j = static_cast<int>(std::floor(lo)); j < static_cast<int>(std::ceil(hi)) && j < from; ++j) {
        const double covered = std::min(hi, j + 1.0) - std::max(lo, static_cast<double>(j));
        if (covered > 0) list.push_back({j, static_cast<float>(covered / scale)});
      }
    } else {
      // Lines up pixel centres, not corners. Going from 2 to 4, target 1 lands at 1.5 * 0.5 - 0.5
      // = 0.25, so it takes 0.75 of pixel 0 and 0.25 of pixel 1. Target 0 lands at -0.25, where
      // both taps clamp to pixel 0 and still sum to 1.
      const double centre = (i + 0.5) * scale - 0.5;
      const int j = static_cast<int>(std::floor(centre));
      const auto t = static_cast<float>(centre - j);
      list.push_back({std::clamp(j, 0, from - 1), 1.0f - t});
      if (t > 0) list.push_back({std::clamp(j + 1, 0, from - 1), t});
    }
  }
  return taps;
}

// A clear pixel beside coloured ones takes their colour, still clear: a texture drawn with smooth scaling
// mixes each clear neighbour's colour into a shape's soft edge, and black there would draw a dark seam.
void BleedIntoClear(std::vector<Color32>& pixels, int width, int height) {
  const std::vector<Color32> before = pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color32& c = pixels[static_cast<std::size_t>(y * width + x)];
      if (c.a != 0) continue;
      float r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const Color32 n = before[static_cast<std::size_t>(ny * width + nx)];
          // Weighting by alpha means clear neighbours, and the pixel itself, add nothing. Only
          // clear pixels touching a visible one change, so the border is one pixel wide.
          r += static_cast<float>(n.r * n.a);
          g += static_cast<float>(n.g * n.a);
          b += static_cast<float>(n.b * n.a);
          weight += static_cast<float>(n.a);
        }
      }
      if (weight > 0) {
        c = Color32{static_cast<std::uint8_t>(r / weight + 0.5f), static_cast<std::uint8_t>(g / weight + 0.5f),
                    static_cast<std::uint8_t>(b / weight + 0.5f), 0};
      }
    }
  }
}

}  // namespace

std::vector<Color32> ResizePixels(const std::vector<Color32>& pixels, int width, int height, int newWidth,
                                  int newHeight) {
  // The sizes are tested for sign first, so the casts to size_t in the product cannot wrap a
  // negative value.
  if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  // An unchanged size returns a plain copy: clear pixels keep the colours they came with, as no
  // bleeding is done.
  if (width == newWidth && height == newHeight) return pixels;
  std::vector<Premultiplied> source(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const Color32 c = pixels[i];
    const auto a = static_cast<float>(c.a);
    source[i] = {c.r * a, c.g * a, c.b * a, a};
  }
  // Rows first, then columns.
  const auto across = Taps(width, newWidth);
  std::vector<Premultiplied> rows(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const Premultiplied* in = &source[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
    Premultiplied* out = &rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(newWidth)];
    for (int x = 0; x < newWidth; ++x) {
      Premultiplied sum{};
      for (const Tap& tap : across[static_cast<std::size_t>(x)]) {
        for (std::size_t k = 0; k < 4; ++k) sum[k] += in[tap.source][k] * tap.weight;
      }
      out[x] = sum;
    }
  }
  const auto down = Taps(height, newHeight);
  std::vector<Color32> result(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight));
  // Adding a half before truncating rounds to nearest; the clamp stops 255 plus a half, or float
  // error, from leaving the byte range.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); };
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      Premultiplied sum{};
      for (const Tap& tap : down[static_cast<std::size_t>(y)]) {
        const Premultiplied& p = rows[static_cast<std::size_t>(tap.source) * static_cast<std::size_t>(newWidth) +
                                      static_cast<std::size_t>(x)];
        for (std::size_t k = 0; k < 4; ++k) sum[k] += p[k] * tap.weight;
      }
      // The rounded alpha decides whether to divide, so sum[3] is at least about 0.5 when it is a
      // divisor. Halving an opaque red pixel with a clear one gives 32512.5 red over 127.5 alpha:
      // red stays 255 and alpha becomes 128.
      const std::uint8_t alpha = byte(sum[3]);
      result[static_cast<std::size_t>(y) * static_cast<std::size_t>(newWidth) + static_cast<std::size_t>(x)] =
          alpha == 0 ? Color32{0, 0, 0, 0}
                     : Color32{byte(sum[0] / sum[3]), byte(sum[1] / sum[3]), byte(sum[2] / sum[3]), alpha};
    }
  }
  // Must follow the column pass, which leaves every pixel of zero alpha black.
  BleedIntoClear(result, newWidth, newHeight);
  return result;
}

}  // namespace platform
