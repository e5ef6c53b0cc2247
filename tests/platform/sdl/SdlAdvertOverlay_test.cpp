/*
 * Checks what the advert overlay draws and which input events it keeps from the game. The adverts,
 * the sdk and the overlay share one manual clock, so loading, countdowns and callbacks move on
 * only when a test calls Advance. A test loads an advert, advances the clock, draws, and then
 * compares single pixels with the plain game colour or the advert's own. HandleEvent returning
 * true means the overlay took the event; false leaves it to the game. The last test repeats the
 * banner checks in a real window, where the overlay also shrinks the game area.
 */
#include "platform/sdl/SdlAdvertOverlay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdvertSdk.h"
#include "platform/ads/BannerAdvert.h"
#include "platform/ads/FullScreenAdverts.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPng.h"

namespace platform {
namespace {

constexpr int kW = Screen::kReferenceWidth;
constexpr int kH = Screen::kReferenceHeight;

// The overlay drawn with the software renderer at the reference size, over a green game, on a manual
// advert clock. With TONEPATH_SCREENSHOT_DIR set, Picture writes what it drew there.
class AdvertOverlayTest : public ::testing::Test {
 protected:
  AdvertOverlayTest()
      : sdk(Script(), clock),
        overlay(sdk, [](Vec2 window) { return Vec2{window.x, static_cast<float>(kH) - window.y}; }) {
    // Screen and surface have the same size, so an advert's size in screen pixels is also its size
    // in the picture.
    Screen::SetSize(kW, kH);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~AdvertOverlayTest() override {
    // The software renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  static AdvertScript Script() {
    AdvertScript script;
    // Results arrive one second late on the manual clock, which is why the tests advance it by 1.0
    // after Load and before counting callbacks.
    script.delaySeconds = 1.0;
    return script;
  }

  void Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 160, 0, 255);
    SDL_RenderClear(renderer);
    overlay.Draw(renderer, SDL_Rect{0, 0, kW, kH});
    // SDL may batch draw calls; presenting makes sure they have reached the surface that At reads.
    SDL_RenderPresent(renderer);
  }
  Color32 At(int x, int y) const {
    // RGBA32 means the bytes lie in the order r, g, b, a on any machine. Rows are stepped by
    // pitch, as they can be longer than the width times 4.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Picture(const std::string& name) {
    const char* dir = std::getenv("TONEPATH_SCREENSHOT_DIR");
    if (dir == nullptr) return;
    std::vector<Color32> pixels;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) pixels.push_back(At(x, y));
    }
    const std::vector<std::uint8_t> png = EncodePng(pixels, kW, kH);
    std::ofstream(std::string(dir) + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  static SDL_Event Press(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  }

  // Members are built in this order: the sdk takes the clock, and the overlay takes the sdk.
  // Reordering them would hand over objects not yet built.
  std::shared_ptr<ManualAdvertClock> clock = std::make_shared<ManualAdvertClock>();
  AdvertSdk sdk;
  SdlAdvertOverlay overlay;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Has to match the clear colour in Draw: a pixel still equal to it is one the overlay left alone.
constexpr Color32 kGame{0, 160, 0, 255};
// The close button's centre, as the overlay lays it out at the reference size.
constexpr int kCloseX = kW - 104;
constexpr int kCloseY = 104;

TEST_F(AdvertOverlayTest, ALoadedBannerShowsAtTheBottomAndAPressOnItIsTheBanners) {
  BannerAdvert banner("unit", BannerSize::CurrentOrientationAnchoredAdaptive(BannerSize::fullWidth),
                      BannerPosition::bottom);
  int opened = 0;
  banner.onOpening().Add([&opened] { ++opened; });
  banner.Load({});
  Draw();
  EXPECT_EQ(At(kW / 2, kH - 10), kGame) << "not before it has loaded";
  clock->Advance(1.0);
  Draw();
  Picture("advert-banner");
  // Pixel rows count from the top, so the banner's first row is the height of the surface less the
  // banner's height.
  const int top = kH - static_cast<int>(banner.GetHeightInPixels());
  EXPECT_EQ(At(kW - 10, kH - 10), (Color32{248, 248, 250, 255}));
  EXPECT_EQ(At(kW - 10, top - 1), kGame);
  EXPECT_NE(At(kW - 10, top + 5), kGame);

  const SDL_Event above = Press(kW / 2, top - 20);
  EXPECT_FALSE(overlay.HandleEvent(above)) << "the game's, above the banner";
  EXPECT_TRUE(overlay.HandleEvent(Press(kW / 2, kH - 20)));
  // The banner took the press at once, but the opening is counted only after the delay has passed.
  clock->Advance(1.0);
  EXPECT_EQ(opened, 1);

  banner.Hide();
  Draw();
  EXPECT_EQ(At(kW - 10, kH - 10), kGame);
  EXPECT_FALSE(overlay.HandleEvent(Press(kW / 2, kH - 20))) << "a hidden banner takes nothing";
}

TEST_F(AdvertOverlayTest, AnInterstitialCoversTheGameCountsDownThenOffersItsCloseButton) {
  InterstitialAdvert interstitial("unit");
  int closed = 0;
  interstitial.onClosed().Add([&closed] { ++closed; });
  interstitial.Load({});
  clock->Advance(1.0);
  interstitial.Show();
  clock->Advance(2.0);
  Draw();
  Picture("advert-interstitial-counting");
  EXPECT_EQ(At(10, kH / 2), (Color32{24, 28, 44, 255})) << "the game is covered";
  // The same point, 40 pixels left of the centre, is sampled in both states: dark while counting
  // down, light once the advert can be closed.
  EXPECT_EQ(At(kCloseX - 40, kCloseY), (Color32{70, 78, 108, 255})) << "the countdown, no close button yet";

  // All input is the advert's while it is shown, but the releases.
  EXPECT_TRUE(overlay.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE)));
  // If releases were taken too, a key held down when the advert appeared would stay pressed for
  // the game.
  EXPECT_FALSE(overlay.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_SPACE)));
  EXPECT_TRUE(overlay.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
  // Neither Escape nor a press on the button's place closes the advert during the countdown, yet
  // both are kept from the game.
  EXPECT_TRUE(overlay.HandleEvent(Press(kCloseX, kCloseY)));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  EXPECT_TRUE(overlay.HandleEvent(wheel));
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  EXPECT_FALSE(overlay.HandleEvent(added)) << "devices still come and go";
  EXPECT_TRUE(sdk.shownAdvert().has_value()) << "no closing before the countdown ends";

  // Together with the 2 seconds before, this makes 5 since Show, when the countdown is over.
  clock->Advance(3.0);
  Draw();
  Picture("advert-interstitial-closable");
  EXPECT_EQ(At(kCloseX - 40, kCloseY), (Color32{236, 238, 244, 255})) << "the close button";
  EXPECT_TRUE(overlay.HandleEvent(Press(kW / 2, kH / 2)));
  EXPECT_TRUE(sdk.shownAdvert().has_value()) << "a press elsewhere does not close it";
  // Off centre by 30 pixels on both axes and still on the button.
  EXPECT_TRUE(overlay.HandleEvent(Press(kCloseX + 30, kCloseY + 30)));
  // The advert stops being shown at once; its onClosed callback is checked after the delay.
  EXPECT_FALSE(sdk.shownAdvert().has_value());
  clock->Advance(1.0);
  EXPECT_EQ(closed, 1);
  Draw();
  EXPECT_EQ(At(10, kH / 2), kGame);
  EXPECT_FALSE(overlay.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE))) << "the game's input again";
}

