/*
 * Drives actions built from one JSON description with simulated keyboard, mouse, gamepad and touch
 * input, and checks the phases and values their listeners receive. The fixture adds the devices,
 * parses the description and enables the Keys map; the Other map stays disabled until a test
 * enables it. Tests either call Set and look at the result at once, or queue several changes and
 * deliver them with InputSystem::Update. PhaseRecorder keeps the callbacks in order, so most
 * expectations are whole phase sequences. The later tests cover callbacks that change maps or
 * listeners during a press, and devices that come and go.
 */
#include <memory>

#include "platform/input/InputActionAsset.h"
#include "tests/platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

// One map per concern, small enough to read next to the tests.
constexpr const char* kDescription = R"json({
  "name": "Test",
  "maps": [
    { "name": "Keys", "id": "1",
      "actions": [
        { "name": "Pause", "type": "Button", "id": "a1", "expectedControlType": "", "processors": "", "interactions": "" },
        { "name": "Move", "type": "Value", "id": "a2", "expectedControlType": "Vector2", "processors": "", "interactions": "" },
        { "name": "Stick", "type": "Value", "id": "a3", "expectedControlType": "Vector2", "processors": "", "interactions": "" },
        { "name": "Pointer", "type": "PassThrough", "id": "a4", "expectedControlType": "Vector2", "processors": "", "interactions": "" },
        { "name": "Click", "type": "PassThrough", "id": "a5", "expectedControlType": "Button", "processors": "",
          "interactions": "Press(behavior=2)" },
        { "name": "Select", "type": "Button", "id": "a6", "expectedControlType": "", "processors": "", "interactions": "Press" }
      ],
      "bindings": [
        { "name": "", "id": "b1", "path": "<Keyboard>/p", "action": "Pause" },
        { "name": "", "id": "b2", "path": "*/{Back}", "action": "Pause" },
        { "name": "", "id": "b3", "path": "<Gamepad>/buttonEast", "action": "Pause" },
        { "name": "Num", "id": "b4", "path": "2DVector", "action": "Move", "isComposite": true },
        { "name": "up", "id": "b5", "path": "<Keyboard>/numpad8", "action": "Move", "isPartOfComposite": true },
        { "name": "down", "id": "b6", "path": "<Keyboard>/numpad5", "action": "Move", "isPartOfComposite": true },
        { "name": "down", "id": "b7", "path": "<Keyboard>/numpad2", "action": "Move", "isPartOfComposite": true },
        { "name": "left", "id": "b8", "path": "<Keyboard>/numpad4", "action": "Move", "isPartOfComposite": true },
        { "name": "right", "id": "b9", "path": "<Keyboard>/numpad6", "action": "Move", "isPartOfComposite": true },
        { "name": "", "id": "b10", "path": "<Gamepad>/leftStick", "action": "Stick", "processors": "StickDeadzone(min=0.025,max=1)" },
        { "name": "", "id": "b11", "path": "<Touchscreen>/touch*/position", "action": "Pointer" },
        { "name": "", "id": "b12", "path": "<Mouse>/delta", "action": "Pointer" },
        { "name": "", "id": "b13", "path": "<Touchscreen>/touch*/press", "action": "Click" },
        { "name": "", "id": "b14", "path": "<Gamepad>/rightShoulder", "action": "Click" },
        { "name": "", "id": "b15", "path": "<Gamepad>/rightTrigger", "action": "Click" },
        { "name": "", "id": "b16", "path": "<Gamepad>/rightTrigger", "action": "NoSuchAction" },
        { "name": "", "id": "b17", "path": "<Gamepad>/leftStick/x", "action": "Select" }
      ] },
    { "name": "Other", "id": "2",
      "actions": [ { "name": "Back", "type": "Button", "id": "c1", "expectedControlType": "Button", "processors": "", "interactions": "" } ],
      "bindings": [ { "name": "", "id": "d1", "path": "*/{Back}", "action": "Back" } ] }
  ]
})json";

// The devices are added by member initializers, which run before SetUp, so they are already
// present when the Keys map is enabled.
class InputActionTest : public InputSystemTest {
 protected:
  void SetUp() override {
    InputSystemTest::SetUp();
    asset = InputActionAsset::FromJson(kDescription);
    keys = asset->FindActionMap("Keys", true);
    keys->Enable();
  }

  // Asks for a throwing lookup, so a misspelt name fails with an InputError instead of
  // dereferencing nullptr.
  InputAction& Action(const char* name) { return *keys->FindAction(name, true); }

