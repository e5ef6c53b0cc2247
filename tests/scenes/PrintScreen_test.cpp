// Print Screen in the running game, and the editor's snapshot: the main camera's picture lands in the
// data folder as a PNG named after the current level, once however many frames follow.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GlobalState.h"
#include "editor/EditorGrid.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/sdl/SdlCameraTargets.h"
#include "platform/store/DataFolder.h"
#include "services/ScreenshotHandler.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

// Looks only at the top level of the data folder. The listing order is unspecified, but the tests
// expect exactly one name, so an extra picture fails the comparison as surely as a missing one.
std::vector<std::string> Pictures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(platform::DataFolder::Path())) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().filename());
  }
  return names;
}

// The picture reopened as RGBA pixels, or none.
struct Picture {
  explicit Picture(const std::filesystem::path& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      // RGBA32 fixes the byte order as R, G, B, A whatever the machine's endianness, which At
      // relies on. The conversion makes a new surface, so the loaded one is freed here; if loading
      // fails, surface stays null.
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() { SDL_FreeSurface(surface); }
  // The struct owns its surface, so a copy would free it twice.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  // Needs a non-null surface and a point inside it, as nothing is checked here. Rows are pitch
  // bytes apart, which may be more than width times four; with a pitch of 4320, At(3, 2) starts at
  // byte 8640 + 12 = 8652.
  platform::Color32 At(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  SDL_Surface* surface = nullptr;
};

void KeepForDocs(const std::filesystem::path& path, const std::string& name) {
  if (const char* dir = std::getenv("TONEPATH_SCREENSHOT_DIR")) {
    std::filesystem::copy_file(path, std::filesystem::path(dir) / name, std::filesystem::copy_options::overwrite_existing);
  }
}

class PrintScreenTest : public test::DrawnRoadFixture {
 protected:
  void SetUp() override {
    DrawnRoadFixture::SetUp();
    platform::SdlCameraTargets::Install(engine);
    Settle();
  }
  // Each half of the key press gets its own frame: one step with the key down, the next with it
  // up.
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
};

TEST_F(PrintScreenTest, AtTheMainMenuWritesOnePictureOfTheScreen) {
  ASSERT_EQ(GlobalState::menuState, MenuState::mainMenu);
  // The level index counts from zero and the file name from one, in three digits: 41 gives
  // level042.png.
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
  KeepForDocs(path, "print-screen-main-menu.png");
  EXPECT_EQ(platform::Camera::main()->targetTexture, nullptr);
}

class EditorSnapshotTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override {
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    frame = std::make_unique<platform::SdlOffscreenFrame>(platform::Screen::kReferenceWidth,
                                                          platform::Screen::kReferenceHeight);
    platform::SdlCameraTargets::Install(engine);
  }
  void TearDown() override {
    // The frame goes after the base fixture's teardown, so it still exists while that runs.
    EditorSceneFixture::TearDown();
    frame.reset();
  }
  std::unique_ptr<platform::SdlOffscreenFrame> frame;
};

TEST_F(EditorSnapshotTest, TheEditorsSnapshotWritesOnePictureOfTheGridWithItsPairs) {
  ASSERT_NE(ScreenshotHandler::Instance(), nullptr) << "the editor's camera has its handler";
  // Each stroke has three cells; the middle ones, (0,3) and (4,0), lie between the dots and are
  // sampled below.
  Draw({{1, {{0, 4}, {0, 3}, {1, 3}}}, {2, {{3, 0}, {4, 0}, {4, 1}}}});
  Step();
  GameData::Instance().cLevel = 41;
  editor->TakeSnapshotNow();
  Step(4);
  ASSERT_EQ(Pictures(), std::vector<std::string>{"level042.png"});
  const std::filesystem::path path = platform::DataFolder::Path() / "level042.png";
  const Picture picture(path);
  ASSERT_NE(picture.surface, nullptr) << IMG_GetError();
  EXPECT_EQ(picture.surface->w, 1080);
  EXPECT_EQ(picture.surface->h, 1920);
  // The cells the two strokes passed between their dots show their pairs' colours, at their centres.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 3}, {4, 0}}) {
    const platform::Vec3 screen = platform::Camera::main()->WorldToScreenPoint(Cell(x, y)->transform().position());
    // Screen y counts from the bottom and picture rows from the top, so y 0 is row 1919, the last
    // of 1920.
    EXPECT_EQ(picture.At(static_cast<int>(screen.x), 1919 - static_cast<int>(screen.y)), CellColour(x, y))
        << "cell " << x << "," << y;
  }
  // Without this, both samples could match while the two pairs shared one colour.
  EXPECT_NE(CellColour(0, 3), CellColour(4, 0));
  KeepForDocs(path, "snapshot-editor.png");
  EXPECT_EQ(platform::Camera::main()->targetTexture, nullptr);
}

}  // namespace
}  // namespace tonepath
