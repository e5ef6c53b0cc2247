// The game's own scene, not a test rig: the main scene must hold the AudioManager that the board's and
// the menus' calls reach through Instance(), playing through the shared mixer the sound device feeds.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundDeactivator.h"
#include "board/StrokePresentation.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"

namespace tonepath {
namespace {

class SceneAudioTest : public ::testing::Test {
 protected:
  SceneAudioTest() {
    GlobalState::ResetForTests();
    silent.Install(engine);
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    engine.Step(1.0f / 30.0f);
    // The scene's GUI hub has loaded the stored settings by now; these tests want the sounds on.
    SaveStore::soundEnabled = true;
    SaveStore::musicEnabled = true;
    SaveStore::simpleSounds = false;
  }
  ~SceneAudioTest() override {
    platform::AudioMixer::Shared().StopAll();
    GlobalState::ResetForTests();
  }

  platform::Engine engine;
  platform::SilentAudioOutput silent{platform::AudioMixer::Shared()};
};

TEST_F(SceneAudioTest, InstanceIsTheSceneManagerOnTheSharedMixer) {
  platform::GameObject* object = platform::FindObjectByName("AudioManager");
  ASSERT_NE(object, nullptr);
  AudioManager* manager = AudioManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager, object->GetComponent<AudioManager>());
  EXPECT_EQ(manager->audioMixer, &platform::AudioMixer::Shared());
  EXPECT_EQ(manager->mainMenuMusicClip, platform::synth::SoundBank::Shared().clip("MenuSong"));
}

TEST_F(SceneAudioTest, BoardStrokeEffectsSoundOnTheSceneManager) {
  AudioManager& manager = *AudioManager::Instance();
  PresentStrokeEffect(stroke::ToneStarted{6, 3}, nullptr);
  ASSERT_EQ(manager.toneQueue.size(), 1u);
  platform::GameObject* player = manager.toneQueue.back();
  EXPECT_TRUE(player->activeSelf());
  const auto* source = player->GetComponent<platform::AudioSource>();
  EXPECT_EQ(source->clip(), platform::synth::SoundBank::Shared().instrumentNotes(6)[3]);
  EXPECT_TRUE(source->isPlaying());

  PresentStrokeEffect(stroke::PairJoined{6, 4}, nullptr);
  const auto shots = manager.inGameSoundsASource->oneShotClips();
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots.front(), manager.inGameConnectedDotsSimple);

  PresentStrokeEffect(stroke::TonesQueueReset{}, nullptr);
  EXPECT_TRUE(manager.toneQueue.empty());
}

}  // namespace
}  // namespace tonepath
