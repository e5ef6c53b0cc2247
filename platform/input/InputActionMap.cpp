/*
 * Switches a set of actions on and off together and finds one of them by its exact name.
 */
#include "platform/input/InputActionMap.h"

#include <utility>

#include "platform/input/InputError.h"

namespace platform {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : asset_(&asset), name_(std::move(name)), id_(std::move(id)) {}

void InputActionMap::Enable() {
  if (enabled_) return;
  // Set before the loop, so a nested call made while the actions are switching on returns at once.
  enabled_ = true;
  for (const auto& action : actions_) action->Enable();
}

void InputActionMap::Disable() {
  if (!enabled_) return;
  enabled_ = false;
  for (const auto& action : actions_) action->Disable();
}

InputAction* InputActionMap::FindAction(std::string_view name, bool throwIfNotFound) const {
  for (const auto& action : actions_) {
    // With duplicate names the first one wins; the map keeps ownership of the action.
    if (action->name() == name) return action.get();
  }
  if (throwIfNotFound) throw InputError("no action \"" + std::string(name) + "\" in map \"" + name_ + "\"");
  return nullptr;
}

}  // namespace platform
