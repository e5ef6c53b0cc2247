/*
 * Routes sound ids to the scene's audio sources and applies the master volume and the sound
 * switch. PlaySound is gated by SaveStore::soundEnabled, while the volume methods set the two
 * mixer levels and keep appliedVolume as the linear value behind them. The switch and the volume
 * meet in ChangeSoundVolume, where zero turns sound off and a value up to 1 turns it on. Sources,
 * mixer and buttons are optional references, tested before use.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundButtons.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Decibel.h"

namespace tonepath {
namespace {

// This helper and the three after it do nothing for a source the scene has not set, so callers
// need no test of their own.
void Play(platform::AudioSource* source) {
  if (source != nullptr) source->Play();
}

void AssignAndPlay(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
  if (source == nullptr) return;
  source->SetClip(clip);
  source->Play();
}

void OneShot(platform::AudioSource* source, const platform::AudioClipPtr& clip) {
  if (source != nullptr) source->PlayOneShot(clip);
}

void Stop(platform::AudioSource* source) {
  if (source != nullptr) source->Stop();
}

}  // namespace

AudioManager::AudioManager() { mainMenuStartDelay = 3.0f; }

float AudioManager::VolumeToDecibels(float volume) {
  const float c = std::clamp(volume, 0.0f, 1.0f);
  // The small offset keeps the logarithm away from zero, where it would be minus infinity, and the
  // two constants add up to 1 so that full volume is exactly 0 dB. Half volume gives 20
  // log10(0.50005), about -6 dB.
  return 20.0f * std::log10(0.0001f + 0.9999f * c);
}

// A later-created manager (the editor scene's) takes over from the one before.
void AudioManager::Awake() { instance_ = this; }

void AudioManager::Start() {
  dspBufferSize = static_cast<float>(audioMixer != nullptr ? audioMixer->bufferSize() : platform::AudioMixer::Shared().bufferSize());
  // The assignment replaces the whole pool set, so it has to come before CreatePool.
  pools = platform::ObjectPools({.parent = audioSourcesParrent, .setUp = {}});
  if (tonePlayerTemplate != nullptr) CreatePool(*tonePlayerTemplate, kTonePlayersAhead);
}

void AudioManager::Update() { StepMusic(); }

void AudioManager::OnDestroy() {
  // A newer manager may have taken over in Awake before this one is destroyed; without the test
  // its pointer would be wiped.
  if (instance_ == this) instance_ = nullptr;
}

void AudioManager::OnApplicationQuit() { instance_ = nullptr; }

void AudioManager::SetLevel(const char* parameter, float decibels) {
  // Without a mixer the level is dropped. Unlike Start, this does not turn to the shared mixer.
  if (audioMixer != nullptr) audioMixer->SetFloat(parameter, decibels);
}

void AudioManager::SetBothLevels(float decibels) {
  SetLevel("sfxVol", decibels);
  SetLevel("musicVol", decibels);
}

void AudioManager::PlaySound(SoundId id) {
  // Callers that flip the switch depend on this test: a sound for turning off must be requested
  // before the flag is cleared, one for turning on after it is set.
  if (!SaveStore::soundEnabled) return;
  const bool simple = SaveStore::simpleSounds;
  // In simple-sounds mode the editor's and the exit's own sounds give way to the plain click.
  const auto uiOneShot = [&](const platform::AudioClipPtr& clip) {
    if (simple) {
      Play(UIClickASource);
    } else {
      OneShot(UISoundsASource, clip);
    }
  };
  switch (id) {
    case SoundId::UIClick: Play(UIClickASource); break;
    case SoundId::UIError:
    case SoundId::UIAlarm: Play(UIErrorASource); break;
    case SoundId::UILightSwitchOn: AssignAndPlay(UISoundsASource, UILightSwitchOnAClip); break;
    case SoundId::UILightSwitchOff: AssignAndPlay(UISoundsASource, UILightSwitchOffAClip); break;
    case SoundId::UISoundMuteOn: AssignAndPlay(UISoundsASource, UISoundMuteOnAClip); break;
    case SoundId::UISoundMuteOff: AssignAndPlay(UISoundsASource, UISoundMuteOffAClip); break;
    case SoundId::UIGridChange: uiOneShot(UIGridChangeAClip); break;
    case SoundId::UIGridChangeConfirm: uiOneShot(UIGridChangeConfirmAClip); break;
    case SoundId::UIGridClean: uiOneShot(UIGridCleanAClip); break;
    case SoundId::UIGridCleanConfirm: uiOneShot(UIGridCleanConfirmAClip); break;
    case SoundId::UIDifficultyChange: uiOneShot(UIDifficultyChangeAClip); break;
    case SoundId::UITestLevel: uiOneShot(UITestLevelAClip); break;
    case SoundId::UIEditLevel: uiOneShot(UIEditLevelAClip); break;
    case SoundId::UISaveLoad: uiOneShot(UISaveLoadAClip); break;
    case SoundId::UIResetLevelsConfirm: uiOneShot(UIResetLevelsConfirmAClip); break;
    case SoundId::UIExitGame1:
    case SoundId::UIExitGame2:
      // The exit sounds replace the source's clip instead of going through uiOneShot, so they
      // repeat its simple-mode choice here.
      if (simple) {
        Play(UIClickASource);
      } else {
        AssignAndPlay(UISoundsASource, id == SoundId::UIExitGame1 ? UIExitGame1AClip : UIExitGame2AClip);
      }
      break;
    case SoundId::SliderClick: Play(UISliderClickASource); break;
    case SoundId::inGameUsedHelp: Play(UIUsedHelpASource); break;
    case SoundId::inGameConnectedDots: OneShot(inGameSoundsASource, inGameConnectedDotsSimple); break;
    case SoundId::gameStarted: AssignAndPlay(UIFinishChantsASource, gameStartedAClip); break;
    case SoundId::gameFinished1: AssignAndPlay(inGameSoundsASource, gameFinished1AClip); break;
    // Plays nothing: it stops the source that gameFinished1 started, along with whatever else runs
    // on it.
    case SoundId::gameFinished2: Stop(inGameSoundsASource); break;
    case SoundId::starsRain: OneShot(inGameSoundsASource, starsRainAClip); break;
    case SoundId::winner1Star: AssignAndPlay(UIFinishChantsASource, winner1StarMusicClip); break;
    case SoundId::winner2Star: AssignAndPlay(UIFinishChantsASource, winner2StarMusicClip); break;
    case SoundId::winner3Star: AssignAndPlay(UIFinishChantsASource, winner3StarMusicClip); break;
    // BugFun1..3, inGameDraw, inGameDrawStart, inGameDrawContinue and starsShot are silent by design.
    default: break;
  }
}

void AudioManager::StopSound(SoundId id) {
  // Both ids share one source, so stopping either silences the other. Other ids are ignored.
  if (id == SoundId::UIError || id == SoundId::UIAlarm) Stop(UIErrorASource);
}

void AudioManager::InitSoundVolume(float volume) {
  // Rounding up decides which case applies: 0.004 becomes 1 and stays audible, while 0.995 becomes
  // 100 and counts as full volume.
  const float percent = std::ceil(100.0f * volume);  // kept a float: a damaged store may hold any number
  if (percent <= 0.0f) {
    SetBothLevels(platform::kSilentDecibels);
    appliedVolume = 0.0f;
    // The two end cases write the limit back, so a stored value outside 0 to 1 is brought into
    // range. The middle case leaves the store as it is.
    SaveStore::soundVolume = 0.0f;
    SaveStore::musicVolume = 0.0f;
  } else if (percent >= 100.0f) {
    SetBothLevels(0.0f);
    appliedVolume = 1.0f;
    SaveStore::soundVolume = 1.0f;
    SaveStore::musicVolume = 1.0f;
  } else {
    // Uses the volume itself, not the rounded percent, so the level is not held to whole
    // hundredths.
    SetBothLevels(VolumeToDecibels(volume));
    appliedVolume = volume;
  }
}

void AudioManager::ChangeSoundVolume(float volume, bool playClick) {
  // Volumes above 1 match neither branch and change nothing. The volume in SaveStore is not
  // written here, just the two switches.
  if (volume <= 0.0f) {
    // Already off: a slider held at zero does not update the buttons and levels again.
    if (!SaveStore::soundEnabled) return;
    SaveStore::soundEnabled = false;
    SaveStore::musicEnabled = false;
    if (guiManager != nullptr) guiManager->UpdateSoundButtons();
    SetBothLevels(platform::kSilentDecibels);
    appliedVolume = 0.0f;
    Stop(UIFinishChantsASource);
  } else if (volume <= 1.0f) {
    // While the switch is still off PlaySound drops this click, so the move that turns sound back
    // on makes none.
    if (playClick) PlaySound(SoundId::SliderClick);
    if (!SaveStore::soundEnabled) {
      SaveStore::soundEnabled = true;
      SaveStore::musicEnabled = true;
      if (guiManager != nullptr) guiManager->UpdateSoundButtons();
    }
    SetBothLevels(VolumeToDecibels(volume));
    appliedVolume = volume;
  }
}

void AudioManager::ChangeSoundState() {
  if (SaveStore::soundEnabled) {
    // Requested while the switch is still on, since PlaySound returns at once when it is off.
    PlaySound(SoundId::UISoundMuteOn);
    musicActive = false;
    SaveStore::soundEnabled = false;
    SaveStore::musicEnabled = false;
    // Remembers the volume for the way back: with 0.5 stored, the next call returns both levels to
    // about -6 dB.
    appliedVolume = SaveStore::soundVolume;
    savedMusicVolume = SaveStore::musicVolume;
    SetBothLevels(platform::kSilentDecibels);
    if (musicASource != nullptr) {
      musicASource->SetVolume(0.0f);
      musicASource->Stop();
    }
    return;
  }
  SaveStore::soundEnabled = true;
  SaveStore::musicEnabled = true;
  // The switch and the levels are restored before the sound is requested, so it passes the test in
  // PlaySound and plays at the remembered volume.
  SetBothLevels(VolumeToDecibels(appliedVolume));
  PlaySound(SoundId::UISoundMuteOff);
  const MenuState state = GlobalState::menuState;
  // In the editor's main menu and the in-game menu the sound comes back without restarting the
  // music.
  if (state != MenuState::editorMainMenu && state != MenuState::inGameMenu && musicASource != nullptr) {
    startWaitTime = 0.0f;
    RestartMusicWithFadeIn();
  }
}

}  // namespace tonepath
