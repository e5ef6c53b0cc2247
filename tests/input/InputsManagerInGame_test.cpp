/*
 * Follows touches, mouse, keys and gamepad buttons during play from the simulated devices through
 * InputsManager to the recorded board and GUI. A stroke should reach the board as Over, Down,
 * further Overs and Up in world points, with skipped cells filled in when the board supplies a
 * grid. Input counts only while the in-game map is on and GlobalState::menuState is inGameMenu,
 * and many tests break one of these two conditions at a time. Further tests cover lost releases,
 * the press threshold, the pause keys and the fallback to the main camera.
 */
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/MouseAsTouch.h"
#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

using platform::InputSystem;
using platform::Vec2;

class InputsManagerInGame : public InputsManagerTest {
 protected:
  // The device members are initialised before this body runs, so they exist when the map is
  // enabled.
  InputsManagerInGame() {
    GlobalState::menuState = MenuState::inGameMenu;
    manager.EnableActionMap(MenuState::inGameMenu);
  }
  // Each call is one report with its own update. Two positions queued here are therefore never
  // merged, and the distance between them is the jump the manager sees.
  void Touch(int slot, bool pressed, Vec2 position) {
    InputSystem::QueueTouch(touchscreen, slot, pressed, position);
    InputSystem::Update();
  }

  platform::Touchscreen& touchscreen = InputSystem::AddTouchscreen("Touch");
  platform::InputDevice& keyboard = InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
};

TEST_F(InputsManagerInGame, TouchDownMoveAndLiftReachTheBoardInWorldPoints) {
  Touch(0, true, {640.0f, 1160.0f});
  Touch(0, true, {740.0f, 1160.0f});
  Touch(0, true, {740.0f, 1260.0f});
  Touch(0, false, {740.0f, 1260.0f});
  // World points are (pixel - (540, 960)) / 100, so (640, 1160) is (1, 2). The position comes
  // before the press, which lets the board know the cell when Down arrives. The lift adds no Over
  // because the finger has not moved.
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Over 1,2", "Down 1,2", "Over 2,2", "Over 2,3", "Up"}));
}

TEST_F(InputsManagerInGame, ASecondFingerNeitherPressesAgainNorMovesThePrimaryPoint) {
  Touch(0, true, {540.0f, 960.0f});
  Touch(1, true, {840.0f, 960.0f});
  Touch(1, false, {840.0f, 960.0f});
  Touch(0, false, {540.0f, 960.0f});
  // The second finger is at (3, 0) in world points. That point never appears, and neither does a
  // second Down or Up; the primary point is merely reported once more.
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Over 0,0", "Down 0,0", "Over 0,0", "Up"}));
}

TEST_F(InputsManagerInGame, MousePlaysTheBoardThroughItsTouchscreen) {
  // Takes the fixture's touchscreen away, so that the touches can only come from the mouse.
  InputSystem::RemoveDevice(touchscreen);
  platform::MouseAsTouch mouse;
  mouse.Moved({100.0f, 100.0f}, {1.0f, 1.0f});
  InputSystem::Update();
  board.calls.clear();  // hovering reports the last touch point, which the board ignores while not holding
  mouse.Button(platform::MouseButton::Left, true, {640.0f, 960.0f});
  InputSystem::Update();
  mouse.Moved({740.0f, 960.0f}, {100.0f, 0.0f});
  InputSystem::Update();
  mouse.Button(platform::MouseButton::Left, false, {740.0f, 960.0f});
  InputSystem::Update();
  std::vector<std::string> downsAndUps;
  for (const std::string& c : board.calls) {
    // Leaves the number of Over reports open and compares just the presses and releases.
    if (c.rfind("Over", 0) != 0) downsAndUps.push_back(c);
  }
  EXPECT_EQ(downsAndUps, (std::vector<std::string>{"Down 1,0", "Up"}));
  // The last call before Up must be the end of the drag: (740 - 540) / 100 = 2.
  EXPECT_EQ(board.calls.at(board.calls.size() - 2), "Over 2,0");
}

