// Print Screen in the running game: the main camera's picture lands in the data folder as a PNG named
// after the current level, once however many frames follow.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "platform/engine/Time.h"
#include "platform/sdl/SdlCameraTargets.h"
#include "platform/store/DataFolder.h"
#include "services/ScreenshotHandler.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

class PrintScreenTest : public test::DrawnRoadFixture {
 protected:
  void SetUp() override {
    DrawnRoadFixture::SetUp();
    platform::SdlCameraTargets::Install(engine);
    Settle();
  }
  void PressPrintScreen() {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.scancode = SDL_SCANCODE_PRINTSCREEN;
      e.key.keysym.sym = SDLK_PRINTSCREEN;
      devices->HandleEvent(e);
      Step();
    }
  }
  static std::vector<std::string> Pictures() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Path())) {
      if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
    }
    return names;
  }
};

TEST_F(PrintScreenTest, AtTheMainMenuWritesOnePictureOfTheScreen) {
  ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  GameData::Instance().cLevel = 41;
  PressPrintScreen();
  Step(5);
  ASSERT_EQ(Pictures(), std::vector<std::string>{"level042.png"});
  const std::filesystem::path path = platform::DataFolder::Path() / "level042.png";
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
  if (const char* dir = std::getenv("TONEPATH_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(path, std::filesystem::path(dir) / "print-screen-main-menu.png",
                               std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_EQ(platform::Camera::main()->targetTexture, nullptr);
}

}  // namespace
}  // namespace tonepath
