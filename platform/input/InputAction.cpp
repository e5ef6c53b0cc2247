/*
 * Turns changes of device controls into the started, performed and canceled events of an action.
 * OnControlsChanged first checks whether a changed control belongs to a binding, then reads the
 * current device values into a Sample and hands it to the rule for the action's type or
 * interaction. Those rules compare the sample with phase_, pressed_ and value_, which describe
 * what listeners were last told. Listeners may disable the action from inside a callback, so state
 * is written before they run and phase_ is checked again wherever work continues after them.
 */
#include "platform/input/InputAction.h"

#include <algorithm>
#include <utility>

#include "platform/input/InputSystem.h"

namespace platform {

int InputAction::Event::Add(Callback callback) {
  // Handles count up and are not reused, so removing a stale handle does nothing.
  const int handle = nextHandle_++;
  // The shared pointer lets a snapshot in Invoke keep a callback alive while that callback removes
  // itself.
  listeners_.emplace_back(handle, std::make_shared<Callback>(std::move(callback)));
  return handle;
}

void InputAction::Event::Remove(int handle) {
  std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

void InputAction::Event::Invoke(const CallbackContext& context) const {
  // A listener may add or remove listeners; those removed meanwhile are not called.
  const auto snapshot = listeners_;
  for (const auto& [handle, callback] : snapshot) {
    // Looked up again for each listener, since an earlier one may have removed it. Listeners added
    // during the call are not in the snapshot and first hear the next event.
    const bool stillThere = std::any_of(listeners_.begin(), listeners_.end(),
                                        [h = handle](const auto& l) { return l.first == h; });
    if (stillThere) (*callback)(context);
  }
}

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, std::vector<InputProcessor> processors,
                         std::optional<InputInteraction> interaction)
    : map_(&map),
      name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      processors_(std::move(processors)),
      interaction_(interaction) {}

void InputAction::Enable() {
  // Enabling an enabled action must change nothing, or a press in progress would be forgotten and
  // start a second time.
  if (phase_ != InputActionPhase::Disabled) return;
  phase_ = InputActionPhase::Waiting;
  pressed_ = false;
  value_ = {};
}

void InputAction::Disable() {
  // Read before the phase is overwritten. A pass-through without interaction stays Performed after
  // a change, so disabling it then raises canceled too.
  const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  phase_ = InputActionPhase::Disabled;
  pressed_ = false;
  value_ = {};
  // Raised last, so listeners already see a disabled action with a reset value, and one that
  // enables it again is not overruled.
  if (inProgress) canceled.Invoke(CallbackContext(*this, InputActionPhase::Canceled, value_, nullptr, nullptr));
}

// Answers the first changed control, in the order of `changed`, that drives the binding; `hit` is
// written only on success.
bool InputAction::Touches(const ResolvedBinding& binding, const InputDevice& device, std::span<const int> changed,
                          const InputControl** hit) const {
  for (const int index : changed) {
    const InputControl& control = device.controls()[static_cast<std::size_t>(index)];
    bool matches = binding.path && binding.path->Matches(device, control);
    for (const CompositePart& part : binding.parts) matches = matches || part.path.Matches(device, control);
    if (matches) {
      *hit = &control;
      return true;
    }
  }
  return false;
}

InputAction::Sample InputAction::Evaluate(const ResolvedBinding& binding) const {
  Sample best;
  if (binding.path) {
    for (const auto& device : InputSystem::devices()) {
      const auto& controls = device->controls();
      for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!binding.path->Matches(*device, controls[i])) continue;
        const InputValue value = ApplyAll(binding.processors, device->ReadValue(static_cast<int>(i)));
        // The first match is taken even at rest, so the sample names a control whenever one
        // matches. After that only a strictly stronger one replaces it, and ties keep the earlier.
        if (best.control == nullptr || value.Actuation() > best.value.Actuation()) {
          best = {value, device.get(), &controls[i]};
        }
      }
    }
    return best;
  }
  // A composite: each direction takes its strongest part, so two parts of one name both drive it.
  float up = 0.0f, down = 0.0f, left = 0.0f, right = 0.0f;
  for (const auto& device : InputSystem::devices()) {
    const auto& controls = device->controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (const CompositePart& part : binding.parts) {
        if (!part.path.Matches(*device, controls[i])) continue;
        const float a = device->ReadValue(static_cast<int>(i)).Actuation();
        float& slot = part.direction == Direction::Up     ? up
                      : part.direction == Direction::Down ? down
                      : part.direction == Direction::Left ? left
                                                          : right;
        // Strictly greater than 0 at first, so a composite at rest names no control. Otherwise the
        // sample names the last control that raised a direction.
        if (a > slot) {
          slot = a;
          best.device = device.get();
          best.control = &controls[i];
        }
      }
    }
  }
  // Opposite directions cancel out: left and right both at 1 give x = 0.
  Vec2 v{right - left, up - down};
  const float length = Length(v);
  // Keeps diagonals no longer than straight moves: up and right at 1 give (1, 1), length about
  // 1.41, scaled to about (0.71, 0.71). Shorter vectors keep their length.
  if (length > 1.0f) v = v / length;
  best.value = ApplyAll(binding.processors, InputValue::TwoAxes(v));
  return best;
}

