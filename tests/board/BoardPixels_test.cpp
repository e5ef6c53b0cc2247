// The board as the desktop backend draws it: the same sprite drawing as the window, here with the software
// renderer into a target texture, read back pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// The contrast ratio of two colours as eyes see it (relative luminance, 1:1 to 21:1).
double Contrast(Color32 a, Color32 b) {
  const auto luminance = [](Color32 c) {
    const auto channel = [](std::uint8_t v) {
      const double x = v / 255.0;
      return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Row 0: 7 x 7, seven pairs at scattered places, colour entries out of order so the palette lookup shows.
// Row 1: 6 x 6 holding a pair of every palette colour, dots only, side by side in reading order.
class BoardPixelsTest : public test::BoardSceneFixture {
 protected:
  std::vector<std::string> PackRows() const override {
    std::vector<std::vector<std::pair<int, int>>> everyColour;
    std::vector<int> colours;
    for (int k = 0; k < 16; ++k) {
      everyColour.push_back({{(2 * k) % 6, (2 * k) / 6}, {(2 * k + 1) % 6, (2 * k + 1) / 6}});
      colours.push_back(k + 1);
    }
    return {LevelText(7,
                      {{{0, 0}, {6, 0}}, {{1, 1}, {1, 5}}, {{2, 2}, {5, 2}}, {{3, 6}, {6, 6}}, {{0, 3}, {0, 6}},
                       {{4, 4}, {5, 5}}, {{2, 5}, {3, 5}}},
                      {12, 1, 7, 16, 4, 9, 2}),
            LevelText(6, everyColour, colours)};
  }
  void SetUp() override {
    BoardSceneFixture::SetUp();
    // The software renderer gives the same pixels on every machine and whatever the video driver. It
    // draws on a surface of its own, so no window (and no video subsystem) is needed.
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    camera = &engine.activeScene().CreateObject("Main Camera").AddComponent<platform::Camera>();
  }
  void TearDown() override {
    drawing.reset();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    BoardSceneFixture::TearDown();
  }
  void Render() {
    if (!drawing) drawing = std::make_unique<platform::SdlSpriteDrawing>(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    drawing->Draw(*camera, kW, kH);
    pixels.assign(static_cast<std::size_t>(kW * kH * 4), 0);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kW * 4), 0)
        << SDL_GetError();
    SDL_SetRenderTarget(renderer, nullptr);
  }
  Color32 AtWorld(platform::Vec2 p) const {
    const float ppu = static_cast<float>(kH) / (2.0f * camera->orthographicSize);
    const int x = static_cast<int>(p.x * ppu + kW / 2.0f);
    const int y = static_cast<int>(kH / 2.0f - p.y * ppu);
    const Uint8* px = pixels.data() + (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
    return {px[0], px[1], px[2], px[3]};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::vector<Uint8> pixels;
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
  // A quarter of the way from the centre of (2, 3) toward (3, 3): on the bar, clear of the grid line between
  // the two cells.
  const platform::Vec2 a = test::CellCentre(2, 3, 7);
  const platform::Vec2 b = test::CellCentre(3, 3, 7);
  const platform::Vec2 onBar{a.x + (b.x - a.x) / 4, a.y};
  EXPECT_EQ(AtWorld(onBar), model().colors[5]);
  EXPECT_EQ(AtWorld({onBar.x, a.y + 0.3f}), (Color32{255, 255, 255, 255})) << "the bar is thin";
  // The link's far end reaches past the grid line into the neighbour.
  EXPECT_EQ(AtWorld({b.x - (b.x - a.x) / 4, a.y}), model().colors[5]);
}

TEST_F(BoardPixelsTest, TurnedLinksPointTowardTheirNeighbours) {
  Build(0);
  Step(20);
  struct Case {
    const char* name;
    float dx;
    float dy;
  };
  // Around (3, 3), whose four neighbours hold no dot.
  const Case cases[] = {{"linku3_3", 0, 1}, {"linkl3_3", -1, 0}, {"linkd3_3", 0, -1}, {"linkr3_3", 1, 0}};
  const platform::Vec2 centre = test::CellCentre(3, 3, 7);
  const float cw = kBoardFrameUnits / 7.0f;
  for (const Case& c : cases) {
    for (const auto& child : view.container->children())
      if (auto* r = child->GetComponent<platform::SpriteRenderer>(); r && child->name().rfind("link", 0) == 0)
        r->color = Color32{0, 0, 0, 0};
    view.container->FindChild(c.name)->GetComponent<platform::SpriteRenderer>()->color = model().colors[6];
    Render();
    const platform::Vec2 toward{centre.x + c.dx * cw * 0.7f, centre.y + c.dy * cw * 0.7f};
    const platform::Vec2 away{centre.x - c.dx * cw * 0.7f, centre.y - c.dy * cw * 0.7f};
    EXPECT_EQ(AtWorld(toward), model().colors[6]) << c.name;
    EXPECT_EQ(AtWorld(away), (Color32{255, 255, 255, 255})) << c.name;
  }
}

// Some palette colours are close to a board's own (yellow on the white day frame, maroon on the dark night
// one): each dot's rim, just outside its fill, must stand apart from the frame beside it by 3:1 at least.
TEST_F(BoardPixelsTest, EveryDotsRimStandsApartFromTheDayAndTheNightBoard) {
  Build(1);
  Step(20);
  const float cw = kBoardFrameUnits / 6.0f;
  const float fillEdge = kDotRadius * 0.9f * cw;  // the dots are drawn at 0.9 of their cell
  const float rimMiddle = (kDotRadius + kRimWidth / 2) * 0.9f * cw;
  for (const bool day : {true, false}) {
    view.linkDot->SwitchDayNightMode(day);
    Step();
    Render();
    for (int k = 0; k < 32; ++k) {
      const platform::Vec2 centre = test::CellCentre(k % 6, k / 6, 6);
      const Color32 rim = AtWorld({centre.x - rimMiddle, centre.y});
      const Color32 board = AtWorld({centre.x - 0.45f * cw, centre.y});
      const Color32 fill = AtWorld({centre.x - fillEdge * 0.8f, centre.y});
      EXPECT_EQ(board, day ? (Color32{255, 255, 255, 255}) : (Color32{38, 38, 38, 255})) << "beside dot " << k;
      EXPECT_EQ(fill, model().colors[static_cast<std::size_t>(k / 2 + 1)]) << "the fill keeps its colour, dot " << k;
      EXPECT_GE(Contrast(rim, board), 3.0) << (day ? "day" : "night") << ", colour " << k / 2 + 1;
    }
  }
}

// The same for a path: a link of every colour, its rim just beside the bar.
TEST_F(BoardPixelsTest, APathsRimStandsApartFromTheDayAndTheNightBoard) {
  Build(0);
  Step(20);
  const platform::Vec2 a = test::CellCentre(2, 3, 7);
  const float cw = kBoardFrameUnits / 7.0f;
  const platform::Vec2 beside{a.x + cw / 4, a.y + (kLinkWidth / 2 + kRimWidth / 2) * cw};
  auto* link = view.linkDot->GetLinkRGO(2, 3)->GetComponent<platform::SpriteRenderer>();
  for (const bool day : {true, false}) {
    view.linkDot->SwitchDayNightMode(day);
    for (std::size_t colour = 1; colour < model().colors.size(); ++colour) {
      link->color = model().colors[colour];
      Step();
      Render();
      const Color32 board = AtWorld({beside.x, a.y + 0.45f * cw});
      EXPECT_GE(Contrast(AtWorld(beside), board), 3.0) << (day ? "day" : "night") << ", colour " << colour;
    }
    link->color = Color32{0, 0, 0, 0};
    Step();
    Render();
    EXPECT_EQ(AtWorld(beside), AtWorld({beside.x, a.y + 0.45f * cw})) << "an empty link has no rim";
  }
}

TEST_F(BoardPixelsTest, TheFrameAndTheGridOverlayShowAroundTheCells) {
  Build(0);
  Step(20);
  Render();
  const float cw = kBoardFrameUnits / 7.0f;
  const platform::Vec2 empty = test::CellCentre(3, 1, 7);  // (3, 1) and (4, 1) hold no dot
  const Color32 line = AtWorld({empty.x + cw / 2, empty.y});
  EXPECT_LT(line.r, 240) << "the overlay's line between two cells";
  EXPECT_EQ(line.r, line.g);
  EXPECT_EQ(line.g, line.b);
  EXPECT_EQ(AtWorld({0.0f, kBoardFrameUnits / 2 + 0.2f}), (Color32{0, 0, 0, 255})) << "outside the frame";
  view.linkDot->SwitchDayNightMode(false);
  Render();
  EXPECT_EQ(AtWorld(empty), (Color32{38, 38, 38, 255})) << "the night frame";
}

}  // namespace
}  // namespace tonepath
