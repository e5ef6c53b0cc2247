// The game's own scene, not a test rig: the main scene must hold the AudioManager that the board's and
// the menus' calls reach through Instance(), playing through the shared mixer the sound device feeds.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "board/StrokePresentation.h"
#include "core/SaveStore.h"
#include "menus/GUIManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

// The scene reads the player's store and the shipped texts: both come from folders of the test's own.
class SceneAudioTest : public ::testing::Test {
 protected:
  SceneAudioTest() {
    silent.Install(engine);
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    engine.Step(1.0f / 30.0f);
  }
  ~SceneAudioTest() override {
    engine.Shutdown();
    platform::AudioMixer::Shared().StopAll();
  }

  test::GameFolders folders_{"scene_audio"};  // first: it outlives the engine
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
  SaveStore::soundEnabled = true;
  SaveStore::simpleSounds = false;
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

TEST_F(SceneAudioTest, MainMenuStartsTheMenuSongThroughTheSceneManager) {
  AudioManager& manager = *AudioManager::Instance();
  for (int frame = 0; frame < 300 && !manager.musicASource->isPlaying(); ++frame) engine.Step(1.0f / 30.0f);
  EXPECT_EQ(manager.GetActualMusicId(), AudioManager::kMenuMusicId);
  EXPECT_TRUE(manager.musicASource->isPlaying());
  EXPECT_EQ(manager.musicASource->clip(), manager.mainMenuMusicClip);
  EXPECT_EQ(manager.guiManager, platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>());
}

}  // namespace
}  // namespace tonepath
