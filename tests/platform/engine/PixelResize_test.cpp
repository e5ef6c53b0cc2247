#include "platform/engine/PixelResize.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace platform {
namespace {

constexpr Color32 kClear{0, 0, 0, 0};

std::vector<Color32> Image(int w, int h, Color32 fill = kClear) {
  return std::vector<Color32>(static_cast<std::size_t>(w * h), fill);
}

// A vertical stroke three pixels wide in a 128 x 128 glyph-sized image, drawn at 26 x 26 (an icon in a
// 300-pixel-wide window). Point sampling would miss the stroke at some places; every place must keep it
// whole and keep its weight.
TEST(PixelResizeTest, AThinStrokeShrunkFiveTimesStaysWholeWhereverItLies) {
  constexpr int kFrom = 128;
  constexpr int kTo = 26;
  for (int left = 40; left < 50; ++left) {
    std::vector<Color32> glyph = Image(kFrom, kFrom);
    for (int y = 10; y < 118; ++y)
      for (int x = left; x < left + 3; ++x) glyph[static_cast<std::size_t>(y * kFrom + x)] = {255, 255, 255, 255};
    const std::vector<Color32> small = ResizePixels(glyph, kFrom, kFrom, kTo, kTo);
    ASSERT_EQ(small.size(), static_cast<std::size_t>(kTo * kTo));
    double inked = 0;
    for (int y = 0; y < kTo; ++y) {
      int rowAlpha = 0;
      for (int x = 0; x < kTo; ++x) rowAlpha += small[static_cast<std::size_t>(y * kTo + x)].a;
      inked += rowAlpha;
      // The rows fully inside the stroke's length carry its whole width: 3 of the 4.92 pixels each covers.
      if (y >= 3 && y <= 22) {
        EXPECT_NEAR(rowAlpha, 255.0 * 3 * kTo / kFrom, 3.0) << "stroke at " << left << ", row " << y;
      }
    }
    EXPECT_NEAR(inked, 255.0 * 3 * 108 * kTo * kTo / (kFrom * kFrom), 30.0) << "stroke at " << left;
  }
}

TEST(PixelResizeTest, EdgesOfAShapeOnClearPixelsKeepTheShapesColour) {
  // An opaque red square, 10 pixels a side, at an odd place in 40 x 40 clear (black) pixels, shrunk to 7 x 7.
  std::vector<Color32> image = Image(40, 40);
  for (int y = 13; y < 23; ++y)
    for (int x = 11; x < 21; ++x) image[static_cast<std::size_t>(y * 40 + x)] = {200, 30, 30, 255};
  const std::vector<Color32> small = ResizePixels(image, 40, 40, 7, 7);
  bool partial = false;
  for (const Color32& c : small) {
    if (c.a == 0) continue;
    partial |= c.a < 255;
    EXPECT_EQ(c, (Color32{200, 30, 30, c.a})) << "no dark fringe";
  }
  EXPECT_TRUE(partial) << "the square's edges fall inside target pixels";
  // A clear pixel beside the square carries its colour, for a later smooth scaling.
  int besideCount = 0;
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      const Color32 c = small[static_cast<std::size_t>(y * 7 + x)];
      bool beside = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          beside |= nx >= 0 && ny >= 0 && nx < 7 && ny < 7 && small[static_cast<std::size_t>(ny * 7 + nx)].a > 0;
        }
      if (c.a > 0 || !beside) continue;
      ++besideCount;
      EXPECT_EQ(c, (Color32{200, 30, 30, 0})) << x << "," << y;
    }
  }
  EXPECT_GT(besideCount, 0);
}

TEST(PixelResizeTest, GrowingInterpolatesBetweenNeighbours) {
  // Two pixels, black and white, drawn four wide: the outer quarters keep their colour, the inner ones mix.
  const std::vector<Color32> two{{0, 0, 0, 255}, {255, 255, 255, 255}};
  const std::vector<Color32> four = ResizePixels(two, 2, 1, 4, 1);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[0], (Color32{0, 0, 0, 255}));
  EXPECT_EQ(four[1].r, 64);
  EXPECT_EQ(four[2].r, 191);
  EXPECT_EQ(four[3], (Color32{255, 255, 255, 255}));
  // One axis may grow while the other shrinks.
  const std::vector<Color32> column = ResizePixels(Image(1, 4, {10, 20, 30, 255}), 1, 4, 3, 2);
  EXPECT_EQ(column, Image(3, 2, {10, 20, 30, 255}));
}

TEST(PixelResizeTest, TheSameSizeIsACopyAndBadSizesGiveNothing) {
  std::vector<Color32> image = Image(3, 2, {1, 2, 3, 4});
  image[4] = {9, 9, 9, 9};
  EXPECT_EQ(ResizePixels(image, 3, 2, 3, 2), image);
  EXPECT_TRUE(ResizePixels(image, 3, 2, 0, 2).empty());
  EXPECT_TRUE(ResizePixels(image, 2, 2, 1, 1).empty()) << "fewer pixels than the size says";
  EXPECT_TRUE(ResizePixels({}, 0, 0, 4, 4).empty());
}

}  // namespace
}  // namespace platform
