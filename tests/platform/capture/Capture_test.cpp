// A capture as the game makes one: a camera armed with a target texture draws into it, a behaviour on
// the camera's object reads it after the frame and writes a PNG. In both backends, through the same
// software drawing.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/capture/File.h"
#include "platform/capture/Texture2D.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The two colours differ in each of red, green and blue, so an exact match on a pixel tells dot
// from background.
constexpr Color32 kBackground{10, 20, 30, 255};
constexpr Color32 kDot{200, 40, 90, 255};

// Arms its camera for one capture and writes it, as the game's screenshot handler does.
class Snapshot : public Behaviour {
 public:
  // Both steps are needed: the texture makes the camera draw off screen, and the flag makes the
  // next post-render call save it. Arming again before that call replaces the texture but still
  // leads to one write.
  void Arm(int width, int height) {
    gameObject().GetComponent<Camera>()->targetTexture = RenderTexture::GetTemporary(width, height, 16);
    pending = true;
  }
  void OnPostRender() override {
    // Counted before the early return, so frames without a capture are counted too.
    ++postRenders;
    if (!pending) return;
    // Cleared before the assertion below, which leaves the function when it fails; otherwise a
    // failed capture would be tried again on each later frame.
    pending = false;
    const RenderTexture* target = RenderTexture::active();
    ASSERT_NE(target, nullptr);
    Texture2D shot(target->width(), target->height(), TextureFormat::ARGB32, false);
    EXPECT_TRUE(shot.ReadPixels({0, 0, target->width(), target->height()}, 0, 0));
    // The result is stored, not asserted, because one test expects the write to fail.
    written.push_back(File::WriteAllBytes(path, shot.EncodeToPNG()));
    // Runs whether or not the write worked. The camera's own pointer is passed, and the tests rely
    // on it being null afterwards, which sends the camera back to the screen.
    RenderTexture::ReleaseTemporary(gameObject().GetComponent<Camera>()->targetTexture);
  }

  fs::path path;
  bool pending = false;
  int postRenders = 0;
  std::vector<bool> written;
};

enum class Backend { headless, window };

// Each test runs once per backend on the same scene. Just one of `headless` and `window` is set,
// according to the parameter.
class CaptureTest : public ::testing::TestWithParam<Backend> {
 protected:
  CaptureTest() {
    // The process id keeps test runs going on at the same time out of each other's folders. Tests
    // within one process share the name, so the folder is emptied first.
    folder = fs::path(::testing::TempDir()) / ("tonepath_capture_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    GameObject& cameraObject = engine.activeScene().CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    snapshot = &cameraObject.AddComponent<Snapshot>();
    snapshot->path = folder / "level042.png";
    // One world unit is 100 pixels at the reference height; the dot's centre is 2 right of and 3 below
    // the camera, at (740, 1260) from the top-left.
    GameObject& dot = engine.activeScene().CreateObject("dot");
    dot.transform().localPosition = {2.0f, -3.0f, 0.0f};
    // 100 pixels at 100 pixels per unit make the dot one world unit wide, so in a capture at the
    // reference size it spans x from 690 to 790 and y from 1210 to 1310.
    dot.AddComponent<SpriteRenderer>().sprite = std::make_shared<const Sprite>(
        "dot", 100, 100, std::vector<Color32>(100 * 100, kDot), 100.0f);
    if (GetParam() == Backend::headless) {
      headless = std::make_unique<HeadlessBackend>(engine);
    } else {
      window = std::make_unique<SdlBackend>(engine);
      std::string error;
      // A fatal assertion cannot be used in a constructor, since it returns a value-less return
      // from the function, so a failed open is reported and the test body still runs.
      EXPECT_TRUE(window->Open("capture", error)) << error;
    }
  }
  // The backend goes first, while the engine it was built on still exists. The screen size is
  // static state shared by all tests and has to be put back. The error code overload keeps a
  // failed clean-up from throwing out of the destructor.
  ~CaptureTest() override {
    window.reset();
    headless.reset();
    Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
  }
  // Directory order is unspecified, so a test that expects more than one file would have to sort
  // this list first.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
    return files;
  }

  Engine engine;
  fs::path folder;
  Camera* camera = nullptr;
  Snapshot* snapshot = nullptr;
  std::unique_ptr<HeadlessBackend> headless;
  std::unique_ptr<SdlBackend> window;
};