  std::unique_ptr<InputActionAsset> asset;
  // Points into the asset above, so it is valid only while that asset lives.
  InputActionMap* keys = nullptr;
  InputDevice& keyboard = InputSystem::AddDevice(DeviceKind::Keyboard, "Keyboard");
  InputDevice& mouse = InputSystem::AddDevice(DeviceKind::Mouse, "Mouse");
  InputDevice& gamepad = InputSystem::AddDevice(DeviceKind::Gamepad, "Pad");
  Touchscreen& touch = InputSystem::AddTouchscreen("Touch");
};

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
  PhaseRecorder pause(Action("Pause"));
  Set(keyboard, "p", 1.0f);
  Set(keyboard, "p", 0.0f);
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
  EXPECT_EQ(pause.records[1].value, 1.0f);
}

TEST_F(InputActionTest, ButtonHeldThroughTwoBindingsFiresOnceUntilBothAreReleased) {
  PhaseRecorder pause(Action("Pause"));
  Set(keyboard, "p", 1.0f);
  Set(gamepad, "buttonEast", 1.0f);
  // The gamepad button still holds the action, so letting go of the key must not cancel it.
  Set(keyboard, "p", 0.0f);
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed}));
  Set(gamepad, "buttonEast", 0.0f);
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
}

TEST_F(InputActionTest, BackUsageIsCarriedByEscapeAndTheSystemBackKeyOnly) {
  struct Case {
    const char* key;
    bool performs;
  };
  PhaseRecorder pause(Action("Pause"));
  for (const Case c : {Case{"escape", true}, Case{"systemBack", true}, Case{"backspace", false}, Case{"b", false}}) {
    pause.records.clear();
    Set(keyboard, c.key, 1.0f);
    Set(keyboard, c.key, 0.0f);
    // A carried key gives three records: started, performed and canceled.
    EXPECT_EQ(pause.records.size(), c.performs ? 3u : 0u) << c.key;
  }
}

TEST_F(InputActionTest, DisabledMapHearsNothingAndOneKeyReachesEveryEnabledMap) {
  InputActionMap* other = asset->FindActionMap("Other", true);
  PhaseRecorder back(*other->FindAction("Back", true));
  PhaseRecorder pause(Action("Pause"));
  Set(keyboard, "escape", 1.0f);
  Set(keyboard, "escape", 0.0f);
  EXPECT_TRUE(back.records.empty());
  EXPECT_EQ(pause.records.size(), 3u);

  // Escape is already up, so disabling the map has nothing to cancel and the pause count stays at
  // three.
  keys->Disable();
  other->Enable();
  Set(keyboard, "escape", 1.0f);
  EXPECT_EQ(back.Phases(), (std::vector{kStarted, kPerformed}));
  EXPECT_EQ(pause.records.size(), 3u);
}

TEST_F(InputActionTest, DisablingAMapCancelsAHeldActionOnce) {
  PhaseRecorder pause(Action("Pause"));
  Set(keyboard, "p", 1.0f);
  keys->Disable();
  // The second Disable and the later key release find nothing held, so neither adds another
  // cancel.
  keys->Disable();
  Set(keyboard, "p", 0.0f);
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
  EXPECT_FALSE(Action("Pause").enabled());
}

TEST_F(InputActionTest, KeyHeldWhileTheMapIsEnabledDoesNotPressUntilPressedAgain) {
  PhaseRecorder pause(Action("Pause"));
  keys->Disable();
  Set(keyboard, "p", 1.0f);
  keys->Enable();
  // This release belongs to a press the map did not take, so it must not report a cancel either.
  Set(keyboard, "p", 0.0f);
  EXPECT_TRUE(pause.records.empty());
  Set(keyboard, "p", 1.0f);
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed}));
}

