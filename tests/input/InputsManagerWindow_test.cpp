// The board played as in the window: SDL mouse and key events through the desktop devices and the input
// frame service, the main camera's conversion, the real stroke input.

#include <SDL.h>

#include "input/InputsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputFrameService.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlInputDevices.h"
#include "tests/board/BoardPlayFixture.h"
#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

// A window 740 x 960 whose game area (540 x 960, half the reference size) sits between bars of 100 pixels.
constexpr float kBar = 100.0f;
constexpr float kAreaHeight = 960.0f;

// 5 x 5, colour 1 along row 0 and colour 2 along row 2.
class InputsManagerWindow : public test::BoardPlayFixture {
 protected:
  std::vector<std::string> PackRows() const override {
    return {test::LevelText(5, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}})};
  }
  void SetUp() override {
    platform::InputSystem::Reset();
    platform::Screen::SetSize(540, 960);
    test::BoardPlayFixture::SetUp();
    platform::GameObject& camera = engine.activeScene().CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera.AddComponent<platform::Camera>();
    inputs = &engine.activeScene().CreateObject("InputsManager").AddComponent<InputsManager>();
    inputs->guiManager = &gui;
    inputs->touchDotsCenter = center;
    platform::InputFrameService::Attach(engine);
    devices = std::make_unique<platform::SdlInputDevices>(
        [](platform::Vec2 w) { return platform::Vec2{w.x - kBar, kAreaHeight - w.y}; });
    Start(0);
    GlobalState::menuState = MenuState::inGameMenu;
    GlobalState::bottomMenuMode = BottomMenuMode::InGame;
    inputs->EnableActionMap(MenuState::inGameMenu);
    Step();
  }
  void TearDown() override {
    devices.reset();
    test::BoardPlayFixture::TearDown();
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    platform::InputSystem::Reset();
  }

  // The window pixel at the centre of a cell, through the camera (100 world units to the reference height).
  static SDL_Point Pixel(float worldX, float worldY) {
    const float pixelsPerUnit = kAreaHeight / 19.2f;
    return {static_cast<int>(worldX * pixelsPerUnit + 270.0f + kBar), static_cast<int>(kAreaHeight / 2 - worldY * pixelsPerUnit)};
  }
  static SDL_Point Cell(int x, int y) {
    const platform::Vec2 c = test::CellCentre(x, y, 5);
    return Pixel(c.x, c.y);
  }
  void Button(Uint8 button, bool down, SDL_Point at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    devices->HandleEvent(e);
    pointer = at;
  }
  void MoveTo(SDL_Point at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = at.x;
    e.motion.y = at.y;
    e.motion.xrel = at.x - pointer.x;
    e.motion.yrel = at.y - pointer.y;
    e.motion.state = SDL_BUTTON_LMASK;
    devices->HandleEvent(e);
    pointer = at;
  }
  void Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    devices->HandleEvent(e);
  }

  RecordingGuiHub gui;
  InputsManager* inputs = nullptr;
  std::unique_ptr<platform::SdlInputDevices> devices;
  SDL_Point pointer{0, 0};
};

TEST_F(InputsManagerWindow, AMouseDragAcrossTheCellsJoinsAPair) {
  Button(SDL_BUTTON_LEFT, true, Cell(0, 0));
  Step();
  for (int x = 1; x <= 4; ++x) {
    MoveTo(Cell(x, 0));
    Step();
  }
  EXPECT_EQ(model().linkedVorkets[1], 1) << "joined as the pointer reaches the partner";
  Button(SDL_BUTTON_LEFT, false, Cell(4, 0));
  Step();
  EXPECT_EQ(model().paths[1], (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(model().triesCount, 1);
  EXPECT_EQ(hub.progress, std::vector<int32_t>{50}) << "the release ran the win check";
}

TEST_F(InputsManagerWindow, AFastDragReachesTheBoardSampleBySampleWithinOneFrame) {
  // The whole stroke between two frames: every motion event the window reports is handled in order.
  const SDL_Point from = Cell(0, 2), to = Cell(4, 2);
  Button(SDL_BUTTON_LEFT, true, from);
  for (int px = from.x + 10; px <= to.x; px += 10) MoveTo({px, from.y});
  Button(SDL_BUTTON_LEFT, false, to);
  Step();
  EXPECT_EQ(model().paths[2], (std::vector<int32_t>{10, 11, 12, 13, 14}));
  EXPECT_EQ(model().linkedVorkets[2], 1);
}

TEST_F(InputsManagerWindow, APointerThatJumpsPastACellIsNotFilledIn) {
  // The positions reach the board as reported; the board refuses a cell that is not next to the path's end.
  Button(SDL_BUTTON_LEFT, true, Cell(0, 0));
  MoveTo(Cell(2, 0));
  MoveTo(Cell(3, 0));
  Button(SDL_BUTTON_LEFT, false, Cell(3, 0));
  Step();
  EXPECT_EQ(model().paths[1], std::vector<int32_t>{0});
}

TEST_F(InputsManagerWindow, ClicksInTheLetterboxBarsAndOffTheBoardStartNoStroke) {
  Button(SDL_BUTTON_LEFT, true, {10, 480});
  MoveTo(Cell(1, 0));
  Button(SDL_BUTTON_LEFT, false, Cell(1, 0));
  Button(SDL_BUTTON_LEFT, true, Cell(2, 4));
  Button(SDL_BUTTON_LEFT, false, Cell(2, 4));
  Step();
  EXPECT_FALSE(model().isHolding);
  EXPECT_EQ(model().triesCount, 0);
}

TEST_F(InputsManagerWindow, EscapeAndTheRightButtonOpenTheQuitPromptInPlay) {
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  Step();
  EXPECT_EQ(gui.calls, std::vector<std::string>{"QuitToLevelsMenu(true)"});
  GlobalState::bottomMenuMode = BottomMenuMode::QuitGame;
  Button(SDL_BUTTON_RIGHT, true, Cell(2, 2));
  Button(SDL_BUTTON_RIGHT, false, Cell(2, 2));
  Step();
  EXPECT_EQ(gui.calls, (std::vector<std::string>{"QuitToLevelsMenu(true)", "QuitToLevelsMenuCanceled(true)"}));
  EXPECT_EQ(model().triesCount, 0) << "the right button draws nothing";
}

}  // namespace
}  // namespace tonepath::testing
