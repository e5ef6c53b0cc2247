#pragma once
// An input-action asset: the action maps and control schemes built from one JSON description
//   { "name", "maps": [ { "name", "id", "actions": [...], "bindings": [...] } ], "controlSchemes": [...] }
// (action keys "name", "type", "id", "expectedControlType", "processors", "interactions"; binding keys as
// in InputBinding.h). An asset listens to the devices of `InputSystem` from its construction to its
// destruction; maps start disabled. Typical use:
//   auto asset = InputActionAsset::FromJson(text);
//   InputAction* back = asset->FindActionMap("UI", true)->FindAction("Back", true);
//   back->performed.Add([](const InputAction::CallbackContext&) { ... });
//   asset->FindActionMap("UI")->Enable();

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputActionMap.h"
#include "platform/input/InputControlScheme.h"

namespace platform {

class InputActionAsset {
 public:
  // Throws `InputError` when the text is not a valid description.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

  explicit InputActionAsset(std::string name);
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
  const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
  // Every action of every map, in description order.
  std::vector<InputAction*> actions() const;

  void Enable();
  void Disable();

  // The map of that name; none when absent, or `InputError` when `throwIfNotFound`.
  InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false) const;

 private:
  friend class InputSystem;
  void OnControlsChanged(const InputDevice& device, std::span<const int> changed);
  // Attaches the map's bindings to its actions, once all of them are read; throws on a malformed one.
  static void ResolveBindings(InputActionMap& map);

  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::vector<InputControlScheme> schemes_;
};

}  // namespace platform
