// The board as the desktop backend draws it: the software renderer into an offscreen surface, through the
// same sprite drawing as the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/SdlSpriteDrawing.h"
#include "tests/board/BoardSceneFixture.h"

namespace tonepath {
namespace {

using platform::Color32;
using test::LevelText;

constexpr int kW = 540;
constexpr int kH = 960;

// 7 x 7, seven pairs at scattered places, colour entries out of order so the palette lookup shows.
class BoardPixelsTest : public test::BoardSceneFixture {
 protected:
  std::vector<std::string> PackRows() const override {
    return {LevelText(7,
                      {{{0, 0}, {6, 0}}, {{1, 1}, {1, 5}}, {{2, 2}, {5, 2}}, {{3, 6}, {6, 6}}, {{0, 3}, {0, 6}},
                       {{4, 4}, {5, 5}}, {{2, 5}, {3, 5}}},
                      {12, 1, 7, 16, 4, 9, 2})};
  }
  void SetUp() override {
    BoardSceneFixture::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    camera = &engine.activeScene().CreateObject("Main Camera").AddComponent<platform::Camera>();
  }
  void TearDown() override {
    drawing.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    BoardSceneFixture::TearDown();
  }
  void Render() {
    if (!drawing) drawing = std::make_unique<platform::SdlSpriteDrawing>(renderer);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawing->Draw(*camera, kW, kH);
    SDL_RenderPresent(renderer);
  }
  Color32 AtWorld(platform::Vec2 p) const {
    const float ppu = static_cast<float>(kH) / (2.0f * camera->orthographicSize);
    const int x = static_cast<int>(p.x * ppu + kW / 2.0f);
    const int y = static_cast<int>(kH / 2.0f - p.y * ppu);
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* px = row + x * 4;
    return {px[0], px[1], px[2], px[3]};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  platform::Camera* camera = nullptr;
  std::unique_ptr<platform::SdlSpriteDrawing> drawing;
};

TEST_F(BoardPixelsTest, EachDotShowsItsPaletteColourAtItsCellsCentre) {
  Build(0);
  Step(20);  // the dots' opening clip has ended
  Render();
  const int n = 7;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int32_t colour = model().DotColorData[static_cast<std::size_t>(x + y * n)];
      const Color32 pixel = AtWorld(test::CellCentre(x, y, n));
      if (colour != 0) {
        const Color32 expected = model().colors[static_cast<std::size_t>(colour)];
        EXPECT_EQ(pixel.r, expected.r) << x << "," << y;
        EXPECT_EQ(pixel.g, expected.g) << x << "," << y;
        EXPECT_EQ(pixel.b, expected.b) << x << "," << y;
      } else {
        // An empty cell shows the frame, white by default, through its transparent cell and links.
        EXPECT_EQ(pixel, (Color32{255, 255, 255, 255})) << x << "," << y;
      }
    }
}

TEST_F(BoardPixelsTest, AColouredLinkShowsBetweenTwoCells) {
  Build(0);
  Step(20);
  view.linkDot->GetLinkRGO(2, 3)->GetComponent<platform::SpriteRenderer>()->color = model().colors[5];
  Render();
  const platform::Vec2 a = test::CellCentre(2, 3, 7);
  const platform::Vec2 b = test::CellCentre(3, 3, 7);
  const Color32 between = AtWorld({(a.x + b.x) / 2, a.y});
  EXPECT_EQ(between, model().colors[5]);
  EXPECT_EQ(AtWorld({(a.x + b.x) / 2, a.y + 0.3f}), (Color32{255, 255, 255, 255})) << "the bar is thin";
}

}  // namespace
}  // namespace tonepath
