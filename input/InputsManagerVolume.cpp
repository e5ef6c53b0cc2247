// The hold-to-repeat of the sound-volume buttons. It counts frames, not time, in 32-bit floats: the
// frames on which steps fall depend on the exact float sums.

#include "core/GlobalState.h"
#include "input/InputsManager.h"

namespace tonepath {

void InputsManager::UpdateMe() {
  if (GlobalState::menuState == MenuState::settingsMenu || GlobalState::menuState == MenuState::pauseMenu) {
    RepeatSoundVolumeStep();
  }
}

// Adds a fixed amount per call while a button is held and makes a step due once the sum passes 1.
// With an amount of 0.25, starting from 0, the fourth call reaches exactly 1.0 and is not due; the
// fifth is.
void InputsManager::RepeatSoundVolumeStep() {
  bool due = false;
  if (soundPlusHeld) {
    repeatAccumulator += repeatScale * repeatSpeed * GameConst::inputRepeatRate;
    if (repeatAccumulator > 1.0f) soundPlusStep = due = true;
  } else if (soundMinusHeld) {
    repeatAccumulator += repeatScale * repeatSpeed * GameConst::inputRepeatRate;
    if (repeatAccumulator > 1.0f) soundMinusStep = due = true;
  }
  if (due) {
    // The limit is tested before multiplying, so the speed can end above 5: with a factor of 1.25,
    // 4.8 becomes 6 and then stays.
    if (repeatSpeed < 5.0f) repeatSpeed *= GameConst::inputRepeatSpeedUp;
    repeatAccumulator = 0.0f;
  }
  // One call makes at most one step. If both flags are set, plus goes first and minus waits for
  // the next call.
  if (soundPlusStep) {
    soundPlusStep = false;
    if (guiManager != nullptr) guiManager->NextSoundVolumeLevel();
  } else if (soundMinusStep) {
    soundMinusStep = false;
    if (guiManager != nullptr) guiManager->PrevSoundVolumeLevel();
  }
}

void InputsManager::ButtonSoundPlus() {
  if (soundPlusHeld) return;
  soundPlusHeld = true;
  soundMinusHeld = false;
  // Requests the first step directly, so it does not depend on the accumulator.
  soundPlusStep = true;
}

void InputsManager::ButtonSoundMinus() {
  if (soundMinusHeld) return;
  soundMinusHeld = true;
  soundMinusStep = true;
  soundPlusHeld = false;
}

// Unlike SoundVolumeButtonUp, this also drops a step that is due but not yet made.
void InputsManager::StopRepeat() {
  repeatAccumulator = 1.0f;
  soundPlusStep = soundMinusStep = soundPlusHeld = soundMinusHeld = false;
}

void InputsManager::SoundVolumeButtonUp() {
  repeatSpeed = 1.0f;
  // Starting the next hold at 1 lets its first positive increment pass the threshold at once.
  repeatAccumulator = 1.0f;
  // A step the press made due is still made: a press and release within one frame (a tap) steps once.
  soundPlusHeld = soundMinusHeld = false;
}

void InputsManager::OnNavigate(const CallbackContext& context) {
  if (context.canceled()) StopRepeat();
}

void InputsManager::OnOptionsChangeSoundVolume(const CallbackContext& context) {
  if (context.performed() && GlobalState::menuState == MenuState::settingsMenu) {
    const float value = context.ReadValueFloat();
    if (value > 0.1f && !soundPlusHeld) {
      ButtonSoundPlus();
    } else if (value < -0.1f && !soundMinusHeld) {
      ButtonSoundMinus();
    } else if (value >= -0.1f && value <= 0.1f) {
      // Back in the dead zone, for example at 0.05, the hold ends but a step already requested is
      // still made.
      repeatAccumulator = 1.0f;
      soundPlusHeld = soundMinusHeld = false;
    }
  } else if (context.canceled()) {
    StopRepeat();
  }
}

// Sets only the held flags, so here even the first step comes from the accumulator in
// RepeatSoundVolumeStep.
void InputsManager::OnPauseMenuChangeSoundVolume(const CallbackContext& context) {
  if (!context.performed() || GlobalState::menuState != MenuState::pauseMenu) return;
  const float value = context.ReadValueFloat();
  if (value > 0.1f && !soundPlusHeld) {
    soundPlusHeld = true;
    soundMinusHeld = false;
  } else if (value < -0.1f && !soundMinusHeld) {
    soundMinusHeld = true;
    soundPlusHeld = false;
  } else if (value >= -0.1f && value <= 0.1f) {
    repeatAccumulator = 1.0f;
    soundPlusHeld = soundMinusHeld = false;
  }
}

}  // namespace tonepath
