#pragma once
// Shared helpers of the input-system tests: a recorder of action phases and a fresh input system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"

namespace platform::testing {

struct PhaseRecord {
  InputActionPhase phase;
  float value;
  Vec2 vector;
  friend bool operator==(const PhaseRecord& a, const PhaseRecord& b) {
    return a.phase == b.phase && a.value == b.value && a.vector == b.vector;
  }
};

// Records every phase of an action with the value it reported.
class PhaseRecorder {
 public:
  explicit PhaseRecorder(InputAction& action) {
    const auto record = [this](const InputAction::CallbackContext& c) {
      records.push_back({c.phase(), c.ReadValueFloat(), c.ReadValueVector2()});
    };
    action.started.Add(record);
    action.performed.Add(record);
    action.canceled.Add(record);
  }

  std::vector<InputActionPhase> Phases() const {
    std::vector<InputActionPhase> phases;
    for (const PhaseRecord& r : records) phases.push_back(r.phase);
    return phases;
  }

  std::vector<PhaseRecord> records;
};

class InputSystemTest : public ::testing::Test {
 protected:
  // In the constructor, so that a derived fixture's devices are added after the reset.
  InputSystemTest() { InputSystem::Reset(); }
  ~InputSystemTest() override { InputSystem::Reset(); }

  static void Set(const InputDevice& device, const char* control, float value) {
    InputSystem::QueueValue(device, control, value);
    InputSystem::Update();
  }
  static void Set(const InputDevice& device, const char* control, Vec2 value) {
    InputSystem::QueueValue(device, control, value);
    InputSystem::Update();
  }
};

constexpr auto kStarted = InputActionPhase::Started;
constexpr auto kPerformed = InputActionPhase::Performed;
constexpr auto kCanceled = InputActionPhase::Canceled;

}  // namespace platform::testing
