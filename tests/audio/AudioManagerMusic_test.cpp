#include "AudioTestRig.h"

namespace tonepath::testing {
namespace {

class MusicTest : public AudioRigTest {
 protected:
  platform::AudioSource& music() { return *manager->musicASource; }
  // Frames until the music source plays, at most `limit`; -1 when it never does.
  int FramesUntilPlaying(int limit, float seconds = kFrame) {
    for (int i = 1; i <= limit; ++i) {
      engine.Step(seconds);
      if (music().isPlaying()) return i;
    }
    return -1;
  }
};

TEST_F(MusicTest, PrepareBuildsTheListOfEachMusicId) {
  manager->PrepareMusic(10);
  EXPECT_EQ(manager->GetActualMusicId(), 10);
  EXPECT_EQ(manager->songCount, 1);
  EXPECT_EQ(manager->songs[0].clip, manager->mainMenuMusicClip);
  EXPECT_EQ(manager->songs[0].repeatCount, 2);
  EXPECT_TRUE(GlobalState::musicShuffle);
  EXPECT_TRUE(GlobalState::musicLoop);
  EXPECT_EQ(manager->songOrder, std::vector<std::int32_t>{0});

  manager->PrepareMusic(9);
  EXPECT_EQ(manager->songs[0].clip, manager->creditsMusicClip);
  EXPECT_FALSE(GlobalState::musicShuffle);
  EXPECT_FALSE(GlobalState::musicLoop);

  manager->PrepareMusic(3);
  EXPECT_EQ(manager->songCount, 0);
  EXPECT_TRUE(GlobalState::musicLoop);
  manager->StartMusic();
  Frames(200);
  EXPECT_TRUE(manager->musicActive);  // active and silent
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(MusicTest, MenuTrackStartsAtFullVolumeAfterThreeSecondsOfRealTime) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  EXPECT_EQ(manager->SongFadeSelected, SongFade::musicFadingIn);
  EXPECT_FLOAT_EQ(manager->startWaitTime, 3.0f);
  // Slow frames: the wait follows real time (3 s = 30 frames of 0.1 s), not the frame count.
  const int frames = FramesUntilPlaying(100, 0.1f);
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 31);
  EXPECT_EQ(music().volume(), 1.0f);
  EXPECT_TRUE(music().loop());
  EXPECT_EQ(manager->SongFadeSelected, SongFade::none);
  // The entry lasts two clip lengths less the output latency.
  const float latency = static_cast<float>(mixer.bufferSize()) / static_cast<float>(mixer.sampleRate());
  EXPECT_FLOAT_EQ(manager->songEndTime, 2.0f * 2.0f - latency);
}

TEST_F(MusicTest, MenuTrackRestartsAfterItsTwoLengths) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100, 0.1f), 0);
  Frames(39, 0.1f);  // 3.9 s of the 3.98 s entry
  EXPECT_TRUE(manager->songTimerRunning);
  EXPECT_NEAR(manager->songElapsed, 3.9f, 1e-4f);
  // The entry ends: NextSong wraps to the same entry, and with no start delay it starts again in the
  // same frame, its timer from zero.
  Frames(1, 0.1f);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_FALSE(manager->songStartPending);
  EXPECT_TRUE(manager->songTimerRunning);
  EXPECT_EQ(manager->songElapsed, 0.0f);
  EXPECT_EQ(manager->songsPlayed, 0);
  EXPECT_EQ(manager->startWaitTime, 0.0f);
}

TEST_F(MusicTest, CreditsCrossFadeRampsTwelveFramesThenStartsTheTrack) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100), 0);
  manager->PrepareMusic(9);
  EXPECT_FALSE(music().isPlaying());  // the menu track stops at once
  manager->StartMusic();
  EXPECT_EQ(manager->SongFadeSelected, SongFade::musicFadingOutIn);
  Frames(11);
  EXPECT_GT(manager->fadeVolume, 0.0f);
  Frames(1);
  EXPECT_EQ(manager->fadeVolume, 0.0f);
  Frames(1);  // the wait ends: one play counted
  EXPECT_EQ(manager->songsPlayed, 1);
  EXPECT_FALSE(music().isPlaying());
  Frames(1);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().clip(), manager->creditsMusicClip);
  EXPECT_EQ(music().volume(), 1.0f);

  // After two lengths the engine goes inactive while the source keeps looping the clip.
  Frames(61);
  EXPECT_FALSE(manager->musicActive);
  EXPECT_EQ(manager->songsPlayed, 0);
  Frames(30);
  EXPECT_TRUE(music().isPlaying());

  // Stopping the idle engine (back to the menu, a level start) still fades the credits out and stops them.
  manager->StopMusic(0.5f);
  EXPECT_EQ(manager->SongFadeSelected, SongFade::musicFadingOut);
  Frames(14);
  EXPECT_GT(music().volume(), 0.0f);
  Frames(1);
  EXPECT_EQ(music().volume(), 0.0f);
  Frames(1);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FALSE(manager->musicActive);
  Frames(60);
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(MusicTest, StopMusicRampsDownInThirtyFramesPerSecondOfFadeThenStops) {
  struct Case {
    float fade;
    int frames;
  };
  for (const Case& c : {Case{0.5f, 15}, Case{0.4f, 12}, Case{1.0f, 30}}) {
    SCOPED_TRACE(c.fade);
    manager->PrepareMusic(10);
    manager->StartMusic();
    ASSERT_GT(FramesUntilPlaying(100), 0);
    manager->StopMusic(c.fade);
    Frames(c.frames - 1);
    EXPECT_GT(music().volume(), 0.0f);
    Frames(1);
    EXPECT_EQ(music().volume(), 0.0f);
    EXPECT_TRUE(music().isPlaying());
    Frames(1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(manager->musicActive);
    EXPECT_EQ(manager->SongFadeSelected, SongFade::none);
  }
}

TEST_F(MusicTest, AnEntryEndingDuringTheStopFadeDoesNotStartTheSongAgain) {
  // The menu entry lasts 3.98 s; the stop comes at every frame of its last half second, so the entry's
  // end falls inside the 15-frame fade.
  for (int framesBeforeEnd = 1; framesBeforeEnd <= 15; ++framesBeforeEnd) {
    SCOPED_TRACE(framesBeforeEnd);
    manager->PrepareMusic(10);
    manager->StartMusic();
    ASSERT_GT(FramesUntilPlaying(100), 0);
    while (manager->songEndTime - manager->songElapsed > static_cast<float>(framesBeforeEnd) * kFrame) Frames(1);
    manager->StopMusic(0.5f);
    Frames(16);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(manager->musicActive);
    Frames(90);
    EXPECT_FALSE(music().isPlaying());
  }
}

TEST_F(MusicTest, RampIgnoresRealFrameLength) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100), 0);
  manager->StopMusic(0.5f);
  Frames(14, 0.2f);  // slow frames still step by 1/30 s of ramp each
  EXPECT_GT(music().volume(), 0.0f);
  EXPECT_NEAR(music().volume(), 1.0f / 15.0f, 1e-4f);
}

