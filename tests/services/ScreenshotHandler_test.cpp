/*
 * Checks how a screenshot request turns into a PNG in the data folder. TakeScreenshot_Static only
 * marks the request; in the following frames the handler has its camera draw into a render
 * texture, writes the file and gives the camera back to the screen. The file name comes from
 * GameData's level and, for low levels, the fixed clock. A headless backend draws the scene, so
 * the pixels can be checked, and further tests cover a failed write, an empty data folder and a
 * handler that is gone.
 */
#include "services/ScreenshotHandler.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/services/ServicesFixture.h"

namespace tonepath {
namespace {

// Differs from the dot in every colour channel, so a single pixel tells which of the two was drawn
// there.
constexpr platform::Color32 kBackground{10, 20, 30, 255};
constexpr platform::Color32 kDot{200, 40, 90, 255};

TEST(ScreenshotFileName, IsMadeFromTheLevelNumberAndForTheFirstNineTheWholeSecondsOfTheFixedClock) {
  struct Case {
    std::int32_t cLevel;
    double seconds;
    const char* name;
  };
  // The level counts from zero and is written plus one in three digits: 4 at 123.4 s gives 005 and
  // then 123. From level index 9 on the seconds are left out, so 9 at 55.5 s gives just 010.
  for (const Case& c : std::vector<Case>{{4, 123.4, "level005123.png"},
                                         {0, 0.99, "level0010.png"},
                                         {8, 7.0, "level0097.png"},
                                         {9, 55.5, "level010.png"},
                                         {41, 3.0, "level042.png"},
                                         {98, 3.0, "level099.png"},
                                         {99, 3.0, "level100.png"}}) {
    EXPECT_EQ(ScreenshotHandler::SnapshotFileName(c.cLevel, c.seconds), c.name) << c.cLevel << " at " << c.seconds;
  }
}

// The handler on a camera that sees one square dot, 100 pixels wide, centred at (740, 1260) from the
// top-left of a 1080 x 1920 picture.
class ScreenshotHandlerTest : public test::ServicesFixture {
 protected:
  void SetUp() override {
    Load([this](platform::Scene& scene) {
      platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
      cameraObject.SetTag("MainCamera");
      camera = &cameraObject.AddComponent<platform::Camera>();
      camera->backgroundColor = kBackground;
      handler = &cameraObject.AddComponent<ScreenshotHandler>();
      platform::GameObject& dot = scene.CreateObject("dot");
      // The picture shows 100 pixels per unit with y pointing up, so from the centre (540, 960)
      // this is 200 pixels right and 300 down, at (740, 1260).
      dot.transform().localPosition = {2.0f, -3.0f, 0.0f};
      dot.AddComponent<platform::SpriteRenderer>().sprite = std::make_shared<const platform::Sprite>(
          "dot", 100, 100, std::vector<platform::Color32>(100 * 100, kDot), 100.0f);
    });
    backend = std::make_unique<platform::HeadlessBackend>(engine);
  }
  // The backend was built on the engine, which belongs to the base fixture, so it is released
  // while the engine still exists.
  void TearDown() override { backend.reset(); }