TEST_F(InputActionTest, CompositeWithTwoPartsOfOneNameTakesEitherForThatDirection) {
  struct Case {
    std::vector<const char*> held;
    Vec2 expected;
  };
  const Case cases[] = {
      {{"numpad5"}, {0.0f, -1.0f}},
      {{"numpad2"}, {0.0f, -1.0f}},
      {{"numpad5", "numpad2"}, {0.0f, -1.0f}},
      {{"numpad8"}, {0.0f, 1.0f}},
      {{"numpad4"}, {-1.0f, 0.0f}},
      {{"numpad6"}, {1.0f, 0.0f}},
      {{"numpad8", "numpad2"}, {0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // The keys of a case are queued together and delivered by one update, so a pair is judged as
    // held at once. Numpad5 and numpad2 are both down parts and still give -1, not -2, while
    // numpad8 against numpad2 gives 1 - 1 = 0.
    for (const char* key : c.held) InputSystem::QueueValue(keyboard, key, 1.0f);
    InputSystem::Update();
    EXPECT_EQ(Action("Move").ReadValueVector2(), c.expected) << c.held.front();
    // Releasing the keys returns the composite to rest, so the next case does not inherit a
    // direction.
    for (const char* key : c.held) InputSystem::QueueValue(keyboard, key, 0.0f);
    InputSystem::Update();
  }
}

TEST_F(InputActionTest, CompositeDiagonalHasUnitLengthAndCancelsAtRest) {
  PhaseRecorder move(Action("Move"));
  Set(keyboard, "numpad8", 1.0f);
  Set(keyboard, "numpad6", 1.0f);
  const Vec2 diagonal = move.records.back().vector;
  // Up and right together make (1, 1), whose length is the square root of 2. Scaled to unit
  // length, each axis becomes 1 / 1.41421 = 0.70711.
  EXPECT_NEAR(diagonal.x, 0.70710678f, 1e-6f);
  EXPECT_NEAR(diagonal.y, 0.70710678f, 1e-6f);
  Set(keyboard, "numpad8", 0.0f);
  Set(keyboard, "numpad6", 0.0f);
  // Numpad8 starts and performs, adding numpad6 performs the diagonal, and releasing numpad8
  // performs plain right. The last release brings the vector to zero, which cancels.
  EXPECT_EQ(move.Phases(), (std::vector{kStarted, kPerformed, kPerformed, kPerformed, kCanceled}));
}

TEST_F(InputActionTest, StickDeadzoneZeroesSmallValuesAndRescalesTheRest) {
  PhaseRecorder stick(Action("Stick"));
  // A length of 0.02 is under the binding's minimum of 0.025, so it reads as zero and the action
  // does not start.
  Set(gamepad, "leftStick", Vec2{0.02f, 0.0f});
  EXPECT_TRUE(stick.records.empty());
  // The range from 0.025 to 1 is stretched over 0 to 1: (0.5125 - 0.025) / (1 - 0.025) = 0.4875 /
  // 0.975 = 0.5.
  Set(gamepad, "leftStick", Vec2{0.0f, 0.5125f});
  ASSERT_EQ(stick.Phases(), (std::vector{kStarted, kPerformed}));
  EXPECT_NEAR(stick.records.back().vector.y, 0.5f, 1e-6f);
  // A length beyond the maximum is held at 1 and keeps its direction.
  Set(gamepad, "leftStick", Vec2{0.0f, -2.0f});
  EXPECT_NEAR(stick.records.back().vector.y, -1.0f, 1e-6f);
  // Falling back inside the dead zone counts as rest, so it cancels although the raw stick is not
  // at zero.
  Set(gamepad, "leftStick", Vec2{0.01f, 0.0f});
  EXPECT_EQ(stick.records.back().phase, kCanceled);
}

TEST_F(InputActionTest, PressAndReleaseReportsTheReleaseAsPerformedWithValueZero) {
  PhaseRecorder click(Action("Click"));
  InputSystem::QueueTouch(touch, 0, true, {10.0f, 20.0f});
  InputSystem::Update();
  InputSystem::QueueTouch(touch, 0, false, {10.0f, 20.0f});
  InputSystem::Update();
  // A record holds phase, value and vector, and a button's value shows up as the vector's x. With
  // this interaction the release comes as a second performed, so a listener must look at the value
  // to tell it from the press.
  EXPECT_EQ(click.records, (std::vector<PhaseRecord>{{kStarted, 1.0f, {1.0f, 0.0f}},
                                                     {kPerformed, 1.0f, {1.0f, 0.0f}},
                                                     {kPerformed, 0.0f, {0.0f, 0.0f}}}));
  // No canceled is reported, yet the action is back at rest and ready for the next press.
  EXPECT_EQ(Action("Click").phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, ShoulderAndTriggerTogetherClickOnceAndBindingToAMissingActionIsIgnored) {
  PhaseRecorder click(Action("Click"));
  Set(gamepad, "rightShoulder", 1.0f);
  Set(gamepad, "rightTrigger", 1.0f);
  Set(gamepad, "rightShoulder", 0.0f);
  Set(gamepad, "rightTrigger", 0.0f);
  // The trigger joins a press already under way and the shoulder leaves one still held, so neither
  // adds a record. The second performed comes from the trigger, the last control to be released.
  EXPECT_EQ(click.Phases(), (std::vector{kStarted, kPerformed, kPerformed}));
  EXPECT_EQ(click.records.back().value, 0.0f);
  // Touch press, shoulder and trigger are counted. The further trigger binding names an action
  // that the map does not declare, so it is left out without failing the load.
  EXPECT_EQ(Action("Click").bindingCount(), 3u);
}

TEST_F(InputActionTest, PressOnlyCancelsOnReleaseAndReadsOneStickAxis) {
  PhaseRecorder select(Action("Select"));
  // The action is bound to the stick's x axis, and a push to the left counts by its size: 0.8
  // presses and 0.2 releases. The recorded value keeps its sign.
  Set(gamepad, "leftStick", Vec2{-0.8f, 0.0f});
  Set(gamepad, "leftStick", Vec2{-0.2f, 0.0f});
  EXPECT_EQ(select.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
  EXPECT_EQ(select.records[1].value, -0.8f);
}

TEST_F(InputActionTest, PassThroughPerformsOnEveryChangeAndMouseDeltaReturnsToRestNextUpdate) {
  PhaseRecorder pointer(Action("Pointer"));
  InputSystem::QueueTouch(touch, 2, true, {5.0f, 6.0f});
  InputSystem::QueueTouch(touch, 2, true, {7.0f, 6.0f});
  // Repeats the position just queued, so it is no change and adds no record.
  InputSystem::QueueTouch(touch, 2, true, {7.0f, 6.0f});
  InputSystem::Update();
  Set(mouse, "delta", Vec2{3.0f, 0.0f});
  // The mouse delta falls back to zero here, which is itself a change and performs once. The
  // update after it finds nothing new.
  InputSystem::Update();
  InputSystem::Update();
  // The two touch moves are reported one by one although a single update delivered them. There is
  // no started record, and the value of a vector control is its length.
  EXPECT_EQ(pointer.records, (std::vector<PhaseRecord>{{kPerformed, Length({5.0f, 6.0f}), {5.0f, 6.0f}},
                                                       {kPerformed, Length({7.0f, 6.0f}), {7.0f, 6.0f}},
                                                       {kPerformed, 3.0f, {3.0f, 0.0f}},
                                                       {kPerformed, 0.0f, {0.0f, 0.0f}}}));
}

TEST_F(InputActionTest, PrimaryTouchIsTheFirstDownUntilItLifts) {
  InputSystem::QueueTouch(touch, 0, true, {1.0f, 1.0f});
  InputSystem::QueueTouch(touch, 1, true, {2.0f, 2.0f});
  InputSystem::QueueTouch(touch, 1, true, {3.0f, 3.0f});
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{1.0f, 1.0f}));
  EXPECT_TRUE(touch.primaryTouchPressed());
  // The lifting event still moves the primary position to (4, 4) while the pressed state turns
  // false.
  InputSystem::QueueTouch(touch, 0, false, {4.0f, 4.0f});
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{4.0f, 4.0f}));
  EXPECT_FALSE(touch.primaryTouchPressed());
  InputSystem::QueueTouch(touch, 1, true, {5.0f, 5.0f});
  // Touch 2 is new, but touch 1 is still down, so it does not become primary either.
  InputSystem::QueueTouch(touch, 2, true, {9.0f, 9.0f});
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{4.0f, 4.0f})) << "a touch already down does not become primary";
  EXPECT_FALSE(touch.primaryTouchPressed());
  InputSystem::QueueTouch(touch, 1, false, {5.0f, 5.0f});
  InputSystem::QueueTouch(touch, 2, false, {9.0f, 9.0f});
  // With touches 1 and 2 lifted earlier in the same queue, touch 3 is the first one down again and
  // takes over as primary.
  InputSystem::QueueTouch(touch, 3, true, {6.0f, 6.0f});
  InputSystem::Update();
  EXPECT_EQ(touch.primaryTouchPosition(), (Vec2{6.0f, 6.0f}));
  EXPECT_TRUE(touch.primaryTouchPressed());
}