TEST_F(AdvertOverlayTest, ARewardedAdvertClosedEarlyByTheBackKeyPaysNothing) {
  // The two times lie on either side of 5 seconds: closing at 2 earns nothing, closing at 6 earns
  // one reward. In both cases the close button is there and the back key works, unlike the
  // interstitial's countdown.
  for (const double watched : {2.0, 6.0}) {
    RewardedAdvert rewarded("unit");
    int rewards = 0;
    rewarded.onRewardEarned().Add([&rewards](const AdvertReward&) { ++rewards; });
    rewarded.Load({});
    clock->Advance(1.0);
    rewarded.Show();
    clock->Advance(watched);
    Draw();
    Picture(watched < 5.0 ? "advert-rewarded-early" : "advert-rewarded-paid");
    EXPECT_EQ(At(kCloseX - 40, kCloseY), (Color32{236, 238, 244, 255})) << "closable at any time";
    EXPECT_TRUE(overlay.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK)));
    clock->Advance(1.0);
    EXPECT_EQ(rewards, watched < 5.0 ? 0 : 1) << watched;
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// In a window the overlay keeps a strip below the game area for the bottom banner, so the banner
// covers nothing of the game: the game area keeps its aspect above it, and a press in the strip is the
// banner's while a press just above it is the game's.
TEST(AdvertOverlayWindowTest, TheBottomBannerGoesInAStripBelowTheGameArea) {
  Engine engine;
  std::shared_ptr<ManualAdvertClock> clock = std::make_shared<ManualAdvertClock>();
  AdvertScript script;
  script.delaySeconds = 1.0;
  AdvertSdk sdk(script, clock);
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  // Taken before the overlay exists, as the size to compare with while the strip is there and
  // after it has gone.
  const SDL_Rect before = backend.gameArea();
  {
    // Lives in its own block, so that its destructor has given the strip back before the last size
    // check.
    SdlAdvertOverlay overlay(backend, sdk);
    const SDL_Rect area = backend.gameArea();
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(backend.renderer(), &outW, &outH);
    EXPECT_NEAR(static_cast<double>(area.w) / area.h, 1080.0 / 1920.0, 0.01);
    EXPECT_LT(area.h, before.h);
    // The strip's height follows from the width of the game area: 540 pixels wide would give 540 *
    // 56 / 360 = 84. The banner's own height below must agree to within a pixel.
    const int strip = static_cast<int>(std::lround(area.w * 56.0 / 360.0));
    EXPECT_LE(area.y + area.h + strip, outH);
    EXPECT_EQ(Screen::height(), area.h);

    BannerAdvert banner("unit", BannerSize::CurrentOrientationAnchoredAdaptive(BannerSize::fullWidth),
                        BannerPosition::bottom);
    int opened = 0;
    banner.onOpening().Add([&opened] { ++opened; });
    banner.Load({});
    clock->Advance(1.0);
    EXPECT_NEAR(banner.GetHeightInPixels(), static_cast<float>(strip), 1.0f);
    backend.Run(1);
    Uint8 pixel[4] = {};
    // A single pixel near the right edge, halfway down the strip; 4 bytes are one whole row of it.
    const SDL_Rect inStrip{area.x + area.w - 4, area.y + area.h + strip / 2, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(backend.renderer(), &inStrip, SDL_PIXELFORMAT_RGBA32, pixel, 4), 0);
    EXPECT_EQ((Color32{pixel[0], pixel[1], pixel[2], pixel[3]}), (Color32{248, 248, 250, 255}));

    int winW = 0;
    int winH = 0;
    SDL_GetWindowSize(backend.window(), &winW, &winH);
    // Mouse events carry window coordinates, while the game area is in renderer pixels, and the
    // two differ on a high-density display. With a window 400 wide and an output of 800, pixel 600
    // becomes 600 * 400 / 800 = 300. Multiplying first keeps the integer division from losing the
    // fraction early.
    const auto press = [&](int y) {
      SDL_Event e{};
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = (area.x + area.w / 2) * winW / outW;
      e.button.y = y * winH / outH;
      return e;
    };
    EXPECT_FALSE(overlay.HandleEvent(press(area.y + area.h - 4))) << "the game's own bottom row";
    EXPECT_TRUE(overlay.HandleEvent(press(area.y + area.h + strip / 2)));
    clock->Advance(1.0);
    EXPECT_EQ(opened, 1);
  }
  EXPECT_EQ(backend.gameArea().h, before.h) << "the strip goes with the overlay";
  sdk.Shutdown();
}

}  // namespace
}  // namespace platform
