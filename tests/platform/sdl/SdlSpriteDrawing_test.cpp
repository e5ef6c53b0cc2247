#include "platform/sdl/SdlSpriteDrawing.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"

namespace platform {
namespace {

// Draws into a 100 x 200 target texture with the software renderer and reads the pixels back.
class SpritePixelsTest : public ::testing::Test {
 protected:
  static constexpr int kW = 100;
  static constexpr int kH = 200;

  SpritePixelsTest() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    GameObject& cam = engine.activeScene().CreateObject("Main Camera");
    camera = &cam.AddComponent<Camera>();
    camera->orthographicSize = 1.0f;  // 100 pixels per world unit on a 200-pixel-high target
  }
  ~SpritePixelsTest() override {
    drawing.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void Render() {
    if (!drawing) drawing = std::make_unique<SdlSpriteDrawing>(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawing->Draw(*camera, kW, kH);
    SDL_RenderPresent(renderer);
  }

  // (x, y) from the top-left, as SDL stores rows.
  Color32 At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static SpritePtr Solid(int w, int h, Color32 c, Vec2 pivot = {0.5f, 0.5f}) {
    return std::make_shared<const Sprite>("solid", w, h, std::vector<Color32>(static_cast<std::size_t>(w * h), c),
                                          100.0f, pivot);
  }

  SpriteRenderer& Add(const char* name, SpritePtr sprite, Vec3 position, int order) {
    GameObject& o = engine.activeScene().CreateObject(name);
    o.transform().localPosition = position;
    auto& r = o.AddComponent<SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
  }

  Engine engine;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  std::unique_ptr<SdlSpriteDrawing> drawing;
};

TEST_F(SpritePixelsTest, SpriteLandsAtItsWorldPlaceWithItsColour) {
  // A 20 x 20 pixel sprite is 0.2 units: 20 target pixels, centred 0.25 units right of the camera.
  auto& r = Add("A", Solid(20, 20, {255, 255, 255, 255}), {0.25f, 0.0f, 0.0f}, 0);
  r.color = Color(Color32{255, 0, 0, 255});
  Render();
  EXPECT_EQ(At(75, 100), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(66, 100), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(63, 100), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(At(75, 85), (Color32{0, 0, 0, 255}));
}

TEST_F(SpritePixelsTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  Add("Top", Solid(40, 40, {0, 0, 255, 255}), {0.0f, 0.0f, 0.0f}, 5);
  Add("Bottom", Solid(40, 40, {0, 255, 0, 255}), {0.0f, 0.0f, 0.0f}, 1);
  Render();
  EXPECT_EQ(At(50, 100), (Color32{0, 0, 255, 255}));
}

TEST_F(SpritePixelsTest, WorldYGrowsUpwardAndHiddenObjectsAreNotDrawn) {
  Add("Up", Solid(10, 10, {255, 255, 0, 255}), {0.0f, 0.5f, 0.0f}, 0);
  auto& hidden = Add("Hidden", Solid(10, 10, {255, 0, 255, 255}), {0.0f, -0.5f, 0.0f}, 0);
  hidden.gameObject().SetActive(false);
  Render();
  EXPECT_EQ(At(50, 50), (Color32{255, 255, 0, 255})) << "half a unit up is 50 pixels above the centre";
  EXPECT_EQ(At(50, 150), (Color32{0, 0, 0, 255}));
}

TEST_F(SpritePixelsTest, TexturesOfSpritesNoLongerUsedAreDropped) {
  auto& r = Add("A", Solid(4, 4, {255, 255, 255, 255}), {}, 0);
  Render();
  EXPECT_EQ(drawing->cachedTextures(), 1u);
  r.sprite = Solid(4, 4, {1, 2, 3, 255});
  Render();
  Render();
  EXPECT_EQ(drawing->cachedTextures(), 1u);
}

// From its second frame at one size and colour a sprite is drawn from its own copy at that size and
// colour. The picture must stay the one the first frame drew with SDL's stretch and tint per copy, but
// for the rounding of the blend on soft edges.
TEST_F(SpritePixelsTest, LaterFramesOfAStillSpriteDrawTheFirstFramesPicture) {
  struct Case {
    const char* name;
    int side;
    float pixelsPerUnit;  // 100 draws the sprite at its own size
    Vec3 position;
    Color32 tint;
  };
  const Case cases[] = {
      {"stretched and tinted", 40, 30.0f, {0.013f, 0.021f, 0.0f}, {200, 120, 60, 255}},
      {"shrunk and half clear", 64, 150.0f, {-0.2f, 0.3f, 0.0f}, {255, 255, 255, 128}},
      {"at its own size and tinted", 20, 100.0f, {0.255f, -0.1f, 0.0f}, {30, 200, 90, 255}},
      {"stretched past the target's edge", 50, 40.0f, {0.45f, -0.8f, 0.0f}, {255, 255, 255, 255}},
  };
  auto& r = Add("Disc", Solid(1, 1, {0, 0, 0, 0}), {}, 0);
  for (const Case& c : cases) {
    // A disc with a soft rim over a colour ramp, clear around it.
    std::vector<Color32> pixels;
    const float half = static_cast<float>(c.side) / 2.0f;
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        const float d = std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
        const float alpha = std::clamp((half - d) / 3.0f, 0.0f, 1.0f);
        pixels.push_back(Color32{static_cast<std::uint8_t>(x * 255 / c.side), static_cast<std::uint8_t>(y * 255 / c.side),
                                 180, static_cast<std::uint8_t>(alpha * 255.0f)});
      }
    }
    r.sprite = std::make_shared<const Sprite>("disc", c.side, c.side, pixels, c.pixelsPerUnit);
    r.transform().localPosition = c.position;
    r.color = Color(c.tint);
    drawing.reset();
    Render();
    std::vector<Color32> first;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) first.push_back(At(x, y));
    Render();
    Render();
    EXPECT_EQ(drawing->shownTextures(), 1u) << c.name;
    int worst = 0;
    int drawn = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const Color32 a = first[static_cast<std::size_t>(y * kW + x)];
        const Color32 b = At(x, y);
        const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        drawn += a == Color32{0, 0, 0, 255} ? 0 : 1;
      }
    }
    EXPECT_GT(drawn, 100) << c.name;
    EXPECT_LE(worst, 2) << c.name;
  }
}

