/*
 * Holds the project's own pixel blending to SDL's results, byte for byte, with SDL as the
 * reference. The first test blends whole rows from plain arrays. The others draw the same copies
 * on two software renderers whose surfaces start with equal noise, then compare the surfaces, so
 * each draw or viewport given to one renderer must also be given to the other, in the same order.
 */
#include "platform/sdl/SdlShownCopy.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/sdl/SdlBlendRows.h"

namespace platform {
namespace {

// Advances the caller's seed by one linear congruential step, wrapping at 32 bits, and returns it
// rotated right by 8. Equal seeds give equal sequences, which the comparisons below depend on.
std::uint32_t Next(std::uint32_t& seed) {
  seed = seed * 1664525u + 1013904223u;
  return seed >> 8 | seed << 24;
}

// Every alpha against every source byte, over a spread of destinations, blended by SDL and by BlendRow;
// 259 a row so both the four-at-a-time part and the rest are used.
TEST(BlendRowTest, GivesSdlsBytesForEveryAlphaAndColour) {
  struct Case {
    const char* name;
    std::uint32_t source;
    std::uint32_t destination;
  };
  for (const Case& c : {Case{"RGBA over RGBA", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32},
                        Case{"ARGB over ARGB", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
                        Case{"ARGB over XRGB", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SdlBlendsAsBlendRow(c.source, c.destination));
    constexpr int kW = 259;
    // Eight rows for each source byte: the first over zeros, the second over all ones, six over
    // noise. Row 1601 has byte 200 (1601 / 8) and remainder 1, so its column 128 blends alpha 128
    // over 0xFFFFFFFF. Columns 256 to 258 repeat alphas 0 to 2.
    constexpr int kH = 256 * 8;
    std::vector<std::uint32_t> source(kW * kH), under(kW * kH);
    std::uint32_t seed = 99;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const auto byte = static_cast<std::uint32_t>(y / 8);
        const std::uint32_t alpha = static_cast<std::uint32_t>(x) % 256;
        source[static_cast<std::size_t>(y * kW + x)] = alpha << 24 | byte << 16 | (Next(seed) & 0xFFFF);
        under[static_cast<std::size_t>(y * kW + x)] = y % 8 == 0 ? 0u : y % 8 == 1 ? 0xFFFFFFFFu : Next(seed);
      }
    }
    std::vector<std::uint32_t> ours = under, theirs = under;
    for (int y = 0; y < kH; ++y) {
      BlendRow(&source[static_cast<std::size_t>(y * kW)], &ours[static_cast<std::size_t>(y * kW)], kW);
    }
    // These surfaces use the vectors' memory without copying it, so SDL blends straight into
    // `theirs`, and freeing the surfaces leaves the pixels to compare.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kW, kH, 32, kW * 4, c.source);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), kW, kH, 32, kW * 4, c.destination);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    ASSERT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    // Counted first and checked once, so a mismatch gives one number instead of a message per
    // pixel.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != theirs[i] ? 1u : 0u;
    EXPECT_EQ(differing, 0u);
  }
}

// Two software renderers side by side: one draws into a surface it shares (copies go straight into
// it), the other does not (copies go through SDL); both must end with the same bytes.
class ShownImagePixelsTest : public ::testing::Test {
 protected:
  static constexpr int kW = 120;
  static constexpr int kH = 90;

  ShownImagePixelsTest() {
    for (auto& s : surfaces) {
      s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
      // The seed restarts for each surface, so both begin with the same bytes.
      std::uint32_t seed = 5;
      auto* p = static_cast<std::uint32_t*>(s->pixels);
      for (int i = 0; i < kW * kH; ++i) p[i] = Next(seed);
    }
    direct = SDL_CreateSoftwareRenderer(surfaces[0]);
    throughSdl = SDL_CreateSoftwareRenderer(surfaces[1]);
    ShareDrawnIntoSurface(direct, surfaces[0]);
  }
  ~ShownImagePixelsTest() override {
    // The images go while both renderers still exist; as a member, the vector would otherwise
    // outlive this body. The surfaces go last because the renderers draw into them.
    images.clear();
    ShareDrawnIntoSurface(direct, nullptr);
    SDL_DestroyRenderer(direct);
    SDL_DestroyRenderer(throughSdl);
    for (auto* s : surfaces) SDL_FreeSurface(s);
  }

  // A w x h image: a clear border, opaque rows from side to side in its middle third, translucent
  // pixels elsewhere, all colours.
  static std::vector<Color32> Pixels(int w, int h, std::uint32_t seed) {
    std::vector<Color32> pixels(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t v = Next(seed);
        const bool middle = y >= h / 3 && y < 2 * h / 3;
        // With h = 30, rows 10 to 19 are the middle and stay opaque even in the first and last
        // column; rows 0 and 29 are clear all along.
        const bool border = y == 0 || y == h - 1 || ((x == 0 || x == w - 1) && !middle);
        const auto alpha = static_cast<std::uint8_t>(border ? 0 : middle ? 255 : v >> 24);
        pixels[static_cast<std::size_t>(y * w + x)] =
            Color32{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16), alpha};
      }
    }
    return pixels;
  }

  // The vector owns the image through a pointer, so a returned reference stays valid when later
  // calls make the vector grow. `opaque` overrides the clear border too.
  ShownImage& Image(int w, int h, std::uint32_t seed, Tint tint, bool opaque = false) {
    std::vector<Color32> pixels = Pixels(w, h, seed);
    if (opaque) {
      for (Color32& c : pixels) c.a = 255;
    }
    images.push_back(ShownImage::Make(std::move(pixels), w, h, tint, DrawnIntoFormat(direct)));
    return *images.back();
  }