  platform::Camera* camera = nullptr;
  ScreenshotHandler* handler = nullptr;
  std::unique_ptr<platform::HeadlessBackend> backend;
};

TEST_F(ScreenshotHandlerTest, OneRequestWritesOneFileNamedAfterTheLevelAndTheCameraDrawsToTheScreenAgain) {
  ASSERT_EQ(ScreenshotHandler::Instance(), handler);
  ASSERT_EQ(handler->snapCamera, camera);
  while (platform::Time::fixedTime() < 123.4f) Frames(1, 1.0f / 3.0f);
  // The loop may overshoot 123.4 by part of a step; below 124 the whole seconds in the name are
  // still 123.
  ASSERT_LT(platform::Time::fixedTime(), 124.0f);
  GameData::Instance().cLevel = 4;
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  EXPECT_TRUE(handler->screenshotPending);
  // More frames than one picture needs, so a request that was not cleared would go on taking
  // pictures.
  Frames(4, 1.0f / 30.0f);
  EXPECT_EQ(Files(), std::vector<std::string>{"level005123.png"});
  EXPECT_FALSE(handler->screenshotPending);
  EXPECT_EQ(camera->targetTexture, nullptr);
  // The texture made for the picture must be released, or each screenshot would leave one behind.
  EXPECT_EQ(platform::RenderTexture::liveCount(), 0);

  // Level 42 in two packs: the second picture replaces the first.
  GameData::Instance().cLevel = 41;
  // Index 41 has no seconds in its name, so both requests write level042.png whatever the clock
  // says.
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  Frames(1, 1.0f / 30.0f);
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  Frames(3, 1.0f / 30.0f);
  EXPECT_EQ(Files(), (std::vector<std::string>{"level005123.png", "level042.png"}));
}

TEST_F(ScreenshotHandlerTest, ThePngHoldsWhatTheCameraSawAtTheAskedSize) {
  // With index 99 the name does not depend on the time, so the test can open the file by a fixed
  // path.
  GameData::Instance().cLevel = 99;
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  Frames(2, 1.0f / 30.0f);
  const std::string path = (folder / "level100.png").string();
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order as red, green, blue, alpha, whatever format the PNG was loaded in,
  // so the bytes can be read by position.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  auto at = [png](int x, int y) {
    // Rows are found by the pitch, since a surface may pad them beyond width times 4 bytes.
    const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return platform::Color32{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(740, 1260), kDot);
  // The centre of the picture lies outside the dot, which covers about 690 to 790 across and 1210
  // to 1310 down.
  EXPECT_EQ(at(540, 960), kBackground);
  SDL_FreeSurface(png);
}

TEST_F(ScreenshotHandlerTest, AFailedWriteLeavesNoFileAndTheCameraDrawsToTheScreenAgain) {
  // A file where the data folder should be: no rights let a file be written inside it.
  std::ofstream(folder / "blocker") << "not a folder";
  platform::DataFolder::SetOverride(folder / "blocker");
  GameData::Instance().cLevel = 41;
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  Frames(3, 1.0f / 30.0f);
  EXPECT_EQ(Files(), std::vector<std::string>{"blocker"});
  // The camera and the pending flag must be restored on failure too, or the game would go on
  // drawing into the texture.
  EXPECT_EQ(camera->targetTexture, nullptr);
  EXPECT_FALSE(handler->screenshotPending);
}

TEST_F(ScreenshotHandlerTest, WithNoDataFolderNothingIsWrittenAnywhere) {
  platform::DataFolder::SetOverride({});
  // Copied into strings, because the pointer from getenv may not outlive the unsetenv below.
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  const std::string xdg = std::getenv("XDG_DATA_HOME") != nullptr ? std::getenv("XDG_DATA_HOME") : "";
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("HOME");
  // Taken while both variables are unset and kept, so the environment can be restored before the
  // test decides whether to skip.
  const bool none = platform::DataFolder::Path().empty();
  GameData::Instance().cLevel = 41;
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  Frames(2, 1.0f / 30.0f);
  // Restored ahead of the skip, which returns from the test; the environment is shared by the
  // whole process.
  if (!home.empty()) ::setenv("HOME", home.c_str(), 1);
  if (!xdg.empty()) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  if (!none) GTEST_SKIP() << "the application names a data folder";
  // An empty folder joined to the name with a slash would point at the root of the file system.
  EXPECT_FALSE(std::filesystem::exists("/level042.png"));
  EXPECT_EQ(camera->targetTexture, nullptr);
}

TEST_F(ScreenshotHandlerTest, RequestsAfterTheHandlerIsGoneAreDropped) {
  // The handler is a component of the camera's object, so both go together.
  platform::Destroy(camera->gameObject());
  Frames(1, 1.0f / 30.0f);
  EXPECT_EQ(ScreenshotHandler::Instance(), nullptr);
  // Both static calls must cope with having no instance, and neither may leave a file or a texture
  // behind.
  ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
  ScreenshotHandler::EnableSnapCam();
  Frames(2, 1.0f / 30.0f);
  EXPECT_EQ(Files(), std::vector<std::string>{});
  EXPECT_EQ(platform::RenderTexture::liveCount(), 0);
}

}  // namespace
}  // namespace tonepath