// With a 5 x 5 board of unit cells around the world origin (cell (x, y) centred at (x - 2, y - 2)).
TEST_F(InputsManagerInGame, AJumpOverCellsFeedsEachCellBetweenTwiceThenTheReportedPoint) {
  // The touch jumps from cell (0, 0) to (4, 0). The cells (1, 0), (2, 0) and (3, 0) between them,
  // centred at x = -1, 0 and 1, are each fed twice, then the reported point follows once. The last
  // move stays within cell (4, 0) and so adds no filled points.
  const struct {
    const char* name;
    bool grid;
    std::vector<std::string> calls;
  } cases[] = {
      {"with the board's cells", true,
       {"Over -2,-2", "Down -2,-2", "Over -1,-2", "Over -1,-2", "Over 0,-2", "Over 0,-2", "Over 1,-2", "Over 1,-2",
        "Over 2,-2", "Over 2,-1.5", "Up"}},
      {"without a board", false, {"Over -2,-2", "Down -2,-2", "Over 2,-2", "Over 2,-1.5", "Up"}},
  };
  for (const auto& c : cases) {
    board.calls.clear();
    // Drops the grid of the case before; without one, only the reported points reach the board.
    board.grid.reset();
    if (c.grid) board.grid = BoardPointerGrid{{-2.5f, -2.5f}, {1.0f, 1.0f}, 5};
    Touch(0, true, {340.0f, 760.0f});
    Touch(0, true, {740.0f, 760.0f});  // four cells to the right in one report
    Touch(0, true, {740.0f, 810.0f});  // within the same cell
    Touch(0, false, {740.0f, 810.0f});
    EXPECT_EQ(board.calls, c.calls) << c.name;
  }
}

TEST_F(InputsManagerInGame, BetweenStrokesAPositionGoesToTheBoardAlone) {
  board.grid = BoardPointerGrid{{-2.5f, -2.5f}, {1.0f, 1.0f}, 5};
  Touch(0, true, {340.0f, 760.0f});
  Touch(0, false, {340.0f, 760.0f});
  // The next stroke starts far from where the last one ended.
  Touch(0, true, {740.0f, 1160.0f});
  Touch(0, false, {740.0f, 1160.0f});
  // A finger already down when play begins: its press never reached the board.
  GlobalState::menuState = MenuState::loadingInGame;
  // This press falls outside play and is not passed on. Back in play, the next report therefore
  // has no earlier point to fill from and gives a single Over without a Down.
  Touch(0, true, {340.0f, 760.0f});
  GlobalState::menuState = MenuState::inGameMenu;
  Touch(0, true, {740.0f, 1160.0f});
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Over -2,-2", "Down -2,-2", "Up", "Over 2,2", "Down 2,2", "Up",
                                                   "Over 2,2"}));
  // Ends the open touch and discards its calls, so the loop below starts from a lifted finger.
  Touch(0, false, {740.0f, 1160.0f});
  board.calls.clear();

  // A stroke whose release goes elsewhere: while the maps are off for a menu slide, and outside play.
  for (const bool switchMaps : {true, false}) {
    Touch(0, true, {340.0f, 760.0f});
    if (switchMaps) {
      manager.DisableActionMaps();
    } else {
      GlobalState::menuState = MenuState::loadingInGame;
    }
    // The board gets no Up for this lift, as either the maps are off or the state is not
    // inGameMenu. The manager still has to forget the old point.
    Touch(0, false, {340.0f, 760.0f});
    GlobalState::menuState = MenuState::inGameMenu;
    manager.EnableActionMap(MenuState::inGameMenu);
    Touch(0, true, {740.0f, 1160.0f});
    Touch(0, false, {740.0f, 1160.0f});
  }
  // Both ways of losing the release give the same five calls. The second stroke opens with Over
  // 2,2 directly; a fill from the stale point (-2, -2) would put the cells of the diagonal before
  // it.
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Over -2,-2", "Down -2,-2", "Over 2,2", "Down 2,2", "Up",
                                                   "Over -2,-2", "Down -2,-2", "Over 2,2", "Down 2,2", "Up"}));
}

TEST_F(InputsManagerInGame, WithoutATouchscreenClicksReachTheHandlerButNeverTheBoard) {
  InputSystem::RemoveDevice(touchscreen);
  Tap(keyboard, "space");
  platform::InputDevice& pad = InputSystem::AddDevice(platform::DeviceKind::Gamepad, "Pad");
  Tap(pad, "buttonSouth");
  // No Over, Down or Up may appear, since there is no touch point that a click could refer to.
  EXPECT_TRUE(board.calls.empty());
}

TEST_F(InputsManagerInGame, PressValueOfExactlyOneHalfCountsAsARelease) {
  // Gives the manager a current point, (0, 0), which the Down calls below carry.
  Touch(0, true, {540.0f, 960.0f});
  board.calls.clear();
  platform::InputAction& click = *manager.controls->UIInGame().Get().FindAction("InGameClick");
  const struct {
    float value;
    const char* call;
  } cases[] = {{0.5f, "Up"}, {0.51f, "Down 0,0"}, {0.0f, "Up"}, {1.0f, "Down 0,0"}};
  // Press and release both arrive as performed, so the value decides: 0.51 is above one half and
  // gives Down, while 0.5 itself gives Up.
  for (const auto& c : cases) {
    board.calls.clear();
    manager.OnInGameClick(CallbackContext(click, platform::InputActionPhase::Performed,
                                          platform::InputValue::Axis(c.value), nullptr, nullptr));
    EXPECT_EQ(board.calls, std::vector<std::string>{c.call}) << c.value;
  }
}

