/*
 * Builds the manager through BuildAudioManager with the shared SoundBank and checks the result:
 * sources routed to their mixer groups, clips present, pooled players wired to themselves. It also
 * renders the mixer's output and measures it, so one tone is followed from PlayInstrumentTone to
 * actual samples.
 */
#include "audio/AudioRig.h"

#include <algorithm>

#include "AudioTestRig.h"
#include "platform/audio/synth/SoundBank.h"

namespace tonepath::testing {
namespace {

class RigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::soundEnabled = true;
    SaveStore::simpleSounds = false;
    silent.Install(engine);
    engine.RegisterScene("Rig", [this](platform::Scene& scene) {
      manager = &BuildAudioManager(scene, mixer, platform::synth::SoundBank::Shared());
    });
    engine.LoadScene("Rig");
    engine.Step(kFrame);
  }
  // Two floats are rendered for each frame. Rendering also moves the mixer on, so successive calls
  // measure successive stretches of sound.
  float Peak(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out);
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::abs(s));
    return peak;
  }

  // Destroyed last, after silent, which is bound to it, and the engine, whose scene was built on
  // it; it must stay above them.
  platform::AudioMixer mixer;
  platform::SilentAudioOutput silent{mixer};
  platform::Engine engine;
  AudioManager* manager = nullptr;
};

TEST_F(RigTest, EverySourceAndClipIsSetAndRoutedToItsGroup) {
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->musicASource->outputGroup(), mixer.FindGroup("Music"));
  for (platform::AudioSource* s : {manager->UIClickASource, manager->UISliderClickASource, manager->UIErrorASource,
                                   manager->UIUsedHelpASource, manager->UIFinishChantsASource, manager->UISoundsASource,
                                   manager->inGameSoundsASource}) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->outputGroup(), mixer.FindGroup("SFX"));
  }
  // The last four entries are clips set on the sources themselves; the other four sources are not
  // asked for one.
  for (const platform::AudioClipPtr& clip :
       {manager->starsShotAClip, manager->starsRainAClip, manager->gameStartedAClip, manager->gameFinished1AClip,
        manager->gameFinished2AClip, manager->winner1StarMusicClip, manager->winner2StarMusicClip,
        manager->winner3StarMusicClip, manager->inGameDrawMusicClip, manager->inGameConnectedDotsSimple,
        manager->inGameUsedHelpMusicClip, manager->UILightSwitchOnAClip, manager->UILightSwitchOffAClip,
        manager->UISoundMuteOnAClip, manager->UISoundMuteOffAClip, manager->UIGridCleanAClip,
        manager->UIGridCleanConfirmAClip, manager->UIGridChangeAClip, manager->UIGridChangeConfirmAClip,
        manager->UIDifficultyChangeAClip, manager->UISaveLoadAClip, manager->UITestLevelAClip,
        manager->UIEditLevelAClip, manager->UIResetLevelsConfirmAClip, manager->UIExitGame1AClip,
        manager->UIExitGame2AClip, manager->mainMenuMusicClip, manager->creditsMusicClip,
        manager->UIClickASource->clip(), manager->UISliderClickASource->clip(), manager->UIErrorASource->clip(),
        manager->UIUsedHelpASource->clip()}) {
    EXPECT_NE(clip, nullptr);
  }
  for (const auto& notes : manager->inGameInstrumentColorIdAClips) EXPECT_EQ(notes.size(), 8u);
}

TEST_F(RigTest, PooledTonePlayersEachFadeTheirOwnSource) {
  const auto& players = manager->audioSourcesParrent->children();
  ASSERT_EQ(players.size(), 10u);
  for (const auto& player : players) {
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(player->name(), "TonePlayer");
    // The pointer must lead to the source on the same object: otherwise a player would fade
    // another's sound and leave its own unchanged.
    EXPECT_EQ(player->GetComponent<SoundDeactivator>()->myAudioSource, player->GetComponent<platform::AudioSource>());
  }
  EXPECT_FALSE(manager->tonePlayerTemplate->activeSelf());
}

TEST_F(RigTest, ToneIsHeardThroughTheEffectsLevel) {
  manager->PlayInstrumentTone(5, 2);
  // A tone starts at volume 0, so frames have to pass before there is anything to hear.
  engine.Step(kFrame);
  engine.Step(kFrame);
  const platform::AudioSource& source = *manager->toneQueue.back()->GetComponent<platform::AudioSource>();
  EXPECT_EQ(source.clip(), platform::synth::SoundBank::Shared().instrumentNotes(5)[2]);
  EXPECT_GT(Peak(2048), 0.02f);
  mixer.SetFloat("sfxVol", -80.0f);
  Peak(256);  // the level glides down over a few milliseconds
  // Exact silence is required: as a plain gain, -80 dB would be 0.0001 and still leave a small
  // peak, so this level has to count as off.
  EXPECT_EQ(Peak(2048), 0.0f);
}

}  // namespace
}  // namespace tonepath::testing