TEST_P(CaptureTest, OneArmWritesOneFileHoweverManyFramesFollow) {
  Frames(1);
  snapshot->Arm(Screen::kReferenceWidth, Screen::kReferenceHeight);
  snapshot->Arm(Screen::kReferenceWidth, Screen::kReferenceHeight);
  EXPECT_EQ(RenderTexture::liveCount(), 1) << "a second arm keeps one texture";
  // Taken after the first frame, so the difference covers just the five frames that follow.
  const int before = snapshot->postRenders;
  Frames(5);
  EXPECT_EQ(snapshot->postRenders - before, 5) << "every frame the camera draws ends in its post-render call";
  EXPECT_EQ(snapshot->written, std::vector<bool>{true});
  EXPECT_EQ(Files(), std::vector<fs::path>{"level042.png"}) << "no temporary file is left";
  EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
  EXPECT_EQ(RenderTexture::liveCount(), 0);
}

TEST_P(CaptureTest, ThePngHasTheAskedSizeAndTheSceneInIt) {
  // Read before the capture rather than assumed, since a backend may run at a size other than the
  // reference.
  const int screenWidth = Screen::width();
  snapshot->Arm(Screen::kReferenceWidth, Screen::kReferenceHeight);
  Frames(2);
  EXPECT_EQ(Screen::width(), screenWidth) << "the screen keeps its size after a capture at another";
  SDL_Surface* loaded = IMG_Load(snapshot->path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // This format fixes the bytes in memory as red, green, blue, alpha on any byte order, which the
  // pixel reader below depends on.
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  auto at = [png](int x, int y) {
    // Rows are stepped by the pitch, because a surface may pad its rows beyond width * 4 bytes.
    const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
    return Color32{p[0], p[1], p[2], p[3]};
  };
  // Also catches an image written upside down: the dot would then be centred at y = 1920 - 1260 =
  // 660 and this pixel would be background.
  EXPECT_EQ(at(740, 1260), kDot);
  // The dot reaches 50 pixels from its centre, so 45 is still inside and 55 is outside. Together
  // these pin its size as well as its place.
  EXPECT_EQ(at(740 - 45, 1260 + 45), kDot);
  EXPECT_EQ(at(740 - 55, 1260), kBackground);
  EXPECT_EQ(at(540, 960), kBackground);
  SDL_FreeSurface(png);
}

TEST_P(CaptureTest, AFailedWriteLeavesNoFileAndTheCameraOnTheScreen) {
  // The folder is not empty, so a file cannot simply be moved over it.
  fs::create_directories(folder / "level042.png" / "inside");  // a folder where the file should go
  snapshot->Arm(64, 64);
  Frames(1);
  // The second failure is of another kind: the parent folder does not exist, so there is nowhere
  // to create the file.
  snapshot->path = folder / "missing" / "level043.png";
  snapshot->Arm(64, 64);
  Frames(2);
  EXPECT_EQ(snapshot->written, (std::vector<bool>{false, false}));
  // The one name listed is the blocking folder itself.
  EXPECT_EQ(Files(), std::vector<fs::path>{"level042.png"}) << "no temporary file, no half file";
  EXPECT_TRUE(fs::is_directory(folder / "level042.png" / "inside"));
  EXPECT_EQ(camera->targetTexture, nullptr);
}

// The generator names each run after its backend, so a failure report shows which one broke.
INSTANTIATE_TEST_SUITE_P(BothBackends, CaptureTest, ::testing::Values(Backend::headless, Backend::window),
                         [](const ::testing::TestParamInfo<Backend>& c) {
                           return std::string(c.param == Backend::headless ? "Headless" : "Window");
                         });

TEST(File, ReplacesAnOlderFileWhole) {
  const fs::path file = fs::path(::testing::TempDir()) / ("tonepath_file_" + std::to_string(::getpid()));
  // The old text is longer than the new, so writing over it without cutting the file would leave a
  // tail and fail the comparison.
  std::ofstream(file) << "an older and longer content";
  ASSERT_TRUE(File::WriteAllBytes(file, {'n', 'e', 'w'}));
  std::ifstream in(file);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "new");
  // A file created for its owner alone and then moved into place would fail here.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
  fs::remove(file);
}

}  // namespace
}  // namespace platform
