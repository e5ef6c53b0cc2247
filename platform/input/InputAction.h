#pragma once
// An action of an action map: what the game listens to instead of raw controls. Its bindings say which
// controls drive it; its type and interaction say when its phases fire:
//   Button       started + performed when the strongest bound control reaches the press point (0.5),
//                canceled when it falls back below it.
//   Value        started + performed when a bound control leaves rest, performed on each change of value,
//                canceled when all are back at rest. With several bindings the most actuated one wins.
//   PassThrough  performed on every change of any bound control, with that binding's value; never started.
// An interaction ("Press", InputInteraction.h) replaces these rules. Disabling the map cancels an action in
// progress. Listeners attach to `started`, `performed` and `canceled`; each receives a CallbackContext that
// tells the phase and reads the value. Callbacks may enable and disable maps and attach or detach listeners.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputInteraction.h"
#include "platform/input/InputProcessor.h"
#include "platform/input/InputValue.h"

namespace platform {

class InputActionMap;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

class InputAction {
 public:
  class CallbackContext {
   public:
    CallbackContext(const InputAction& action, InputActionPhase phase, InputValue value, const InputDevice* device,
                    const InputControl* control)
        : action_(&action), phase_(phase), value_(value), device_(device), control_(control) {}

    const InputAction& action() const { return *action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }
    float ReadValueFloat() const { return value_.AsFloat(); }
    Vec2 ReadValueVector2() const { return value_.AsVector2(); }
    // The device and control that caused this phase; none when the phase comes from disabling the map.
    const InputDevice* device() const { return device_; }
    const InputControl* control() const { return control_; }

   private:
    const InputAction* action_;
    InputActionPhase phase_;
    InputValue value_;
    const InputDevice* device_;
    const InputControl* control_;
  };

  using Callback = std::function<void(const CallbackContext&)>;

  // A list of listeners; `Add` answers a handle for `Remove`.
  class Event {
   public:
    int Add(Callback callback);
    void Remove(int handle);
    std::size_t size() const { return listeners_.size(); }

   private:
    friend class InputAction;
    void Invoke(const CallbackContext& context) const;
    std::vector<std::pair<int, std::shared_ptr<Callback>>> listeners_;
    int nextHandle_ = 1;
  };

  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
              std::string expectedControlType, std::vector<InputProcessor> processors,
              std::optional<InputInteraction> interaction);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  InputActionType type() const { return type_; }
  const std::string& expectedControlType() const { return expectedControlType_; }
  const std::optional<InputInteraction>& interaction() const { return interaction_; }
  InputActionMap& actionMap() const { return *map_; }
  InputActionPhase phase() const { return phase_; }
  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  // The value of the last phase change.
  float ReadValueFloat() const { return value_.AsFloat(); }
  Vec2 ReadValueVector2() const { return value_.AsVector2(); }
  // Number of bindings that drive this action (a composite counts once).
  std::size_t bindingCount() const { return bindings_.size(); }

  Event started;
  Event performed;
  Event canceled;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;

  enum class Direction { Up, Down, Left, Right };
  struct CompositePart {
    ControlPath path;
    Direction direction;
  };
  struct ResolvedBinding {
    std::optional<ControlPath> path;  // none for a composite
    std::vector<CompositePart> parts;
    std::vector<InputProcessor> processors;
  };
  struct Sample {
    InputValue value;
    const InputDevice* device = nullptr;
    const InputControl* control = nullptr;
  };

  void AddBinding(ResolvedBinding binding) { bindings_.push_back(std::move(binding)); }
  void Enable();
  void Disable();
  // Reacts to controls of `device` that have just changed (indices into its controls).
  void OnControlsChanged(const InputDevice& device, std::span<const int> changed);

  bool Touches(const ResolvedBinding& binding, const InputDevice& device, std::span<const int> changed,
               const InputControl** hit) const;
  Sample Evaluate(const ResolvedBinding& binding) const;
  Sample EvaluateAll() const;
  void Fire(InputActionPhase phase, const Sample& sample);
  // Fires started then, unless a started listener changed the phase, performed.
  void StartAndPerform(const Sample& sample);
  void RunButton(const Sample& sample, float pressPoint);
  void RunValue(const Sample& sample);
  void RunInteraction(const Sample& sample);

  InputActionMap* map_;
  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  std::vector<InputProcessor> processors_;
  std::optional<InputInteraction> interaction_;
  std::vector<ResolvedBinding> bindings_;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  InputValue value_;
  bool pressed_ = false;
};

}  // namespace platform