TEST_F(InputActionTest, CallbackThatDisablesItsMapStopsTheRestOfThePress) {
  int performed = 0, canceled = 0;
  // The map is disabled from inside the started callback, in the middle of the press. The action
  // is already under way, so it gets its cancel, but performed must be skipped.
  Action("Pause").started.Add([this](const InputAction::CallbackContext&) { keys->Disable(); });
  Action("Pause").performed.Add([&](const InputAction::CallbackContext&) { ++performed; });
  Action("Pause").canceled.Add([&](const InputAction::CallbackContext&) { ++canceled; });
  Set(keyboard, "p", 1.0f);
  EXPECT_EQ(performed, 0);
  EXPECT_EQ(canceled, 1);
}

TEST_F(InputActionTest, MapEnabledByACallbackDoesNotTakeTheSamePress) {
  InputActionMap* other = asset->FindActionMap("Other", true);
  PhaseRecorder back(*other->FindAction("Back", true));
  Action("Pause").performed.Add([&](const InputAction::CallbackContext&) {
    // Escape carries the Back usage, which both maps bind. Swapping maps inside the callback must
    // not let the same press act a second time through the newly enabled map.
    keys->Disable();
    other->Enable();
  });
  Set(keyboard, "escape", 1.0f);
  EXPECT_TRUE(back.records.empty());
}

