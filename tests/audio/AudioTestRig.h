/*
 * Gives the audio tests a common start: SetUp resets the shared settings, loads a scene that Build
 * fills, and runs one frame. Build wires AudioManager by hand, so tests can know clips by name or
 * pointer and need no real menus or sound bank. From there a test calls the manager and moves time
 * on with Frames.
 */
#pragma once
// A scene with one AudioManager wired to its own mixer and to short, distinct test clips, stepped frame by
// frame at chosen real times. The mixer advances with the frames, so clips end as they would in play.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundButtons.h"
#include "audio/SoundDeactivator.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace tonepath::testing {

inline constexpr float kFrame = 1.0f / 30.0f;

// Every sample is 0.1, so clips differ by name and pointer, not by sound. The length holds in
// seconds as long as 44100 matches kDefaultSampleRate: 0.5 gives 22050 samples.
inline platform::AudioClipPtr TestClip(const std::string& name, float seconds = 0.5f) {
  return platform::MakeClip(name, platform::AudioMixer::kDefaultSampleRate,
                            std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f), 0.1f));
}

// Takes the place of the menus behind guiManager and records only how often a refresh is asked
// for.
class CountingButtons : public SoundButtons {
 public:
  void UpdateSoundButtons() override { ++refreshes; }
  int refreshes = 0;
};

class AudioRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These settings are static and tests switch some of them, so they are set again here to keep
    // one test from affecting the next.
    SaveStore::soundEnabled = true;
    SaveStore::musicEnabled = true;
    SaveStore::soundVolume = 0.95f;
    SaveStore::musicVolume = 0.95f;
    SaveStore::simpleSounds = false;
    GlobalState::frameTime = 0.03333333f;
    GlobalState::menuState = MenuState::mainMenu;
    platform::Random::InitState(7);
    silent.Install(engine);
    engine.RegisterScene("AudioTest", [this](platform::Scene& scene) { Build(scene); });
    engine.LoadScene("AudioTest");
    // Build makes no players: the ten that the pool test expects come from AudioManager by the end
    // of this step.
    engine.Step(kFrame);
  }

  void Build(platform::Scene& scene) {
    platform::GameObject& root = scene.CreateObject("AudioManager");
    manager = &root.AddComponent<AudioManager>();
    manager->audioMixer = &mixer;
    manager->guiManager = &buttons;
    const auto source = [&](const char* name, platform::AudioClipPtr clip) {
      auto& s = root.CreateChild(name).AddComponent<platform::AudioSource>(mixer);
      s.SetClip(std::move(clip));
      return &s;
    };
    manager->musicASource = source("music", nullptr);
    manager->UIClickASource = source("click", clickClip);
    manager->UISliderClickASource = source("slider", sliderClip);
    manager->UIErrorASource = source("error", errorClip);
    manager->UIUsedHelpASource = source("help", helpClip);
    manager->UIFinishChantsASource = source("chants", nullptr);
    manager->UISoundsASource = source("ui", nullptr);
    manager->inGameSoundsASource = source("inGame", nullptr);
    for (platform::AudioClipPtr* field :
         {&manager->starsShotAClip, &manager->starsRainAClip, &manager->gameStartedAClip, &manager->gameFinished1AClip,
          &manager->gameFinished2AClip, &manager->winner1StarMusicClip, &manager->winner2StarMusicClip,
          &manager->winner3StarMusicClip, &manager->inGameDrawMusicClip, &manager->inGameConnectedDotsSimple,
          &manager->inGameUsedHelpMusicClip, &manager->UILightSwitchOnAClip, &manager->UILightSwitchOffAClip,
          &manager->UISoundMuteOnAClip, &manager->UISoundMuteOffAClip, &manager->UIGridCleanAClip,
          &manager->UIGridCleanConfirmAClip, &manager->UIGridChangeAClip, &manager->UIGridChangeConfirmAClip,
          &manager->UIDifficultyChangeAClip, &manager->UISaveLoadAClip, &manager->UITestLevelAClip,
          &manager->UIEditLevelAClip, &manager->UIResetLevelsConfirmAClip, &manager->UIExitGame1AClip,
          &manager->UIExitGame2AClip}) {
      *field = TestClip("effect" + std::to_string(effectClips.size()));
      // The name uses the size before the push, so effectN is effectClips[N]: inGameDrawMusicClip,
      // ninth in the list, is effect8.
      effectClips.push_back(*field);
    }
    manager->mainMenuMusicClip = TestClip("menuSong", 2.0f);
    manager->creditsMusicClip = TestClip("creditsSong", 1.0f);
    for (int colour = 1; colour <= 16; ++colour) {
      // Colours count from 1 but the array from 0: colour 16 sits at index 15, with notes c16n0 to
      // c16n7. Tests read the index from the name's last character, which works only up to 9.
      auto& notes = manager->inGameInstrumentColorIdAClips[static_cast<std::size_t>(colour - 1)];
      for (int i = 0; i < 8; ++i) notes.push_back(TestClip("c" + std::to_string(colour) + "n" + std::to_string(i), 1.0f));
    }
    manager->audioSourcesParrent = &root.CreateChild("AudioSources");
    // A child of the root, not of AudioSources, so tests that count the pool's players leave it
    // out.
    platform::GameObject& templ = root.CreateChild("TonePlayer");
    auto& toneSource = templ.AddComponent<platform::AudioSource>(mixer);
    toneSource.playOnAwake = true;
    templ.AddComponent<SoundDeactivator>().myAudioSource = &toneSource;
    templ.SetActive(false);
    manager->tonePlayerTemplate = &templ;
  }

  // Frames(30) runs 30 updates in one second, while Frames(1, 1.0f) passes the same second in a
  // single update.
  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.Step(seconds);
  }

  // Pooled tone players are not in this list, so AnySound can be false while a tone sounds, and
  // StopAllSources leaves tones running.
  std::vector<platform::AudioSource*> Sources() const {
    return {manager->musicASource, manager->UIClickASource, manager->UISliderClickASource, manager->UIErrorASource,
            manager->UIUsedHelpASource, manager->UIFinishChantsASource, manager->UISoundsASource,
            manager->inGameSoundsASource};
  }
  bool AnySound() const {
    for (auto* s : Sources())
      if (s->hasSound()) return true;
    return false;
  }
  void StopAllSources() {
    for (auto* s : Sources()) s->Stop();
  }

  // Destroyed last, after silent and the engine, whose scene holds sources made with it, so it
  // must stay above them.
  platform::AudioMixer mixer;
  platform::SilentAudioOutput silent{mixer};
  platform::Engine engine;
  CountingButtons buttons;
  AudioManager* manager = nullptr;
  platform::AudioClipPtr clickClip = TestClip("click"), sliderClip = TestClip("slider"), errorClip = TestClip("error"),
                         helpClip = TestClip("help");
  std::vector<platform::AudioClipPtr> effectClips;
};

}  // namespace tonepath::testing
