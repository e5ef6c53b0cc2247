#pragma once
// A named set of actions and the bindings that drive them, enabled and disabled as one. Built by
// `InputActionAsset` from the description; a binding that names an action the map lacks drives nothing.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"

namespace platform {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, std::string name, std::string id);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionAsset& asset() const { return *asset_; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  bool enabled() const { return enabled_; }
  void Enable();
  // Cancels every action in progress, then stops listening.
  void Disable();

  // The action of that name; none when absent, or `InputError` when `throwIfNotFound`.
  InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

 private:
  friend class InputActionAsset;

  InputActionAsset* asset_;
  std::string name_;
  std::string id_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<InputBinding> bindings_;
  bool enabled_ = false;
};

}  // namespace platform
