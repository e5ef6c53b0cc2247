/*
 * Checks what the back keys do in the different menu states, by tapping keys on a simulated
 * keyboard and comparing the calls that reach the recorded GUI. Two things decide the outcome: the
 * action maps that are on, and GlobalState::menuState, which the handler reads. The tests set them
 * separately to show the effect of each.
 */
#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

using platform::InputSystem;

class InputsManagerBack : public InputsManagerTest {
 protected:
  platform::InputDevice& keyboard = InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
};

TEST_F(InputsManagerBack, BackKeyTakesOneStepBackFromEachMenu) {
  const struct {
    MenuState state;
    std::vector<std::string> calls;
  } table[] = {
      {MenuState::mainMenu, {"ShowExitAppMenuButton"}},
      {MenuState::difficultyMenu, {"screenFader.ShowMainMenu"}},
      {MenuState::levelsMenu, {"BackToDifficultyMenu"}},
      {MenuState::settingsMenu, {"BackFromSettingsMenu(true)"}},
      {MenuState::finishMenu, {"QuitToLevelsMenuConfirmed(true)"}},
      {MenuState::infoMenu, {"BackToSettingsMenu(true)"}},
      {MenuState::exitMenu, {"BackToMainMenu"}},
      {MenuState::loading, {}},
      {MenuState::loadingInGame, {}},
      {MenuState::inGameMenu, {}},
      {MenuState::pauseMenu, {}},
      {MenuState::modeMenu, {}},
      {MenuState::questsMenu, {}},
      {MenuState::helpMenu, {}},
      {MenuState::demoMenu, {}},
      {MenuState::editorMainMenu, {}},
  };
  for (const auto& row : table) {
    // UI stays on: the states that enable nothing of their own still show what the handler does.
    manager.controls->UI().Enable();
    GlobalState::menuState = row.state;
    for (const char* key : {"escape", "systemBack"}) {
      // Cleared for each key, so that escape and systemBack must each produce the full result
      // alone.
      gui.calls.clear();
      Tap(keyboard, key);
      EXPECT_EQ(gui.calls, row.calls) << static_cast<int>(row.state) << " " << key;
    }
  }
}

TEST_F(InputsManagerBack, InPlayTheBackKeyReachesOnlyThePauseHandler) {
  GlobalState::menuState = MenuState::inGameMenu;
  manager.EnableActionMap(MenuState::inGameMenu);
  Tap(keyboard, "escape");
  // Comparing the whole list also proves that the UI map's back handler did not run for the same
  // key.
  EXPECT_EQ(gui.calls, std::vector<std::string>{"QuitToLevelsMenu(true)"});
}

TEST_F(InputsManagerBack, DuringATransitionTheBackKeyDoesNothing) {
  GlobalState::menuState = MenuState::mainMenu;
  manager.EnableActionMap(MenuState::mainMenu);
  // The state still says mainMenu, where escape normally calls ShowExitAppMenuButton, so the
  // silence comes from the maps being off.
  manager.DisableActionMaps();
  Tap(keyboard, "escape");
  EXPECT_TRUE(gui.calls.empty());
}

TEST_F(InputsManagerBack, TheSmallMenuMapsKeysDoNothing) {
  const struct {
    MenuState state;
    std::vector<const char*> keys;
  } table[] = {{MenuState::exitMenu, {"y", "n"}}, {MenuState::finishMenu, {"r", "q"}},
               {MenuState::mainMenu, {"1", "2", "s"}}, {MenuState::infoMenu, {"y", "n", "enter"}},
               {MenuState::pauseMenu, {"r", "q", "enter"}}};
  for (const auto& row : table) {
    GlobalState::menuState = row.state;
    manager.EnableActionMap(row.state);
    // The calls are not cleared between rows, so the one check at the end covers the keys of all
    // five states.
    for (const char* key : row.keys) Tap(keyboard, key);
  }
  EXPECT_TRUE(gui.calls.empty());
}

}  // namespace
}  // namespace tonepath::testing