TEST_F(InputActionTest, ListenerRemovedByAnotherDuringAPhaseIsNotCalled) {
  InputAction& pause = Action("Pause");
  int second = 0;
  // Declared ahead of the first listener and captured by reference, because its value is known
  // only once the second listener has been added.
  int secondHandle = 0;
  pause.performed.Add([&](const InputAction::CallbackContext&) { pause.performed.Remove(secondHandle); });
  secondHandle = pause.performed.Add([&](const InputAction::CallbackContext&) { ++second; });
  Set(keyboard, "p", 1.0f);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(pause.performed.size(), 1u);
}

TEST_F(InputActionTest, RemovingADeviceReleasesWhatItHeldAndTellsTheListeners) {
  std::vector<std::pair<std::string, InputDeviceChange>> changes;
  // Registered after the fixture has added its own devices, so those additions are not in the
  // list.
  InputSystem::AddDeviceChangeListener(
      [&](InputDevice& d, InputDeviceChange change) { changes.emplace_back(d.name(), change); });
  PhaseRecorder pause(Action("Pause"));
  Set(gamepad, "buttonEast", 1.0f);
  // This change is still waiting when the device is removed. The next update must not turn it into
  // a new press after the cancel.
  InputSystem::QueueValue(gamepad, "buttonEast", 1.0f);
  InputSystem::RemoveDevice(gamepad);
  InputSystem::Update();
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
  InputDevice& pad2 = InputSystem::AddDevice(DeviceKind::Gamepad, "Pad2");
  EXPECT_EQ(changes, (std::vector<std::pair<std::string, InputDeviceChange>>{
                         {"Pad", InputDeviceChange::Removed}, {"Pad2", InputDeviceChange::Added}}));
  EXPECT_EQ(InputSystem::FindDevice(pad2.deviceId()), &pad2);
}

TEST_F(InputActionTest, QueuedRemovalReleasesInTheNextUpdateAfterTheChangesBeforeIt) {
  PhaseRecorder pause(Action("Pause"));
  InputSystem::QueueValue(gamepad, "buttonEast", 1.0f);
  // Read up front, so the lookup after the removal does not go through the device reference.
  const int id = gamepad.deviceId();
  InputSystem::QueueRemoveDevice(gamepad);
  // Queued behind the removal, so it must have no effect: the phases below show one press and its
  // cancel.
  InputSystem::QueueValue(gamepad, "buttonEast", 1.0f);
  // Queueing alone changes nothing; the device can be found and the action is silent until the
  // update.
  EXPECT_NE(InputSystem::FindDevice(id), nullptr);
  EXPECT_TRUE(pause.records.empty());
  InputSystem::Update();
  EXPECT_EQ(pause.Phases(), (std::vector{kStarted, kPerformed, kCanceled}));
  EXPECT_EQ(InputSystem::FindDevice(id), nullptr);
}

TEST_F(InputActionTest, CurrentTouchscreenIsTheLastUsedAndNoneWhenAllAreGone) {
  Touchscreen& second = InputSystem::AddTouchscreen("Second");
  // Before any touch, the touchscreen added last is the current one.
  EXPECT_EQ(Touchscreen::current(), &second);
  InputSystem::QueueTouch(touch, 0, true, {1.0f, 2.0f});
  InputSystem::Update();
  EXPECT_EQ(Touchscreen::current(), &touch);
  InputSystem::RemoveDevice(touch);
  // Removing the current touchscreen falls back to the one that remains.
  EXPECT_EQ(Touchscreen::current(), &second);
  InputSystem::RemoveDevice(second);
  EXPECT_EQ(Touchscreen::current(), nullptr);
}

}  // namespace
}  // namespace platform::testing
