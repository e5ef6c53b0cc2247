/*
 * Finds the input actions of a JSON description by name and lets one receiver per action map
 * listen to them. The constructor resolves the maps and actions into slots, and from then on
 * callers work with positions: SetCallbacks takes a map's index, and the operation is told the
 * index of the action that fired. The two name tables thus fix the numbering that everything else
 * relies on.
 */
#include "input/InputMaster.h"

namespace tonepath {

// The order is the map numbering and must match the rows of ActionNames. Index 6 is `UIPauseMenu`,
// for example, and row 6 there holds the pause menu's actions.
const std::array<std::string_view, InputMaster::kMapCount>& InputMaster::MapNames() {
  static constexpr std::array<std::string_view, kMapCount> kNames = {
      "UIMainMenu",    "UIDemoMenu",         "UIOptionsMenu",     "UIModeMenu",     "UIQuestsMenu",
      "UIQuitMenu",    "UIPauseMenu",        "UIFinishMenu",      "UIInfoSubMenu",  "UISingleplayerMenu",
      "UIMultiplayerMenu", "UIControlsMenu", "UIInGame",          "UI"};
  return kNames;
}

// `map` indexes the table directly, so it must lie between 0 and kMapCount - 1. The position
// within a row is the number the operation receives: in map 6, action 1 is `PauseMenuRestartGame`.
const std::vector<std::string_view>& InputMaster::ActionNames(int map) {
  static const std::array<std::vector<std::string_view>, kMapCount> kActions = {{
      {"MainBackToDemo", "MainSingleplay", "MainMultiplay", "MainSettings", "MainQuit"},
      {"StopDemo"},
      {"OptionsBackToMain"},
      {"ModeBackToMain"},
      {"QuestsBackToMain"},
      {"QuitMenuBackToMain", "QuitMenuConfirm"},
      {"PauseMenuResumeGame", "PauseMenuRestartGame", "PauseMenuQuitGame"},
      {"FinishMenuRestartGame", "FinishMenuQuitGame"},
      {"CloseInfoSubMenu", "ConfirmSubMenu"},
      {"SingleplayerBackToMain"},
      {"MultiplayerBackToMain"},
      {"ControlsBackToMain", "ControlsMouseX", "ControlsMouseSelect", "ControlsKeysWSADLeft", "ControlsKeysWSADRight",
       "ControlsKeysWSADSelect", "ControlsKeysNumLeft", "ControlsKeysNumRight", "ControlsKeysNumSelect",
       "ControlsGamepadX", "ControlsGamepadSelect"},
      {"InGamePauseGame", "InGamePoint", "InGameKeyboardPoint", "InGameGamepadPoint", "InGameClick"},
      {"Navigate", "Submit", "Cancel", "Back", "TakeSnapshot", "Point", "KeyboardPoint", "GamepadPoint", "Click",
       "ScrollWheel", "MiddleClick", "RightClick", "TrackedDevicePosition", "TrackedDeviceOrientation",
       "TrackedDeviceSelect", "NavigatePages"},
  }};
  return kActions[static_cast<std::size_t>(map)];
}

InputMaster::InputMaster() : InputMaster(DescriptionJson()) {}

InputMaster::InputMaster(std::string_view json) : asset_(platform::InputActionAsset::FromJson(json)) {
  for (int m = 0; m < kMapCount; ++m) {
    MapSlot& slot = maps_[static_cast<std::size_t>(m)];
    slot.map = asset_->FindActionMap(MapNames()[static_cast<std::size_t>(m)], true);
    for (std::string_view action : ActionNames(m)) slot.actions.push_back(slot.map->FindAction(action, true));
    // One triple per action, for its started, performed and canceled registrations; the zeros are
    // placeholders until SetCallbacks fills them.
    slot.handles.assign(slot.actions.size(), {0, 0, 0});
  }
}

InputMaster::~InputMaster() = default;

void InputMaster::Dispose() {
  // The slots refer to maps and actions of the asset, so they are emptied before it is released.
  maps_ = {};
  asset_.reset();
}

// Each map has at most one receiver. A new one replaces the old, the same one given again is not
// called twice, and null only removes the registrations.
void InputMaster::SetCallbacks(int map, const void* receiver, const Operation& operation) {
  MapSlot& slot = maps_[static_cast<std::size_t>(map)];
  // Handles are meaningful only while a receiver is set, which is why it guards their removal.
  if (slot.receiver != nullptr) {
    for (std::size_t i = 0; i < slot.actions.size(); ++i) {
      platform::InputAction& action = *slot.actions[i];
      action.started.Remove(slot.handles[i][0]);
      action.performed.Remove(slot.handles[i][1]);
      action.canceled.Remove(slot.handles[i][2]);
    }
  }
  slot.receiver = receiver;
  if (receiver == nullptr) return;
  for (std::size_t i = 0; i < slot.actions.size(); ++i) {
    platform::InputAction& action = *slot.actions[i];
    // The operation is captured by copy, because the callback outlives this call and the reference
    // may not. All three phases share the callback, so the operation has to tell them apart by the
    // context.
    const auto call = [operation, i](const CallbackContext& context) { operation(i, context); };
    // The order started, performed, canceled must match the indices 0, 1 and 2 used for removal
    // above.
    slot.handles[i] = {action.started.Add(call), action.performed.Add(call), action.canceled.Add(call)};
  }
}

}  // namespace tonepath
