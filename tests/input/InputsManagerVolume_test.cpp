/*
 * Pins down the frames on which a held volume button makes a step. The button methods set the held
 * and step flags, UpdateMe is then run once a frame, and the recorder shows whether the level was
 * asked to go up or down. Speed and accumulator carry over between calls, so the expected frames
 * depend on whether a release came first. The later tests cover releases by key, the menus in
 * which the repeat runs, and axis values handed straight to the handlers.
 */
#include <cmath>
#include <functional>

#include "tests/input/InputsManagerTestSupport.h"

namespace tonepath::testing {
namespace {

class InputsManagerVolume : public InputsManagerTest {
 protected:
  InputsManagerVolume() { GlobalState::menuState = MenuState::settingsMenu; }

  // Runs `frames` frames and answers the frames (counted from 1) on which `call` happened.
  std::vector<int> StepFrames(int frames, const char* call) {
    // The calls are cleared before each frame, so a hit belongs to that frame alone. More than one
    // call in a frame fails, and a call of another name is not counted as a hit.
    std::vector<int> hits;
    for (int frame = 1; frame <= frames; ++frame) {
      gui.calls.clear();
      manager.UpdateMe();
      EXPECT_LE(gui.calls.size(), 1u);
      if (!gui.calls.empty() && gui.calls[0] == call) hits.push_back(frame);
    }
    return hits;
  }
  // Continues a list two frames after its last entry: one ending in 43 with a limit of 80 goes on
  // with 45, 47 and so on to 79. The list must not be empty, because its last entry is read.
  static std::vector<int> ThenEverySecondFrame(std::vector<int> frames, int until) {
    for (int f = frames.back() + 2; f <= until; f += 2) frames.push_back(f);
    return frames;
  }
};

TEST_F(InputsManagerVolume, HoldAfterAReleaseStepsFasterAndFasterUntilEverySecondFrame) {
  // The release before the press matters: with it the third step falls on frame 17, without it, as
  // in the next test, on frame 19.
  manager.SoundVolumeButtonUp();
  manager.ButtonSoundPlus();
  EXPECT_EQ(StepFrames(80, "Next"), ThenEverySecondFrame({1, 10, 17, 23, 28, 33, 37, 40, 43}, 80));
  // Eight factors of 1.2 give about 4.30 and nine about 5.16. The speed thus stops growing once it
  // has passed 5, although steps go on until frame 79.
  EXPECT_FLOAT_EQ(manager.repeatSpeed, std::pow(1.2f, 9.0f));
  EXPECT_GT(manager.repeatSpeed, 5.0f);
}

TEST_F(InputsManagerVolume, FirstHoldAfterCreationStartsFromAnEmptyAccumulator) {
  manager.ButtonSoundPlus();
  EXPECT_EQ(StepFrames(80, "Next"), ThenEverySecondFrame({1, 10, 19, 26, 32, 37, 42, 46, 49, 52}, 80));
}

TEST_F(InputsManagerVolume, MinusWhilePlusIsHeldStepsDownAtOnceKeepingSpeedAndAccumulator) {
  manager.SoundVolumeButtonUp();
  manager.ButtonSoundPlus();
  // Twelve frames include the steps on 1 and 10, so the change of direction comes in the middle of
  // a repeat.
  StepFrames(12, "Next");
  const float speed = manager.repeatSpeed;
  const float accumulator = manager.repeatAccumulator;
  manager.ButtonSoundMinus();
  EXPECT_EQ(manager.repeatSpeed, speed);
  EXPECT_EQ(manager.repeatAccumulator, accumulator);
  gui.calls.clear();
  manager.UpdateMe();
  EXPECT_EQ(gui.calls, std::vector<std::string>{"Prev"});
  EXPECT_FALSE(manager.soundPlusHeld);
}

// A touchpad tap presses and releases within one frame: the press's step is still made, once.
TEST_F(InputsManagerVolume, APressReleasedWithinTheFrameStepsOnce) {
  const struct {
    const char* name;
    std::function<void(InputsManager&)> press;
    const char* call;
  } taps[] = {{"plus", [](InputsManager& m) { m.ButtonSoundPlus(); }, "Next"},
              {"minus", [](InputsManager& m) { m.ButtonSoundMinus(); }, "Prev"}};
  for (const auto& tap : taps) {
    tap.press(manager);
    manager.SoundVolumeButtonUp();
    // One step in thirty frames shows both halves: the release does not take back the step of the
    // press, and no repeat follows it.
    EXPECT_EQ(StepFrames(30, tap.call), std::vector<int>{1}) << tap.name;
    EXPECT_FALSE(manager.soundPlusHeld || manager.soundMinusHeld) << tap.name;
  }
}

TEST_F(InputsManagerVolume, PressingAHeldButtonAgainAddsNoStep) {
  manager.ButtonSoundPlus();
  // This frame uses up the step of the first press. If the second press raised it again, the next
  // frame would record a call.
  manager.UpdateMe();
  manager.ButtonSoundPlus();
  gui.calls.clear();
  manager.UpdateMe();
  EXPECT_TRUE(gui.calls.empty());
}

TEST_F(InputsManagerVolume, ReleasingTheNavigationStopsTheRepeatButKeepsTheSpeed) {
  platform::InputDevice& keyboard = platform::InputSystem::AddDevice(platform::DeviceKind::Keyboard, "Keyboard");
  manager.EnableActionMap(MenuState::settingsMenu);
  manager.ButtonSoundPlus();
  StepFrames(20, "Next");
  const float grown = manager.repeatSpeed;
  ASSERT_GT(grown, 1.0f);
  // The hold was started by the button method, yet the key's release ends it. Only
  // SoundVolumeButtonUp, further down, brings the speed back to 1.
  Tap(keyboard, "rightArrow");
  EXPECT_FALSE(manager.soundPlusHeld || manager.soundPlusStep);
  EXPECT_EQ(manager.repeatAccumulator, 1.0f);
  EXPECT_EQ(manager.repeatSpeed, grown);
  EXPECT_TRUE(StepFrames(10, "Next").empty());
  manager.SoundVolumeButtonUp();
  EXPECT_EQ(manager.repeatSpeed, 1.0f);
}

TEST_F(InputsManagerVolume, RepeatRunsOnlyInTheSettingsAndPauseMenus) {
  const struct {
    MenuState state;
    bool steps;
  } table[] = {{MenuState::settingsMenu, true}, {MenuState::pauseMenu, true}, {MenuState::mainMenu, false},
               {MenuState::inGameMenu, false},  {MenuState::infoMenu, false}};
  for (const auto& row : table) {
    // Gives each row the same start. In the menus that repeat, ten frames then hold the steps on 1
    // and 10, hence the count of two.
    manager.SoundVolumeButtonUp();
    GlobalState::menuState = row.state;
    manager.ButtonSoundMinus();
    EXPECT_EQ(StepFrames(10, "Prev").size(), row.steps ? 2u : 0u) << static_cast<int>(row.state);
  }
}

TEST_F(InputsManagerVolume, AllowStartsTheRepeatWithoutTheImmediateStep) {
  manager.AllowSoundVolumePlus();
  // The frames of a first hold with the one on frame 1 left out.
  EXPECT_EQ(StepFrames(20, "Next"), (std::vector<int>{10, 19}));
}

TEST_F(InputsManagerVolume, OneAxisSettingsValueHoldsReleasesAndCancels) {
  // The handlers are called directly with contexts built by hand, so neither a device nor an
  // enabled map is involved.
  platform::InputAction& any = *manager.controls->UI().Get().FindAction("Navigate");
  const auto context = [&](platform::InputActionPhase phase, float value) {
    return CallbackContext(any, phase, platform::InputValue::Axis(value), nullptr, nullptr);
  };
  manager.OnOptionsChangeSoundVolume(context(platform::InputActionPhase::Performed, -0.5f));
  EXPECT_TRUE(manager.soundMinusHeld && manager.soundMinusStep);
  // A small value counts as letting go: 0.1 ends the hold, while 0.2 below already starts one in
  // the other direction.
  manager.OnOptionsChangeSoundVolume(context(platform::InputActionPhase::Performed, 0.1f));
  EXPECT_FALSE(manager.soundMinusHeld);
  EXPECT_EQ(manager.repeatAccumulator, 1.0f);
  manager.OnOptionsChangeSoundVolume(context(platform::InputActionPhase::Performed, 0.2f));
  EXPECT_TRUE(manager.soundPlusHeld && manager.soundPlusStep);
  // The cancel must work even when the menu has changed meanwhile, or the hold would outlive the
  // settings menu.
  GlobalState::menuState = MenuState::mainMenu;
  manager.OnOptionsChangeSoundVolume(context(platform::InputActionPhase::Canceled, 0.0f));
  EXPECT_FALSE(manager.soundPlusHeld || manager.soundPlusStep);

  GlobalState::menuState = MenuState::pauseMenu;
  manager.OnPauseMenuChangeSoundVolume(context(platform::InputActionPhase::Performed, 0.9f));
  EXPECT_TRUE(manager.soundPlusHeld);
  EXPECT_FALSE(manager.soundPlusStep) << "the pause menu's value raises no immediate step";
  manager.OnPauseMenuChangeSoundVolume(context(platform::InputActionPhase::Canceled, 0.0f));
  EXPECT_TRUE(manager.soundPlusHeld) << "and ignores the cancel";
}

}  // namespace
}  // namespace tonepath::testing
