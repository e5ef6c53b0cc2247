/*
 * Runs the SDL backend against small scenes and checks its frame loop, layout, event routing and
 * drawing. A test opens a window, pushes events into SDL's queue, calls Run with a frame limit,
 * and then looks at counters raised by behaviours, draw passes or handlers. Game steps and drawn
 * pictures are counted apart, because a frame can run without being drawn, and a paused window can
 * be drawn without running a frame. Draw passes, handlers and filters are registered through
 * static calls, so each test removes its own. The Screen size is shared by the process as well and
 * is put back afterwards.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/sdl/FramePicture.h"

namespace platform {
namespace {

// Update runs once per game step, so the count tells steps apart from pictures drawn.
class Counter : public Behaviour {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Runs under SDL_VIDEODRIVER=offscreen (set by the test runner).
class SdlBackendTest : public ::testing::Test {
 protected:
  // Opening a window sets the shared Screen to the game area's size; left so, it would change the
  // layout other tests in the process see.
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
  // The pass is not tied to this backend object and holds a reference to the local counter, so it
  // must not stay registered after the test returns.
  SdlBackend::RemoveDrawPass(pass);
  EXPECT_EQ(counter.updates, 5);
  // This pass gives no picture function, and all five frames are drawn. The picture test further
  // down registers one, and there unchanged frames are skipped.
  EXPECT_EQ(drawn, 5);
  const SDL_Rect& area = backend.gameArea();
  EXPECT_NEAR(static_cast<double>(area.w) / area.h, 1080.0 / 1920.0, 0.01);
  EXPECT_EQ(Screen::width(), area.w);
  EXPECT_EQ(Screen::height(), area.h);
}

// A stop signal that comes while the game is still starting, after the window opened and before the first
// frame, ends the run in order at its first frame with the signal's status; SDL's own handlers would
// have made it a plain quit (status 0).
TEST_F(SdlBackendTest, AStopSignalDuringStartUpEndsTheRunAtItsFirstFrame) {
  auto& counter = engine.activeScene().CreateObject("C").AddComponent<Counter>();
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  // raise returns only after the handler has run, so the signal is already recorded when Run
  // starts. Run then stops before any update, though 100 frames were allowed.
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(backend.Run(100), 0);
  EXPECT_EQ(counter.updates, 0);
  EXPECT_EQ(backend.stoppedBy(), SIGTERM);
}

TEST_F(SdlBackendTest, WideWindowIsLetterboxedAndPointsMapIntoTheGameArea) {
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  SDL_SetWindowSize(backend.window(), 800, 400);
  // Pushed by hand, so that the new layout does not hang on the video driver sending its own
  // resize event.
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SDL_PushEvent(&resize);
  backend.Run(1);
  int outW = 0;
  int outH = 0;
  SDL_GetRendererOutputSize(backend.renderer(), &outW, &outH);
  const SDL_Rect& area = backend.gameArea();
  // The height is the limit here. If the output is 800 by 400 like the window, the area is 400 *
  // 1080 / 1920 = 225 wide, with 287 pixels to its left.
  EXPECT_EQ(area.h, outH);
  EXPECT_EQ(area.x, (outW - area.w) / 2);
  int winW = 0;
  int winH = 0;
  SDL_GetWindowSize(backend.window(), &winW, &winH);
  const Vec2 centre = backend.WindowToScreen(static_cast<float>(winW) / 2.0f, static_cast<float>(winH) / 2.0f);
  EXPECT_NEAR(centre.x, static_cast<float>(area.w) / 2.0f, 1.0f);
  EXPECT_NEAR(centre.y, static_cast<float>(area.h) / 2.0f, 1.0f);
  // Window y grows downward and screen y upward, so the window's bottom edge at the area's left
  // side maps to the origin.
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
  // The close is read from the queue before the first frame, so none runs, and the behaviour still
  // gets its quit call exactly once.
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
  // SDL_PushEvent copies the event, so one variable can be queued twice. Both copies are handed
  // out within the single frame.
  SDL_PushEvent(&user);
  SDL_PushEvent(&user);
  backend.Run(1);
  SdlBackend::RemoveEventHandler(handler);
  EXPECT_EQ(seen, 2);
}

TEST_F(SdlBackendTest, AnEventAFilterTakesReachesNoHandlerWhileTheBackendStillSeesIt) {
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  std::vector<Sint32> handled;
  std::vector<Sint32> filtered;
  const int handler = SdlBackend::AddEventHandler([&](const SDL_Event& e) {
    if (e.type == SDL_USEREVENT) handled.push_back(e.user.code);
  });
  // Returning true takes the event. The filter notes the code before it decides, so it sees both 1
  // and 2, while the handler gets only 2.
  const int filter = SdlBackend::AddEventFilter([&](const SDL_Event& e) {
    if (e.type != SDL_USEREVENT) return false;
    filtered.push_back(e.user.code);
    return e.user.code == 1;
  });
  for (const Sint32 code : {1, 2}) {
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    user.user.code = code;
    SDL_PushEvent(&user);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Takes the window close, to show that the backend acts on it all the same.
  const int greedy = SdlBackend::AddEventFilter([](const SDL_Event& e) { return e.type == SDL_QUIT; });
  SDL_PushEvent(&quit);
  backend.Run(3);
  SdlBackend::RemoveEventFilter(greedy);
  SdlBackend::RemoveEventFilter(filter);
  SdlBackend::RemoveEventHandler(handler);
  EXPECT_EQ(filtered, (std::vector<Sint32>{1, 2}));
  EXPECT_EQ(handled, std::vector<Sint32>{2});
  EXPECT_TRUE(Application::quitRequested()) << "a window close is the backend's whatever the filters take";
}

TEST_F(SdlBackendTest, WindowCannotShrinkBelowAUsablePortraitSize) {
  SdlBackend backend(engine);
  std::string error;
  ASSERT_TRUE(backend.Open("test", error)) << error;
  int minW = 0;
  int minH = 0;
  SDL_GetWindowMinimumSize(backend.window(), &minW, &minH);
  // At this aspect a height of 320 goes with a width of 180. The tolerance below leaves room for
  // rounding to whole pixels.
  EXPECT_GE(minH, 320);
  EXPECT_NEAR(static_cast<double>(minW) / minH, 1080.0 / 1920.0, 0.01);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  EXPECT_LE(minH, h);
  // SDL itself holds the size to the minimum set on the window, so asking for 1 by 1 ends at minW
  // by minH or more.
  SDL_SetWindowSize(backend.window(), 1, 1);
  SDL_GetWindowSize(backend.window(), &w, &h);
  EXPECT_GE(w, minW);
  EXPECT_GE(h, minH);
}

// Every frame runs the game's step; the window draws only the frames whose picture differs from the one
// it shows: a pass's own picture, a sprite, the camera's background, or pixels the window lost. A case
// changes one of them in the update of the frames it names. The software renderer draws a sprite from
// its own copy at its shown size and colour from the second frame it is shown so: that frame draws too.
TEST(SdlBackendPicture, AFrameIsDrawnOnlyWhenItsPictureDiffersFromTheOneShown) {
  // What a case may change. The pointers are filled in per case, the window last, since it exists
  // only after Open.
  struct World {
    int passPicture = 0;
    SpriteRenderer* sprite = nullptr;
    Camera* camera = nullptr;
    SDL_Window* window = nullptr;
  };
  struct Changer : Behaviour {
    std::function<void(int frame)> change;
    int frame = 0;
    // Frames count from 0, and the count is raised after the value is passed on: a change at f ==
    // 2 comes in the third frame, and frame ends as the number of updates.
    void Update() override { change(frame++); }
  };
  struct Case {
    const char* name;
    std::function<void(World&, int frame)> change;
    int draws;  // of 6 frames
  };
  const auto uncover = [](SDL_Window* window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&event);
  };
  // Frames 0 and 1 draw in every case, the second for the sprite's copy, and that makes the 2 of
  // the first case. With f / 2 the picture runs 0, 0, 1, 1, 2, 2, which adds frames 2 and 4. The
  // tint at frame 4 needs a new copy, so frames 4 and 5 both draw. A picture that changes at frame
  // 3 and back at 4 differs from the one shown both times.
  const Case cases[] = {
      {"nothing changes", [](World&, int) {}, 2},
      {"the pass's picture changes every other frame", [](World& w, int f) { w.passPicture = f / 2; }, 4},
      {"the pass's picture changes and changes back", [](World& w, int f) { w.passPicture = f == 3 ? 1 : 0; }, 4},
      {"a sprite moves once", [](World& w, int f) { if (f == 2) w.sprite->transform().localPosition = {0.5f, 0, 0}; }, 3},
      {"a sprite is tinted once", [](World& w, int f) { if (f == 4) w.sprite->color = Color(Color32{9, 9, 9, 255}); }, 4},
      {"a sprite is hidden once", [](World& w, int f) { if (f == 2) w.sprite->gameObject().SetActive(false); }, 3},
      {"the background turns", [](World& w, int f) { if (f == 3) w.camera->backgroundColor = Color::white(); }, 3},
      // Pushed in frame 1's update, handled at the start of frame 2.
      {"the window is uncovered", [&](World& w, int f) { if (f == 1) uncover(w.window); }, 3},
  };
  for (const Case& c : cases) {
    Engine engine;
    World world;
    world.camera = &engine.activeScene().CreateObject("Main Camera").AddComponent<Camera>();
    world.sprite = &engine.activeScene().CreateObject("S").AddComponent<SpriteRenderer>();
    world.sprite->sprite = std::make_shared<const Sprite>(
        "dot", 8, 8, std::vector<Color32>(64, Color32{200, 100, 50, 255}));
    auto& changer = engine.activeScene().CreateObject("C").AddComponent<Changer>();
    changer.change = [&](int frame) { c.change(world, frame); };
    SdlBackend backend(engine);
    std::string error;
    ASSERT_TRUE(backend.Open("test", error)) << error;
    world.window = backend.window();
    int drawn = 0;
    // The first function runs only when a frame is drawn. The second tells the backend what the
    // pass would show, so that it can compare this with the picture on screen.
    const int pass = SdlBackend::AddDrawPass([&](SDL_Renderer*, const SDL_Rect&) { ++drawn; },
                                             [&](const SDL_Rect&, FramePicture& p) { p.Add(world.passPicture); });
    EXPECT_EQ(backend.Run(6), 6) << c.name;
    SdlBackend::RemoveDrawPass(pass);
    EXPECT_EQ(changer.frame, 6) << c.name << ": the game steps whether drawn or not";
    EXPECT_EQ(drawn, c.draws) << c.name;
    EXPECT_EQ(backend.framesPresented(), c.draws) << c.name;
  }
  // These cases use no fixture, so the shared size is put back here.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

// A focused window's frames draw as usual; an unfocused one runs no frame and draws only to give back
// what the window lost. Each case ends by a window close from a timer.
TEST(SdlBackendPause, UnfocusedWindowRunsNoFrameAndRedrawsOnlyWhatItLost) {
  struct Case {
    const char* name;
    std::vector<Uint8> events;
    int draws;
  };
  // The events wait in the queue before Run starts, so the focus is gone before a first frame
  // could step. Two exposures read together are answered by one drawing.
  const Case cases[] = {
      {"focus lost only", {SDL_WINDOWEVENT_FOCUS_LOST}, 0},
      {"uncovered", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED}, 1},
      {"resized", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SIZE_CHANGED}, 1},
      {"uncovered twice at once", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_EXPOSED}, 1},
  };
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
  for (const Case& c : cases) {
    Engine engine;
    auto& counter = engine.activeScene().CreateObject("C").AddComponent<Counter>();
    SdlBackend backend(engine);
    std::string error;
    ASSERT_TRUE(backend.Open("test", error)) << error;
    // With this set to true the game would go on stepping without focus, and the update count
    // would not stay 0.
    Application::runInBackground = false;
    int drawn = 0;
    const int pass = SdlBackend::AddDrawPass([&](SDL_Renderer*, const SDL_Rect&) { ++drawn; });
    for (const Uint8 what : c.events) {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.windowID = SDL_GetWindowID(backend.window());
      event.window.event = what;
      SDL_PushEvent(&event);
    }
    // Run has no frame limit here and a paused window steps no frames, so this close is what ends
    // the loop. The callback runs on SDL's timer thread, from which pushing an event is allowed;
    // returning 0 keeps the timer from firing again.
    const SDL_TimerID close = SDL_AddTimer(
        400,
        [](Uint32, void*) -> Uint32 {
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return 0;
        },
        nullptr);
    EXPECT_EQ(backend.Run(std::nullopt), 0) << c.name;
    SDL_RemoveTimer(close);
    SdlBackend::RemoveDrawPass(pass);
    EXPECT_EQ(counter.updates, 0) << c.name;
    EXPECT_EQ(drawn, c.draws) << c.name;
  }
  SDL_QuitSubSystem(SDL_INIT_TIMER);
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
}

// Without a known session bus, opening the video system would fork a helper to start one while the
// game's workers run; a bus the user has is kept.
TEST(SdlBackendProcess, NoSessionBusIsStartedAndAKnownOneIsKept) {
  const char* const before = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied into a string because the pointer from getenv may no longer be valid once the variable
  // is changed.
  const std::optional<std::string> saved = before != nullptr ? std::optional<std::string>(before) : std::nullopt;
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  SdlBackend::PrepareProcess();
  // With no address set, PrepareProcess writes this value itself; an address that is already
  // there, as in the second half, is left as it was.
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  SdlBackend::PrepareProcess();
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1000/bus");
  // A variable that was not set before is removed rather than set to empty text, so later tests
  // find the environment as it was.
  if (saved) {
    setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

}  // namespace
}  // namespace platform