TEST_F(InputsManagerInGame, TouchesOutsidePlayDoNotReachTheBoard) {
  // First the state and the enabled map both belong to another menu. Afterwards the in-game map is
  // on again and only the state holds the touches back.
  GlobalState::menuState = MenuState::finishMenu;
  manager.EnableActionMap(MenuState::finishMenu);
  Touch(0, true, {540.0f, 960.0f});
  Touch(0, false, {540.0f, 960.0f});
  GlobalState::menuState = MenuState::loadingInGame;  // the map still on, the state already left
  manager.controls->UIInGame().Enable();
  Touch(0, true, {540.0f, 960.0f});
  Touch(0, false, {540.0f, 960.0f});
  EXPECT_TRUE(board.calls.empty());
}

TEST_F(InputsManagerInGame, PauseKeyStepsOutOfTheBarOrItsOpenPrompt) {
  const struct {
    BottomMenuMode mode;
    const char* call;
  } table[] = {{BottomMenuMode::InGame, "QuitToLevelsMenu(true)"},
               {BottomMenuMode::QuitGame, "QuitToLevelsMenuCanceled(true)"},
               {BottomMenuMode::RestartGame, "RestartGameCanceled(true)"},
               {BottomMenuMode::WatchAd, "WatchAdButtonCanceled(true)"}};
  // Both devices are added after the map was enabled and must still reach its pause action.
  platform::InputDevice& mouse = InputSystem::AddDevice(platform::DeviceKind::Mouse, "Mouse");
  platform::InputDevice& pad = InputSystem::AddDevice(platform::DeviceKind::Gamepad, "Pad");
  for (const auto& row : table) {
    // menuState stays inGameMenu throughout; this mode alone selects which GUI call the same key
    // makes.
    GlobalState::bottomMenuMode = row.mode;
    for (const auto& [device, control] : {std::pair{&keyboard, "p"}, std::pair{&keyboard, "escape"},
                                          std::pair{&keyboard, "systemBack"}, std::pair{&mouse, "rightButton"},
                                          std::pair{&pad, "buttonEast"}}) {
      gui.calls.clear();
      Tap(*device, control);
      EXPECT_EQ(gui.calls, std::vector<std::string>{row.call}) << control;
    }
  }
}

TEST_F(InputsManagerInGame, PauseKeyDoesNothingOutsidePlayOrWhileTheMapsAreOff) {
  // The in-game map is still on here, so the state alone must stop the key. Then the roles are
  // swapped: the state is right and the maps are off.
  GlobalState::menuState = MenuState::finishMenu;
  Tap(keyboard, "p");
  GlobalState::menuState = MenuState::inGameMenu;
  manager.DisableActionMaps();
  Tap(keyboard, "p");
  EXPECT_TRUE(gui.calls.empty());
  manager.EnableActionMap(MenuState::inGameMenu);
  Tap(keyboard, "p");
  // Exactly one call, so the two earlier taps were dropped and not saved up for later.
  EXPECT_EQ(gui.calls, std::vector<std::string>{"QuitToLevelsMenu(true)"});
}

}  // namespace
}  // namespace tonepath::testing

namespace tonepath::testing {
namespace {

TEST_F(InputsManagerInGame, WithoutAConversionOfItsOwnTheMainCameraTurnsTouchesIntoWorldPoints) {
  platform::Engine engine;
  platform::SceneManager::RegisterScene("Camera", [](platform::Scene& scene) {
    platform::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {2.0f, 3.0f, -10.0f};
    camera.AddComponent<platform::Camera>().orthographicSize = 9.6f;
  });
  platform::SceneManager::LoadScene("Camera");
  engine.Step(1.0f / 30.0f);
  // With no conversion set, the manager falls back to the main camera.
  manager.screenToWorld = nullptr;
  Touch(0, true, {640.0f, 1160.0f});
  Touch(0, false, {640.0f, 1160.0f});
  // The camera's position (2, 3) plus the offset (1, 2) that the same touch has from the screen
  // centre gives (3, 5). A fallback that ignored where the camera stands would report (1, 2).
  EXPECT_EQ(board.calls, (std::vector<std::string>{"Over 3,5", "Down 3,5", "Up"}));
}

}  // namespace
}  // namespace tonepath::testing
