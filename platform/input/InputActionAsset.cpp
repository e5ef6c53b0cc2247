/*
 * Holds the maps of an asset, passes device changes on to their actions and attaches bindings to
 * actions. The constructor registers the asset with InputSystem and the destructor takes it out
 * again, so the object has to stay at one address. A change goes to the actions of enabled maps,
 * and each action decides whether it is concerned. ResolveBindings has to run after a map's
 * actions and bindings are both filled in, because it joins them by action name.
 */
#include "platform/input/InputActionAsset.h"

#include <utility>

#include "platform/input/InputError.h"
#include "platform/input/InputSystem.h"

namespace platform {

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) { InputSystem::Register(*this); }

InputActionAsset::~InputActionAsset() { InputSystem::Unregister(*this); }

std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> all;
  for (const auto& map : maps_) {
    for (const auto& action : map->actions()) all.push_back(action.get());
  }
  return all;
}

void InputActionAsset::Enable() {
  for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& map : maps_) map->Disable();
}

// The first map wins when two share a name.
InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
  for (const auto& map : maps_) {
    if (map->name() == name) return map.get();
  }
  if (throwIfNotFound) throw InputError("no action map \"" + std::string(name) + "\" in \"" + name_ + "\"");
  return nullptr;
}

void InputActionAsset::OnControlsChanged(const InputDevice& device, std::span<const int> changed) {
  // Only actions live when the change arrived hear it: a map that a callback enables meanwhile must not
  // take the same key press as its own.
  std::vector<InputAction*> live;
  for (const auto& map : maps_) {
    if (!map->enabled()) continue;
    for (const auto& action : map->actions()) live.push_back(action.get());
  }
  for (InputAction* action : live) {
    // Checked again because a callback of an earlier action may have disabled this one since the
    // list was made.
    if (action->enabled()) action->OnControlsChanged(device, changed);
  }
}

// Reads the flat binding list in order, where a composite is a header followed by its parts. A
// header, "up", "down" and then a plain binding give two bindings: the plain one closes the
// composite. Parts go to the header's action, and their own action name is not looked at.
void InputActionAsset::ResolveBindings(InputActionMap& map) {
  using Direction = InputAction::Direction;
  const auto path = [&map](const InputBinding& b) {
    auto parsed = ControlPath::Parse(b.path);
    if (!parsed) throw InputError("bad control path \"" + b.path + "\" in map \"" + map.name() + "\"");
    return *parsed;
  };
  InputAction::ResolvedBinding composite;
  InputAction* compositeAction = nullptr;
  // Separate from compositeAction, which is null when the header names no known action; its parts
  // are still checked, then dropped.
  bool inComposite = false;
  const auto closeComposite = [&] {
    if (compositeAction != nullptr) compositeAction->AddBinding(std::move(composite));
    // The composite was moved from, so it is reset before the next header collects parts in it.
    composite = {};
    compositeAction = nullptr;
    inComposite = false;
  };
  for (const InputBinding& b : map.bindings()) {
    if (!b.interactions.empty()) throw InputError("interactions belong to actions, not to binding \"" + b.path + "\"");
    if (b.isPartOfComposite) {
      if (!inComposite) throw InputError("composite part \"" + b.name + "\" without a composite in \"" + map.name() + "\"");
      Direction direction;
      if (b.name == "up") {
        direction = Direction::Up;
      } else if (b.name == "down") {
        direction = Direction::Down;
      } else if (b.name == "left") {
        direction = Direction::Left;
      } else if (b.name == "right") {
        direction = Direction::Right;
      } else {
        throw InputError("unknown composite part \"" + b.name + "\" in \"" + map.name() + "\"");
      }
      if (!b.processors.empty()) throw InputError("processors belong to the composite, not to part \"" + b.path + "\"");
      composite.parts.push_back({path(b), direction});
      continue;
    }
    closeComposite();
    InputAction* action = map.FindAction(b.action);
    if (b.isComposite) {
      if (b.path != "2DVector") throw InputError("unknown composite \"" + b.path + "\" in \"" + map.name() + "\"");
      inComposite = true;
      compositeAction = action;
      composite.processors = InputProcessor::ParseList(b.processors);
      continue;
    }
    // Path and processors are parsed before the action is tested, so a malformed path throws even
    // if no action would use it.
    InputAction::ResolvedBinding plain{path(b), {}, InputProcessor::ParseList(b.processors)};
    if (action != nullptr) action->AddBinding(std::move(plain));
  }
  // A composite at the end of the list has no following binding to close it.
  closeComposite();
}

}  // namespace platform
