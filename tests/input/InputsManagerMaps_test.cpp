/*
 * Checks which action maps are on after creation, after a switch to each menu state, after a
 * disable and after a second Awake. The tests call the manager directly and read the result back
 * from the control asset, so the asset itself is the shared state they compare. Names are compared
 * as ordered lists, which makes the asset's own map order part of the expected values. One test
 * also holds a key to show that enabling has no side effect on input in progress.
 */
#include <optional>

#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

constexpr const char* kMaps[8] = {"UI",         "UIInGame",    "UIMainMenu",   "UIOptionsMenu",
                                  "UIQuitMenu", "UIPauseMenu", "UIFinishMenu", "UIInfoSubMenu"};

using MapSet = std::vector<std::string>;

class InputsManagerMaps : public InputsManagerTest {
 protected:
  // Answers in the asset's order, not that of kMaps: the main menu gives UIMainMenu before UI. An
  // expected list with the right names in another order fails.
  MapSet EnabledMaps() const {
    MapSet on;
    for (const auto& map : manager.controls->asset().actionMaps()) {
      if (map->enabled()) on.push_back(map->name());
    }
    return on;
  }
  void EnableAllEight() {
    for (const char* name : kMaps) manager.controls->asset().FindActionMap(name, true)->Enable();
  }
};

TEST_F(InputsManagerMaps, CreationLeavesOnlyUIOnAndListensToTheEightUsedMaps) {
  EXPECT_EQ(EnabledMaps(), MapSet{"UI"});
  for (const platform::InputAction* action : manager.controls->GetEnumerator()) {
    bool used = false;
    for (const char* name : kMaps) used = used || action->actionMap().name() == name;
    const std::size_t listeners = action->started.size() + action->performed.size() + action->canceled.size();
    // The receivers of all three phases are added up, so an action of a used map needs three in
    // total and one of an unused map none.
    EXPECT_EQ(listeners, used ? 3u : 0u) << action->actionMap().name() << "/" << action->name();
  }
}

TEST_F(InputsManagerMaps, EveryMenuStateSwitchesOnItsMaps) {
  const struct {
    MenuState state;
    // An empty set differs from none: editorMainMenu turns everything off, while modeMenu touches
    // nothing.
    std::optional<MapSet> maps;  // none: every map stays as it was
  } table[] = {
      {MenuState::loading, std::nullopt},
      {MenuState::loadingInGame, std::nullopt},
      {MenuState::mainMenu, MapSet{"UIMainMenu", "UI"}},
      {MenuState::inGameMenu, MapSet{"UIInGame"}},
      {MenuState::modeMenu, std::nullopt},
      {MenuState::difficultyMenu, MapSet{"UI"}},
      {MenuState::levelsMenu, MapSet{"UI"}},
      {MenuState::singlePlayMenu, std::nullopt},
      {MenuState::multiPlayMenu, std::nullopt},
      {MenuState::questsMenu, std::nullopt},
      {MenuState::controlsMenu, std::nullopt},
      {MenuState::settingsMenu, MapSet{"UIOptionsMenu", "UI"}},
      {MenuState::pauseMenu, MapSet{"UIPauseMenu", "UI"}},
      {MenuState::finishMenu, MapSet{"UIFinishMenu", "UI"}},
      {MenuState::helpMenu, std::nullopt},
      {MenuState::infoMenu, MapSet{"UIInfoSubMenu", "UI"}},
      {MenuState::exitMenu, MapSet{"UIQuitMenu", "UI"}},
      {MenuState::demoMenu, std::nullopt},
      {MenuState::editorMainMenu, MapSet{}},
  };
  // A menu state added to the enum fails here until it gets a row.
  ASSERT_EQ(std::size(table), static_cast<std::size_t>(kMenuStateCount));
  // Starting from all off shows a map that was not switched on; starting from all on shows one
  // that was not switched off. For helpMenu the two expected results are therefore nothing and all
  // eight.
  for (const auto& row : table) {
    // From all off (as after a transition's start) and from all eight on.
    manager.DisableActionMaps();
    manager.EnableActionMap(row.state);
    EXPECT_EQ(EnabledMaps(), row.maps.value_or(MapSet{})) << static_cast<int>(row.state) << " after all off";
    EnableAllEight();
    const MapSet allEight = EnabledMaps();
    manager.EnableActionMap(row.state);
    EXPECT_EQ(EnabledMaps(), row.maps.value_or(allEight)) << static_cast<int>(row.state) << " after all on";
  }
}

TEST_F(InputsManagerMaps, EnablingTheSameStateAgainLeavesAHeldNavigationAlone) {
  platform::InputDevice& keyboard = platform::InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
  GlobalState::menuState = MenuState::settingsMenu;
  manager.EnableActionMap(MenuState::settingsMenu);
  manager.ButtonSoundPlus();
  Key(keyboard, "upArrow", 1.0f);
  // Switching the map off and on again would cancel the held key, and the cancel would clear
  // soundPlusHeld.
  manager.EnableActionMap(MenuState::settingsMenu);
  EXPECT_TRUE(manager.soundPlusHeld) << "a second enable must not cancel the navigation in progress";
  Key(keyboard, "upArrow", 0.0f);
  EXPECT_FALSE(manager.soundPlusHeld);
}

TEST_F(InputsManagerMaps, DisableActionMapsAndDisablingTheObjectTurnEverythingOff) {
  manager.EnableActionMap(MenuState::mainMenu);
  manager.DisableActionMaps();
  EXPECT_TRUE(EnabledMaps().empty());
  // Enables more than the eight maps the manager uses, so OnDisable has to reach beyond those to
  // pass.
  manager.controls->asset().Enable();
  manager.OnDisable();
  EXPECT_TRUE(EnabledMaps().empty()) << "the whole asset, the six unused maps included";
}

TEST_F(InputsManagerMaps, AwakeAgainKeepsTheWrapperAndItsReceivers) {
  InputMaster* wrapper = manager.controls.get();
  manager.EnableActionMap(MenuState::inGameMenu);
  manager.Awake();
  EXPECT_EQ(manager.controls.get(), wrapper);
  EXPECT_EQ(EnabledMaps(), MapSet{"UI"});
  // A second registration would give two receivers here, and one press of Back would be handled
  // twice.
  EXPECT_EQ(manager.controls->UI().Get().FindAction("Back")->performed.size(), 1u);
}

}  // namespace
}  // namespace tonepath::testing