  // SDL may hold draw commands back in a queue; without the flushes the surfaces could be compared
  // before everything is drawn.
  void ExpectSamePixels() {
    SDL_RenderFlush(direct);
    SDL_RenderFlush(throughSdl);
    EXPECT_EQ(std::memcmp(surfaces[0]->pixels, surfaces[1]->pixels, static_cast<std::size_t>(kW * kH * 4)), 0);
  }

  SDL_Surface* surfaces[2]{};
  SDL_Renderer* direct = nullptr;
  SDL_Renderer* throughSdl = nullptr;
  std::vector<std::unique_ptr<ShownImage>> images;
};

TEST_F(ShownImagePixelsTest, CopiesCutAtEveryEdgeAndViewportAsSdlCutsThem) {
  struct Place {
    SDL_Rect part;
    int x, y;
  };
  const SDL_Rect viewport{7, 5, 100, 70};
  for (SDL_Renderer* r : {direct, throughSdl}) SDL_RenderSetViewport(r, &viewport);
  ShownImage& translucent = Image(40, 30, 1, TintOf(200, 150, 255, 180));
  ShownImage& opaque = Image(33, 21, 2, kNoTint, true);
  // Positions count from the viewport's corner. At (-15, -9) the copy loses 15 columns and 9 rows;
  // at (85, 60) only 15 columns and 10 rows fit into 100 x 70; at x = 200 nothing is left.
  for (const Place& p : {Place{{0, 0, 40, 30}, 10, 10}, Place{{0, 0, 40, 30}, -15, -9}, Place{{0, 0, 40, 30}, 85, 60},
                         Place{{5, 3, 20, 20}, 50, 20}, Place{{0, 0, 25, 30}, 90, -20}, Place{{0, 0, 40, 30}, 200, 10}}) {
    for (SDL_Renderer* r : {direct, throughSdl}) translucent.Draw(r, p.part, p.x, p.y);
    // Swapping x and y gives the opaque image other cuts from the same table: (-15, -9) becomes
    // (-9, -15), which leaves 24 columns and 6 rows.
    for (SDL_Renderer* r : {direct, throughSdl}) opaque.Draw(r, SDL_Rect{0, 0, 33, 21}, p.y, p.x);
  }
  ExpectSamePixels();
}

TEST_F(ShownImagePixelsTest, ACopyLeavesOutOnlyWhatLaterOpaqueCopiesCover) {
  ShownImage& under = Image(100, 80, 3, kNoTint);
  ShownImage& cover = Image(60, 30, 4, kNoTint);
  ShownImage& between = Image(30, 30, 5, TintOf(255, 255, 255, 120));
  // Planned in drawing order, then drawn: `under` leaves out what `cover` hides, `between` is drawn
  // over the part of `under` left out and is then itself covered.
  BeginCovers(direct);
  const int underOrder = PlanCover(direct, under, SDL_Rect{0, 0, 100, 80}, 5, 4);
  const int betweenOrder = PlanCover(direct, between, SDL_Rect{0, 0, 30, 30}, 20, 20);
  const int coverOrder = PlanCover(direct, cover, SDL_Rect{0, 0, 60, 30}, 15, 15);
  under.Draw(direct, SDL_Rect{0, 0, 100, 80}, 5, 4, underOrder);
  between.Draw(direct, SDL_Rect{0, 0, 30, 30}, 20, 20, betweenOrder);
  cover.Draw(direct, SDL_Rect{0, 0, 60, 30}, 15, 15, coverOrder);
  EndCovers(direct);
  under.Draw(throughSdl, SDL_Rect{0, 0, 100, 80}, 5, 4);
  between.Draw(throughSdl, SDL_Rect{0, 0, 30, 30}, 20, 20);
  cover.Draw(throughSdl, SDL_Rect{0, 0, 60, 30}, 15, 15);
  ExpectSamePixels();
}

TEST_F(ShownImagePixelsTest, ATextBlendsAsSdlBlendsItsModulatedTexture) {
  std::vector<Color32> pixels = Pixels(50, 20, 6);
  std::vector<std::uint32_t> argb(pixels.size());
  SDL_ConvertPixels(50, 20, SDL_PIXELFORMAT_RGBA32, pixels.data(), 50 * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), 50 * 4);
  SDL_Texture* texture = SDL_CreateTexture(throughSdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 50, 20);
  ASSERT_NE(texture, nullptr);
  SDL_UpdateTexture(texture, nullptr, argb.data(), 50 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  struct Tinted {
    std::uint8_t r, g, b, a;
    int x, y;
  };
  // The cases include full alpha, the smallest alpha above zero, and copies that lose ten columns
  // at the right and at the left edge.
  for (const Tinted& t : {Tinted{219, 219, 219, 158, 3, 4}, Tinted{255, 196, 46, 255, 40, 30}, Tinted{255, 255, 255, 90, 80, 70},
                          Tinted{0, 10, 250, 1, -10, 60}}) {
    // The tint is given when the image is made, so each case needs a new image, while the one
    // texture just gets new modulation values.
    auto image = ShownImage::Make(pixels, 50, 20, TintOf(t.r, t.g, t.b, t.a), DrawnIntoFormat(direct),
                                  ShownImage::Blending::modulated);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->DrawDirectly(direct, SDL_Rect{0, 0, 50, 20}, t.x, t.y));
    SDL_SetTextureColorMod(texture, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(texture, t.a);
    const SDL_Rect to{t.x, t.y, 50, 20};
    SDL_RenderCopy(throughSdl, texture, nullptr, &to);
  }
  SDL_DestroyTexture(texture);
  ExpectSamePixels();
}

}  // namespace
}  // namespace platform
