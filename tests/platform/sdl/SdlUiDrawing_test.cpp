#include "platform/sdl/SdlUiDrawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace platform {
namespace {

// Draws a canvas at half the reference size with the software renderer and reads the pixels back.
class UiTextPixelsTest : public ::testing::Test {
 protected:
  static constexpr int kW = Screen::kReferenceWidth / 2;
  static constexpr int kH = Screen::kReferenceHeight / 2;

  UiTextPixelsTest() {
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    GameObject& canvas = engine.activeScene().CreateObject("Canvas");
    canvas.transform().Stretch();
    canvas.AddComponent<Canvas>();
    root = &canvas;
  }
  ~UiTextPixelsTest() override {
    drawing.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  // A text centred on the canvas in a rectangle `width` reference pixels wide.
  Text& AddText(const std::string& value, float width, float fontSize) {
    GameObject& o = root->CreateChild("text");
    Transform& t = o.transform();
    t.anchorMin = t.anchorMax = Vec2{0.5f, 0.5f};
    t.offsetMin = Vec2{-width * 0.5f, -100};
    t.offsetMax = Vec2{width * 0.5f, 100};
    Text& text = o.AddComponent<Text>();
    text.text = value;
    text.fontSize = fontSize;
    text.bold = true;
    return text;
  }

  // The lit pixels' extent, in reference pixels from the canvas centre, y growing upward.
  struct Extent {
    int left, right, bottom, top;
  };
  Extent LitExtent() {
    if (!drawing) drawing = std::make_unique<SdlUiDrawing>(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawing->Draw(SDL_Rect{0, 0, kW, kH}, UiLayer::all);
    SDL_RenderPresent(renderer);
    int left = kW;
    int right = -1;
    int low = kH;
    int high = -1;
    for (int y = 0; y < kH; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < kW; ++x) {
        if (row[x * 4] > 60) {
          left = std::min(left, x);
          right = std::max(right, x);
          low = std::min(low, y);
          high = std::max(high, y);
        }
      }
    }
    return {(left - kW / 2) * 2, (right - kW / 2) * 2, (kH / 2 - high) * 2, (kH / 2 - low) * 2};
  }
  // The leftmost and rightmost columns with a lit pixel.
  std::pair<int, int> LitColumns() {
    const Extent e = LitExtent();
    return {e.left, e.right};
  }

  Engine engine;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  GameObject* root = nullptr;
  std::unique_ptr<SdlUiDrawing> drawing;
};

TEST_F(UiTextPixelsTest, ShrinkToFitKeepsALongLineInsideItsRectangle) {
  Text& text = AddText("100", 100, 60);
  const auto [wideLeft, wideRight] = LitColumns();
  ASSERT_TRUE(drawing->fontsReady());
  EXPECT_GT(wideRight - wideLeft, 110) << "the line at full size overflows the 100-wide rectangle";

  text.shrinkToFit = true;
  const auto [left, right] = LitColumns();
  EXPECT_GE(left, -50);
  EXPECT_LE(right, 50);
  EXPECT_GT(right - left, 80) << "shrunk no more than needed";

  text.text = "7";  // a line that fits keeps its size
  const auto [oneLeft, oneRight] = LitColumns();
  text.shrinkToFit = false;
  EXPECT_EQ(LitColumns(), std::make_pair(oneLeft, oneRight));
}

// A field of text shows the start of a long text (a level text has no blank to break at): the whole lines
// that fit, from its rectangle's top.
TEST_F(UiTextPixelsTest, ClipToRectShowsTheFirstWholeLinesOfALongBlock) {
  std::string level = "{\"r\":12,\"l\":[";
  for (int i = 0; i < 60; ++i) level += "{\"x\":" + std::to_string(i % 12) + ",\"y\":" + std::to_string(i / 12) + "},";
  Text& text = AddText(level, 400, 30);
  text.wrap = true;
  const Extent whole = LitExtent();
  ASSERT_TRUE(drawing->fontsReady());
  EXPECT_LT(whole.bottom, -110) << "the wrapped block is taller than its 200-high rectangle";
  EXPECT_GT(whole.top, 110);
  EXPECT_GE(whole.left, -200) << "a word wider than the line is broken where it overflows";
  EXPECT_LE(whole.right, 200);

  text.clipToRect = true;
  const Extent clipped = LitExtent();
  EXPECT_LE(clipped.top, 100);
  EXPECT_GE(clipped.bottom, -100);
  EXPECT_GT(clipped.top, 80) << "it starts at the rectangle's top";
  EXPECT_GE(clipped.left, -200);
  EXPECT_LE(clipped.right, 200);

  text.text = "short";  // a block that fits is placed as without the clip
  const Extent fits = LitExtent();
  text.clipToRect = false;
  const Extent free = LitExtent();
  EXPECT_EQ(std::make_pair(fits.bottom, fits.top), std::make_pair(free.bottom, free.top));
}

// A centred text wrapped onto two lines of the same word: both lines sit at the same place (a line that
// kept the space it was broken at would be pushed aside by half a space).
TEST_F(UiTextPixelsTest, WrappedCentredLinesAreCentredWithoutTheSpaceTheyWereBrokenAt) {
  Text& text = AddText("HHHH HHHH", 300, 60);
  text.wrap = true;
  if (!drawing) drawing = std::make_unique<SdlUiDrawing>(renderer);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  drawing->Draw(SDL_Rect{0, 0, kW, kH}, UiLayer::all);
  ASSERT_TRUE(drawing->fontsReady());
  // The lit columns of the rows above and below the canvas centre: the two lines.
  const auto litColumns = [&](int fromRow, int toRow) {
    int left = kW, right = -1;
    for (int y = fromRow; y < toRow; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < kW; ++x) {
        if (row[x * 4] > 60) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return std::make_pair(left, right);
  };
  const auto first = litColumns(kH / 2 - 50, kH / 2);
  const auto second = litColumns(kH / 2, kH / 2 + 50);
  ASSERT_GE(first.second, 0);
  ASSERT_GE(second.second, 0) << "the text is on two lines";
  EXPECT_EQ(first, second);
}

// An icon drawn small: a glyph-sized sprite with a stroke three pixels wide, drawn 40 pixels wide (an
// icon on a window a quarter of the reference width). Each place of the stroke keeps its weight.
TEST_F(UiTextPixelsTest, AThinStrokeOfAnIconDrawnSmallStaysWithItsWeight) {
  constexpr int kSide = 400;
  GameObject& o = root->CreateChild("icon");
  o.transform().anchorMin = o.transform().anchorMax = Vec2{0.5f, 0.5f};
  o.transform().offsetMin = Vec2{-40, -40};
  o.transform().offsetMax = Vec2{40, 40};  // 80 reference pixels: 40 on this half-size canvas
  Image& image = o.AddComponent<Image>();
  drawing = std::make_unique<SdlUiDrawing>(renderer);
  for (int left = 200; left < 210; ++left) {
    std::vector<Color32> pixels(kSide * kSide, Color32{255, 255, 255, 0});
    for (int y = 0; y < kSide; ++y)
      for (int x = left; x < left + 3; ++x) pixels[static_cast<std::size_t>(y * kSide + x)].a = 255;
    image.sprite = std::make_shared<const Sprite>("stroke", kSide, kSide, pixels);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawing->Draw(SDL_Rect{0, 0, kW, kH}, UiLayer::all);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + (kH / 2) * surface->pitch;
    int brightness = 0;
    for (int x = kW / 2 - 20; x < kW / 2 + 20; ++x) brightness += row[x * 4];
    EXPECT_NEAR(brightness, 255 * 3 / 10, 12) << "stroke at " << left;
  }
}

}  // namespace
}  // namespace platform
