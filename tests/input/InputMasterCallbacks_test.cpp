/*
 * Presses keys and buttons on simulated devices and checks which receiver operations run, and in
 * which phase. Press queues a control value and runs one input update; the action maps of
 * InputMaster then call the Recorder, which logs operation and phase as text. A test has to attach
 * a receiver and enable a map before it can expect a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/InputMaster.h"
#include "platform/input/InputSystem.h"

namespace tonepath {
namespace {

using platform::InputActionPhase;
using platform::InputSystem;

const char* PhaseName(InputActionPhase p) {
  switch (p) {
    case InputActionPhase::Started: return "started";
    case InputActionPhase::Performed: return "performed";
    case InputActionPhase::Canceled: return "canceled";
    // A phase outside the three gets a text of its own, so an unexpected one shows up in the
    // compared list.
    default: return "other";
  }
}

// Records "Operation phase" for every callback it receives.
class Recorder : public IUIActions, public IUIInGameActions {
 public:
  std::vector<std::string> calls;

// Builds one override per operation and takes the logged text from the same token, so the text
// cannot differ from the operation that ran: OnSubmit in the performed phase logs "OnSubmit
// performed".
#define TONEPATH_RECORD(op) \
  void op(const CallbackContext& c) override { calls.push_back(std::string(#op " ") + PhaseName(c.phase())); }
  TONEPATH_RECORD(OnNavigate)
  TONEPATH_RECORD(OnSubmit)
  TONEPATH_RECORD(OnCancel)
  TONEPATH_RECORD(OnBack)
  TONEPATH_RECORD(OnTakeSnapshot)
  TONEPATH_RECORD(OnPoint)
  TONEPATH_RECORD(OnKeyboardPoint)
  TONEPATH_RECORD(OnGamepadPoint)
  TONEPATH_RECORD(OnClick)
  TONEPATH_RECORD(OnScrollWheel)
  TONEPATH_RECORD(OnMiddleClick)
  TONEPATH_RECORD(OnRightClick)
  TONEPATH_RECORD(OnTrackedDevicePosition)
  TONEPATH_RECORD(OnTrackedDeviceOrientation)
  TONEPATH_RECORD(OnTrackedDeviceSelect)
  TONEPATH_RECORD(OnNavigatePages)
  TONEPATH_RECORD(OnInGamePauseGame)
  TONEPATH_RECORD(OnInGamePoint)
  TONEPATH_RECORD(OnInGameKeyboardPoint)
  TONEPATH_RECORD(OnInGameGamepadPoint)
  TONEPATH_RECORD(OnInGameClick)
#undef TONEPATH_RECORD
};

// A base, so that the reset comes before the fixture's devices are added.
struct FreshInputSystem : ::testing::Test {
  FreshInputSystem() { InputSystem::Reset(); }
  // Base destructors run after the derived members are gone, so controls is destroyed before the
  // static input state is reset.
  ~FreshInputSystem() override { InputSystem::Reset(); }
};

class InputMasterCallbacks : public FreshInputSystem {
 protected:
  // A value of 0 is the release; the default of 1 is a full press.
  void Press(const platform::InputDevice& device, const char* control, float value = 1.0f) {
    InputSystem::QueueValue(device, control, value);
    InputSystem::Update();
  }

  // Members are built in declaration order, so both devices exist before controls does.
  platform::InputDevice& keyboard = InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
  platform::InputDevice& gamepad = InputSystem::AddDevice(platform::DeviceKind::Gamepad, "Pad");
  InputMaster controls;
  Recorder recorder;
};

TEST_F(InputMasterCallbacks, EachOperationRunsOncePerPhaseOfItsAction) {
  controls.UI().SetCallbacks(&recorder);
  controls.UI().Enable();
  Press(keyboard, "enter");
  Press(keyboard, "enter", 0.0f);
  // The press alone gives started and performed; canceled comes with the release.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnSubmit started", "OnSubmit performed", "OnSubmit canceled"}));
}

TEST_F(InputMasterCallbacks, ReplacingOrClearingTheReceiverDetachesTheOldOne) {
  Recorder second;
  controls.UI().SetCallbacks(&recorder);
  controls.UI().SetCallbacks(&second);
  controls.UI().Enable();
  Press(keyboard, "enter");
  EXPECT_TRUE(recorder.calls.empty());
  // Started and performed of the press. The release after the receiver is cleared would make it
  // three.
  EXPECT_EQ(second.calls.size(), 2u);
  controls.UI().SetCallbacks(nullptr);
  Press(keyboard, "enter", 0.0f);
  EXPECT_EQ(second.calls.size(), 2u);
  // Looks at the handler lists of the actions in all maps, so a handler left behind on an action
  // that this test never triggers is found too.
  for (platform::InputAction* a : controls.GetEnumerator()) {
    EXPECT_EQ(a->started.size() + a->performed.size() + a->canceled.size(), 0u) << a->name();
  }
}

TEST_F(InputMasterCallbacks, BackKeyReachesOnlyTheMapThatIsOn) {
  controls.UI().SetCallbacks(&recorder);
  // One recorder listens to both maps, so a key reaching the wrong map would add a line to the
  // list.
  controls.UIInGame().SetCallbacks(&recorder);
  controls.UIInGame().Enable();
  Press(keyboard, "escape");
  Press(keyboard, "escape", 0.0f);
  controls.UIInGame().Disable();
  controls.UI().Enable();
  // The key stays down to the end of the test, hence no canceled phase for OnBack.
  Press(keyboard, "systemBack");
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnInGamePauseGame started", "OnInGamePauseGame performed",
                                                      "OnInGamePauseGame canceled", "OnBack started",
                                                      "OnBack performed"}));
}

TEST_F(InputMasterCallbacks, RightShoulderOrTriggerInPlayClicksOnce) {
  controls.UIInGame().SetCallbacks(&recorder);
  controls.UIInGame().Enable();
  for (const char* control : {"rightShoulder", "rightTrigger"}) {
    recorder.calls.clear();
    Press(gamepad, control);
    Press(gamepad, control, 0.0f);
    // The release arrives as a second performed, not as canceled, so a receiver has to read the
    // value to tell press from release. One started per press also shows that the map's stray
    // bindings for these two controls add no second click.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"OnInGameClick started", "OnInGameClick performed",
                                                        "OnInGameClick performed"}))
        << control;
  }
}

TEST_F(InputMasterCallbacks, EitherDownKeyOfTheNumArrowsGivesDown) {
  controls.UI().Enable();
  platform::InputAction& point = *controls.UI().Get().FindAction("KeyboardPoint", true);
  for (const char* key : {"numpad5", "numpad2"}) {
    Press(keyboard, key);
    EXPECT_EQ(point.ReadValueVector2(), (platform::Vec2{0.0f, -1.0f})) << key;
    // Without the release the first key would still hold the value down and hide a second key that
    // does nothing.
    Press(keyboard, key, 0.0f);
  }
}

TEST_F(InputMasterCallbacks, DisableTurnsEveryMapOff) {
  controls.UI().Enable();
  controls.UIInGame().Enable();
  controls.UIMainMenu().Enable();
  controls.Disable();
  // Covers the maps that were never on as well as the three enabled above.
  for (const auto& map : controls.asset().actionMaps()) EXPECT_FALSE(map->enabled()) << map->name();
}

TEST_F(InputMasterCallbacks, AfterDisposeTheReceiverHearsNothing) {
  controls.UI().SetCallbacks(&recorder);
  controls.UI().Enable();
  controls.Dispose();
  // The UI map was on and had a receiver when Dispose ran, so silence here comes from Dispose
  // alone.
  Press(keyboard, "enter");
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace tonepath