InputAction::Sample InputAction::EvaluateAll() const {
  Sample best;
  for (const ResolvedBinding& binding : bindings_) {
    const Sample s = Evaluate(binding);
    // Bindings compete with their own processors applied; the action's processors run once, on the
    // winner. A sample without a control, such as a composite at rest, gives way to the next
    // binding.
    if (best.control == nullptr || s.value.Actuation() > best.value.Actuation()) best = s;
  }
  best.value = ApplyAll(processors_, best.value);
  return best;
}

void InputAction::Fire(InputActionPhase phase, const Sample& sample) {
  // Stored first, so a listener reads the same value from the action as from the context.
  value_ = sample.value;
  const CallbackContext context(*this, phase, sample.value, sample.device, sample.control);
  switch (phase) {
    case InputActionPhase::Started: started.Invoke(context); break;
    case InputActionPhase::Performed: performed.Invoke(context); break;
    case InputActionPhase::Canceled: canceled.Invoke(context); break;
    case InputActionPhase::Disabled:
    case InputActionPhase::Waiting: break;
  }
}

void InputAction::StartAndPerform(const Sample& sample) {
  phase_ = InputActionPhase::Started;
  Fire(InputActionPhase::Started, sample);
  // A started listener that disables the action has already caused canceled, so performed must not
  // follow. Disabling and enabling again leaves Waiting, which stops here too.
  if (phase_ != InputActionPhase::Started) return;
  phase_ = InputActionPhase::Performed;
  Fire(InputActionPhase::Performed, sample);
}

// pressed_ makes this fire on crossings only. With a press point of 0.5, the values 0.3, 0.6, 0.8,
// 0.4 give nothing, started and performed, nothing, canceled. A second key pressed while the first
// is held fires nothing either.
void InputAction::RunButton(const Sample& sample, float pressPoint) {
  const bool down = sample.value.Actuation() >= pressPoint;
  if (down && !pressed_) {
    // Set before the callbacks, because disabling the action inside one clears it and that must
    // stand.
    pressed_ = true;
    StartAndPerform(sample);
  } else if (!down && pressed_) {
    pressed_ = false;
    // Waiting before the event, so a canceled listener that disables the action does not raise
    // canceled a second time.
    phase_ = InputActionPhase::Waiting;
    Fire(InputActionPhase::Canceled, sample);
  }
}

void InputAction::RunValue(const Sample& sample) {
  const bool active = sample.value.Actuation() > 0.0f;
  if (active && phase_ == InputActionPhase::Waiting) {
    StartAndPerform(sample);
  } else if (active && sample.value != value_) {
    phase_ = InputActionPhase::Performed;
    Fire(InputActionPhase::Performed, sample);
  } else if (!active && phase_ != InputActionPhase::Waiting) {
    phase_ = InputActionPhase::Waiting;
    Fire(InputActionPhase::Canceled, sample);
  }
}

void InputAction::RunInteraction(const Sample& sample) {
  using Behavior = InputInteraction::Behavior;
  const Behavior behavior = interaction_->behavior;
  if (behavior == Behavior::PressOnly) {
    RunButton(sample, interaction_->pressPoint);
    return;
  }
  const bool down = sample.value.Actuation() >= interaction_->pressPoint;
  if (down && !pressed_) {
    pressed_ = true;
    // Press and release performs on both edges; the remaining behaviour only starts on the press
    // and performs on the release. Neither raises canceled on a release.
    if (behavior == Behavior::PressAndRelease) {
      StartAndPerform(sample);
    } else {
      phase_ = InputActionPhase::Started;
      Fire(InputActionPhase::Started, sample);
    }
  } else if (!down && pressed_) {
    pressed_ = false;
    phase_ = InputActionPhase::Performed;
    Fire(InputActionPhase::Performed, sample);
    // Back to rest only if the listener left the phase alone; otherwise an action it disabled
    // would come alive again.
    if (phase_ == InputActionPhase::Performed) phase_ = InputActionPhase::Waiting;
  }
}

void InputAction::OnControlsChanged(const InputDevice& device, std::span<const int> changed) {
  bool touched = false;
  const bool rawPassThrough = type_ == InputActionType::PassThrough && !interaction_;
  for (const ResolvedBinding& binding : bindings_) {
    const InputControl* hit = nullptr;
    if (!Touches(binding, device, changed, &hit)) continue;
    touched = true;
    // One touched binding is enough for the other kinds, since they evaluate all bindings together
    // below. A raw pass-through goes on and may fire once per touched binding.
    if (!rawPassThrough) break;
    // A listener called for an earlier binding may have disabled the action.
    if (phase_ == InputActionPhase::Disabled) return;
    // A pass-through reports the binding that changed, not the strongest one.
    Sample sample;
    if (binding.path) {
      // `hit` points into the device's controls, so the distance from their start is the index
      // ReadValue needs.
      const int index = static_cast<int>(hit - device.controls().data());
      sample = {ApplyAll(binding.processors, device.ReadValue(index)), &device, hit};
    } else {
      // A composite's value needs all its parts, but device and control are then set to the ones
      // that changed.
      sample = Evaluate(binding);
      sample.device = &device;
      sample.control = hit;
    }
    sample.value = ApplyAll(processors_, sample.value);
    phase_ = InputActionPhase::Performed;
    Fire(InputActionPhase::Performed, sample);
  }
  if (!touched || rawPassThrough || phase_ == InputActionPhase::Disabled) return;
  const Sample sample = EvaluateAll();
  if (interaction_) {
    RunInteraction(sample);
  } else if (type_ == InputActionType::Button) {
    RunButton(sample, 0.5f);
  } else {
    RunValue(sample);
  }
}

}  // namespace platform
