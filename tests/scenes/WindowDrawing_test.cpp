// The menus in the desktop window (offscreen driver, software renderer): with the window wider than the
// portrait game area, the user interface is drawn inside the letterboxed game area, edge to edge.
#include <SDL.h>
#include <gtest/gtest.h>


#include <array>
#include <cstring>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlUiDrawing.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

class WindowDrawingTest : public ::testing::Test {
 protected:
  test::GameFolders folders_{"window"};
};

TEST_F(WindowDrawingTest, MenusFillTheLetterboxedGameAreaAndNothingElse) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  platform::Engine engine;
  platform::SdlUiDrawing::InstallGlyphs();
  RegisterGameScenes();
  platform::SceneManager::LoadScene(kMainSceneName);
  platform::SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("tonepath", error)) << error;
  const platform::SdlUiDrawing ui(backend);
  SDL_SetWindowSize(backend.window(), 900, 800);
  backend.Run(45);  // the start fade is over and the main menu is in

  const SDL_Rect area = backend.gameArea();
  ASSERT_GT(area.x, 100) << "the window is wider than the game area";
  SDL_Surface* surface = SDL_GetWindowSurface(backend.window());
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  const auto pixel = [surface](int x, int y) {
    Uint32 value = 0;
    std::memcpy(&value, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return std::array<int, 3>{r, g, b};
  };
  const platform::Color bg = platform::Camera::main()->backgroundColor;
  const std::array<int, 3> camera{static_cast<int>(bg.r * 255 + 0.5f), static_cast<int>(bg.g * 255 + 0.5f),
                                  static_cast<int>(bg.b * 255 + 0.5f)};
  const int middle = area.y + area.h / 2;
  EXPECT_EQ(pixel(area.x / 2, middle), (std::array<int, 3>{0, 0, 0})) << "the bar beside the game area";
  // Just inside both edges of the game area lies the menus' background, not the bare camera colour.
  EXPECT_NE(pixel(area.x + 3, middle), camera);
  EXPECT_NE(pixel(area.x + 3, middle), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(pixel(area.x + 3, middle), pixel(area.x + area.w - 4, middle));
}

}  // namespace
}  // namespace tonepath
