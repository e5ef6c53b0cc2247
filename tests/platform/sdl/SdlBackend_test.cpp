#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"

namespace platform {
namespace {

class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Runs under SDL_VIDEODRIVER=offscreen (set by the test runner).
class SdlBackendTest : public ::testing::Test {
 protected:
  ~SdlBackendTest() override { Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight); }
  Engine engine;
};

TEST_F(SdlBackendTest, RunsFramesInAWindowWhoseGameAreaKeepsThePortraitAspect) {
  auto& counter = engine.activeScene().CreateObject("C").AddComponent<Counter>();
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  int drawn = 0;
  const int pass = SdlBackend::AddDrawPass([&](SDL_Renderer*, const SDL_Rect&) { ++drawn; });
  EXPECT_EQ(backend.Run(5), 5);
  SdlBackend::RemoveDrawPass(pass);
  EXPECT_EQ(counter.updates, 5);
  EXPECT_EQ(drawn, 5);
  const SDL_Rect& area = backend.gameArea();
  EXPECT_NEAR(static_cast<double>(area.w) / area.h, 1080.0 / 1920.0, 0.01);
  EXPECT_EQ(Screen::width(), area.w);
  EXPECT_EQ(Screen::height(), area.h);
}

TEST_F(SdlBackendTest, WideWindowIsLetterboxedAndPointsMapIntoTheGameArea) {
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  SDL_SetWindowSize(backend.window(), 800, 400);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_PushEvent(&resize);
  backend.Run(1);
  int outW = 0;
  int outH = 0;
  SDL_GetRendererOutputSize(backend.renderer(), &outW, &outH);
  const SDL_Rect& area = backend.gameArea();
  EXPECT_EQ(area.h, outH);
  EXPECT_EQ(area.x, (outW - area.w) / 2);
  int winW = 0;
  int winH = 0;
  SDL_GetWindowSize(backend.window(), &winW, &winH);
  const Vec2 centre = backend.WindowToScreen(static_cast<float>(winW) / 2.0f, static_cast<float>(winH) / 2.0f);
  EXPECT_NEAR(centre.x, static_cast<float>(area.w) / 2.0f, 1.0f);
  EXPECT_NEAR(centre.y, static_cast<float>(area.h) / 2.0f, 1.0f);
  const Vec2 bottomLeft = backend.WindowToScreen(static_cast<float>(area.x), static_cast<float>(winH));
  EXPECT_NEAR(bottomLeft.x, 0.0f, 1.0f);
  EXPECT_NEAR(bottomLeft.y, 0.0f, 1.0f);
}

TEST_F(SdlBackendTest, WindowCloseAndQuitRequestsEndTheLoopInOrder) {
  struct QuitProbe : Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
  };
  auto& probe = engine.activeScene().CreateObject("P").AddComponent<QuitProbe>();
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(backend.Run(100), 0);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(probe.quits, 1);
}

TEST_F(SdlBackendTest, EventHandlersSeeEveryEvent) {
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  int seen = 0;
  const int handler = SdlBackend::AddEventHandler([&](const SDL_Event& e) {
    if (e.type == SDL_USEREVENT) ++seen;
  });
  SDL_Event user{};
  user.type = SDL_USEREVENT;
  SDL_PushEvent(&user);
  SDL_PushEvent(&user);
  backend.Run(1);
  SdlBackend::RemoveEventHandler(handler);
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace platform