// A sprite that pulses or fades is shown at a new size or colour every frame: the copies it leaves
// behind are dropped.
TEST_F(SpritePixelsTest, CopiesOfSizesAndColoursNoLongerShownAreDropped) {
  auto& r = Add("Pulse", Solid(30, 30, {255, 255, 255, 255}), {}, 0);
  for (int frame = 0; frame < 40; ++frame) {
    const bool grows = frame < 20;
    r.transform().localScale = grows ? Vec3{1.0f + 0.05f * static_cast<float>(frame), 1.0f, 1.0f} : Vec3{1, 1, 1};
    r.color = Color(Color32{255, 255, 255, static_cast<std::uint8_t>(grows ? 255 : 40 + 5 * frame)});
    Render();
    Render();
  }
  EXPECT_LE(drawing->shownTextures(), 3u);
}

// A grid overlay or a glyph drawn on a small window: a 400-pixel sprite with a line three pixels wide
// drawn 40 pixels wide. Each place of the line must keep it visible with its weight, not only those that
// happen to lie under a sample point.
TEST_F(SpritePixelsTest, AThinLineDrawnAtATenthOfItsSizeStaysWithItsWeight) {
  constexpr int kSide = 400;
  auto& r = Add("Lines", Solid(1, 1, {0, 0, 0, 0}), {}, 0);
  for (int left = 200; left < 210; ++left) {
    std::vector<Color32> pixels(kSide * kSide, Color32{255, 255, 255, 0});
    for (int y = 0; y < kSide; ++y)
      for (int x = left; x < left + 3; ++x) pixels[static_cast<std::size_t>(y * kSide + x)].a = 255;
    r.sprite = std::make_shared<const Sprite>("line", kSide, kSide, pixels, 1000.0f);  // 0.4 units: 40 pixels
    Render();
    int brightness = 0;
    for (int x = 30; x < 70; ++x) brightness += At(x, 100).r;
    EXPECT_NEAR(brightness, 255 * 3 / 10, 12) << "line at " << left;
  }
}

TEST_F(SpritePixelsTest, FlipsMirrorTheSpriteAboutItsPlace) {
  // 40 x 40 pixels: the top-left quarter red, the rest blue (rows run from the top).
  std::vector<Color32> pixels(40 * 40, Color32{0, 0, 255, 255});
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) pixels[static_cast<std::size_t>(y * 40 + x)] = Color32{255, 0, 0, 255};
  auto& r = Add("A", std::make_shared<const Sprite>("quarters", 40, 40, pixels, 100.0f, Vec2{0.5f, 0.5f}), {}, 0);
  struct Case {
    bool x, y;
    int redX, redY;  // a target pixel inside the red quarter
  };
  const Case cases[] = {{false, false, 40, 90}, {true, false, 60, 90}, {false, true, 40, 110}, {true, true, 60, 110}};
  for (const Case& c : cases) {
    r.flipX = c.x;
    r.flipY = c.y;
    Render();
    EXPECT_EQ(At(c.redX, c.redY), (Color32{255, 0, 0, 255})) << c.x << c.y;
    EXPECT_EQ(At(100 - c.redX, 200 - c.redY), (Color32{0, 0, 255, 255})) << c.x << c.y;
  }
}

}  // namespace
}  // namespace platform