TEST_F(MusicTest, StopMusicWithNoFadeStopsAtOnce) {
  for (float fade : {0.0f, -1.0f}) {
    manager->PrepareMusic(10);
    manager->StartMusic();
    ASSERT_GT(FramesUntilPlaying(100), 0);
    manager->StopMusic(fade);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(manager->musicActive);
    EXPECT_EQ(manager->SongFadeSelected, SongFade::none);
  }
}

TEST_F(MusicTest, StopMusicWhileSilentMakesTheEngineInactiveAtOnce) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  Frames(10);  // still waiting to start
  manager->StopMusic(0.5f);
  EXPECT_FALSE(manager->musicActive);
  Frames(100);
  EXPECT_FALSE(music().isPlaying());
}

TEST_F(MusicTest, StartMusicWithMusicOffDoesNothingUntilSoundIsSwitchedOn) {
  manager->PrepareMusic(10);
  SaveStore::musicEnabled = false;
  SaveStore::soundEnabled = false;
  manager->StartMusic();
  EXPECT_FALSE(manager->musicActive);
  Frames(120);
  EXPECT_FALSE(music().isPlaying());
  manager->ChangeSoundState();
  EXPECT_GT(FramesUntilPlaying(5), 0);
  EXPECT_EQ(music().clip(), manager->mainMenuMusicClip);
}

TEST_F(MusicTest, PauseAndResumeKeepThePlaceAndDoNothingWithMusicOff) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100), 0);
  Frames(15);
  manager->PauseMusic();
  const float at = music().time();
  Frames(30);
  EXPECT_FALSE(music().isPlaying());
  EXPECT_FLOAT_EQ(music().time(), at);
  manager->ResumeMusic();
  EXPECT_TRUE(manager->musicActive);
  Frames(1);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_GT(music().time(), at);

  SaveStore::musicEnabled = false;
  manager->PauseMusic();
  EXPECT_TRUE(music().isPlaying());
  EXPECT_TRUE(manager->musicActive);
}

TEST_F(MusicTest, MusicSwitchAndMusicVolumeTouchOnlyTheMusicLevel) {
  mixer.SetFloat("sfxVol", -3.0f);
  manager->appliedVolume = 0.5f;
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100), 0);
  manager->ChangeMusicState();
  EXPECT_FALSE(SaveStore::musicEnabled);
  EXPECT_FALSE(music().isPlaying());
  float level = 0.0f;
  mixer.GetFloat("musicVol", level);
  EXPECT_FLOAT_EQ(level, -80.0f);
  manager->ChangeMusicState();
  mixer.GetFloat("musicVol", level);
  EXPECT_FLOAT_EQ(level, AudioManager::VolumeToDecibels(0.5f));
  // Unlike the sound switch, the music switch keeps the menu's start wait of 3 s.
  EXPECT_GT(FramesUntilPlaying(100), 85);

  manager->ChangeMusicVolume(-80.0f, true);
  EXPECT_FALSE(SaveStore::musicEnabled);
  EXPECT_FLOAT_EQ(manager->appliedVolume, -80.0f);
  manager->ChangeMusicVolume(-12.0f, true);
  EXPECT_TRUE(SaveStore::musicEnabled);
  mixer.GetFloat("musicVol", level);
  EXPECT_FLOAT_EQ(level, -12.0f);
  EXPECT_TRUE(manager->UISliderClickASource->isPlaying());
  manager->ChangeMusicVolume(3.0f, true);
  mixer.GetFloat("musicVol", level);
  EXPECT_FLOAT_EQ(level, -12.0f);
  mixer.GetFloat("sfxVol", level);
  EXPECT_FLOAT_EQ(level, -3.0f);
}

TEST_F(MusicTest, QuitAudioStopsMusicAndChants) {
  manager->PrepareMusic(10);
  manager->StartMusic();
  ASSERT_GT(FramesUntilPlaying(100), 0);
  manager->PlaySound(SoundId::winner3Star);
  manager->StopSounds();
  EXPECT_FALSE(manager->UIFinishChantsASource->isPlaying());
  EXPECT_TRUE(music().isPlaying());
  manager->PlaySound(SoundId::winner3Star);
  manager->QuitAudio();
  EXPECT_FALSE(manager->UIFinishChantsASource->isPlaying());
  EXPECT_FALSE(music().isPlaying());
}

}  // namespace
}  // namespace tonepath::testing
