/*
 * Creates the input wrapper, makes this object the receiver of its eight used maps, and switches
 * those maps with the menu state. MapsFor turns a state into a bit set, and EnableActionMap
 * compares it with the list from Maps, changing the maps that differ. Awake has to run first:
 * until it creates controls, the switching methods return without effect.
 */
#include "input/InputsManager.h"

#include "core/GlobalState.h"
#include "platform/input/InputSystem.h"
#include "services/ScreenshotHandler.h"

namespace tonepath {
namespace {

// Bit i stands for entry i of InputsManager::Maps(), so both must be reordered together:
// kOptionsMenu is 1 << 3 and UIOptionsMenu is entry 3.
enum MapBit : unsigned {
  kUI = 1u << 0,
  kInGame = 1u << 1,
  kMainMenu = 1u << 2,
  kOptionsMenu = 1u << 3,
  kQuitMenu = 1u << 4,
  kPauseMenu = 1u << 5,
  kFinishMenu = 1u << 6,
  kInfoSubMenu = 1u << 7,
};

// The maps each menu state switches on, in bits of the visiting order; none for the states that leave
// every map as it was.
std::optional<unsigned> MapsFor(MenuState state) {
  switch (state) {
    case MenuState::mainMenu: return kUI | kMainMenu;
    case MenuState::inGameMenu: return kInGame;
    case MenuState::difficultyMenu:
    case MenuState::levelsMenu: return kUI;
    case MenuState::settingsMenu: return kUI | kOptionsMenu;
    case MenuState::pauseMenu: return kUI | kPauseMenu;
    case MenuState::finishMenu: return kUI | kFinishMenu;
    case MenuState::infoMenu: return kUI | kInfoSubMenu;
    case MenuState::exitMenu: return kUI | kQuitMenu;
    // Zero is a real answer that turns all eight maps off; the empty optional below leaves them
    // untouched.
    case MenuState::editorMainMenu: return 0u;
    default: return std::nullopt;
  }
}

}  // namespace

void InputsManager::Awake() {
  // A repeated Awake keeps the wrapper and its receivers and only resets which maps are on.
  if (!controls) {
    controls = std::make_unique<InputMaster>();
    controls->UI().SetCallbacks(this);
    controls->UIMainMenu().SetCallbacks(this);
    controls->UIOptionsMenu().SetCallbacks(this);
    controls->UIQuitMenu().SetCallbacks(this);
    controls->UIPauseMenu().SetCallbacks(this);
    controls->UIFinishMenu().SetCallbacks(this);
    controls->UIInfoSubMenu().SetCallbacks(this);
    controls->UIInGame().SetCallbacks(this);
  }
  controls->UI().Enable();
  controls->UIMainMenu().Disable();
  controls->UIOptionsMenu().Disable();
  controls->UIQuitMenu().Disable();
  controls->UIPauseMenu().Disable();
  controls->UIFinishMenu().Disable();
  controls->UIInfoSubMenu().Disable();
  controls->UIInGame().Disable();
  // One listener serves the whole process, however often the scene is loaded.
  static const int deviceChangeListener = platform::InputSystem::AddDeviceChangeListener(&InputsManager::OnDeviceChange);
  (void)deviceChangeListener;
}

void InputsManager::OnDisable() {
  if (controls) controls->Disable();
}

// Dereferences controls, so callers check it first.
std::array<platform::InputActionMap*, 8> InputsManager::Maps() const {
  return {&controls->UI().Get(),          &controls->UIInGame().Get(),     &controls->UIMainMenu().Get(),
          &controls->UIOptionsMenu().Get(), &controls->UIQuitMenu().Get(), &controls->UIPauseMenu().Get(),
          &controls->UIFinishMenu().Get(), &controls->UIInfoSubMenu().Get()};
}

void InputsManager::EnableActionMap(MenuState menuState) {
  const std::optional<unsigned> wanted = MapsFor(menuState);
  if (!wanted || !controls) return;
  const auto maps = Maps();
  for (std::size_t i = 0; i < maps.size(); ++i) {
    // From mainMenu to settingsMenu, wanted is binary 1001: UI is already on and stays untouched,
    // entry 2 goes off and entry 3 on.
    const bool on = (*wanted & (1u << i)) != 0;
    if (on && !maps[i]->enabled()) {
      maps[i]->Enable();
    } else if (!on && maps[i]->enabled()) {
      maps[i]->Disable();
    }
  }
}

void InputsManager::OnTakeSnapshot(const CallbackContext& context) {
  // The callback also runs for started and canceled, which must not take a picture.
  if (context.performed()) ScreenshotHandler::TakeScreenshot_Static(1080, 1920);
}

void InputsManager::DisableActionMaps() {
  if (!controls) return;
  for (platform::InputActionMap* map : Maps()) {
    if (map->enabled()) map->Disable();
  }
}

}  // namespace tonepath
