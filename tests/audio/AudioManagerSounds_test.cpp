/*
 * Checks which source and clip AudioManager uses for a sound id, and how its volume and mute calls
 * reach the mixer, the saved settings and the menu buttons. A table holds the expected route of
 * each id; the sound fixture silences the sources, plays the id and compares both the target and
 * the remaining sources with the row. The volume tests read the levels back from the mixer in
 * decibels and count button refreshes. The manager works on static settings and menu state, so a
 * test sets the flags it depends on first, and later steps in a test build on what earlier ones
 * left.
 */
#include <cmath>

#include "AudioTestRig.h"

namespace tonepath::testing {
namespace {

using Source = platform::AudioSource* AudioManager::*;
using Clip = platform::AudioClipPtr AudioManager::*;
// play starts a source with the clip it already has, assignAndPlay replaces that clip first, and
// oneShot sounds a clip without touching the source's own clip or its playing state.
enum class Way { play, assignAndPlay, oneShot, stop, nothing };

// The expected outcome for one id. Source and clip are member pointers, so the table can exist
// before there is a manager; they are resolved with manager->* during the check.
struct Route {
  SoundId id;
  Way way;
  // Null just for ids that play nothing.
  Source source;
  // Set for assignAndPlay and oneShot; the other ways bring no clip of their own.
  Clip clip;
  // With simple sounds on, such an id plays the plain click instead of its route: UIGridChange is
  // a one-shot on UISoundsASource normally and a play of UIClickASource in simple mode.
  bool clickInSimpleMode;
};

// One row for each id, including the silent ones, as the row count is compared with the number of
// ids. UIError and UIAlarm share a source, and gameFinished2 starts nothing but stops the in-game
// source.
const Route kRoutes[] = {
    {SoundId::UIClick, Way::play, &AudioManager::UIClickASource, nullptr, false},
    {SoundId::UIError, Way::play, &AudioManager::UIErrorASource, nullptr, false},
    {SoundId::UIAlarm, Way::play, &AudioManager::UIErrorASource, nullptr, false},
    {SoundId::UILightSwitchOn, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UILightSwitchOnAClip, false},
    {SoundId::UILightSwitchOff, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UILightSwitchOffAClip, false},
    {SoundId::UISoundMuteOn, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UISoundMuteOnAClip, false},
    {SoundId::UISoundMuteOff, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UISoundMuteOffAClip, false},
    {SoundId::UIGridChange, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIGridChangeAClip, true},
    {SoundId::UIGridChangeConfirm, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIGridChangeConfirmAClip, true},
    {SoundId::UIGridClean, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIGridCleanAClip, true},
    {SoundId::UIGridCleanConfirm, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIGridCleanConfirmAClip, true},
    {SoundId::UIDifficultyChange, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIDifficultyChangeAClip, true},
    {SoundId::UITestLevel, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UITestLevelAClip, true},
    {SoundId::UIEditLevel, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIEditLevelAClip, true},
    {SoundId::UISaveLoad, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UISaveLoadAClip, true},
    {SoundId::UIResetLevelsConfirm, Way::oneShot, &AudioManager::UISoundsASource, &AudioManager::UIResetLevelsConfirmAClip, true},
    {SoundId::UIExitGame1, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UIExitGame1AClip, true},
    {SoundId::UIExitGame2, Way::assignAndPlay, &AudioManager::UISoundsASource, &AudioManager::UIExitGame2AClip, true},
    {SoundId::BugFun1, Way::nothing, nullptr, nullptr, false},
    {SoundId::BugFun2, Way::nothing, nullptr, nullptr, false},
    {SoundId::BugFun3, Way::nothing, nullptr, nullptr, false},
    {SoundId::SliderClick, Way::play, &AudioManager::UISliderClickASource, nullptr, false},
    {SoundId::inGameDraw, Way::nothing, nullptr, nullptr, false},
    {SoundId::inGameDrawStart, Way::nothing, nullptr, nullptr, false},
    {SoundId::inGameDrawContinue, Way::nothing, nullptr, nullptr, false},
    {SoundId::inGameUsedHelp, Way::play, &AudioManager::UIUsedHelpASource, nullptr, false},
    {SoundId::inGameConnectedDots, Way::oneShot, &AudioManager::inGameSoundsASource, &AudioManager::inGameConnectedDotsSimple, false},
    {SoundId::gameStarted, Way::assignAndPlay, &AudioManager::UIFinishChantsASource, &AudioManager::gameStartedAClip, false},
    {SoundId::gameFinished1, Way::assignAndPlay, &AudioManager::inGameSoundsASource, &AudioManager::gameFinished1AClip, false},
    {SoundId::gameFinished2, Way::stop, &AudioManager::inGameSoundsASource, nullptr, false},
    {SoundId::starsShot, Way::nothing, nullptr, nullptr, false},
    {SoundId::starsRain, Way::oneShot, &AudioManager::inGameSoundsASource, &AudioManager::starsRainAClip, false},
    {SoundId::winner1Star, Way::assignAndPlay, &AudioManager::UIFinishChantsASource, &AudioManager::winner1StarMusicClip, false},
    {SoundId::winner2Star, Way::assignAndPlay, &AudioManager::UIFinishChantsASource, &AudioManager::winner2StarMusicClip, false},
    {SoundId::winner3Star, Way::assignAndPlay, &AudioManager::UIFinishChantsASource, &AudioManager::winner3StarMusicClip, false},
};

class SoundsTest : public AudioRigTest {
 protected:
  // Plays the id with only the source under test already sounding, then checks it went the one way.
  void Check(const Route& route, bool simple) {
    SCOPED_TRACE(::testing::Message() << "sound id " << ToInt(route.id) << (simple ? " simple" : " normal"));
    SaveStore::simpleSounds = simple;
    // Sound left from the row before would otherwise be taken for a result of this one.
    StopAllSources();
    const bool click = simple && route.clickInSimpleMode;
    const Way way = click ? Way::play : route.way;
    // Stays null for the silent ids, in which case the loop below skips no source.
    platform::AudioSource* target = click ? manager->UIClickASource : route.source ? manager->*route.source : nullptr;
    // Taken before the play, because several ids share a source and an earlier row may have
    // assigned its clip. What matters for play and oneShot is that the clip does not change.
    const platform::AudioClipPtr ownClip = target != nullptr ? target->clip() : nullptr;
    if (way == Way::stop) target->Play();  // something to stop
    manager->PlaySound(route.id);
    // Catches an id that sounds on a second source besides the right one.
    for (platform::AudioSource* s : Sources()) {
      if (s == target) continue;
      EXPECT_FALSE(s->hasSound()) << s->gameObject().name();
    }
    switch (way) {
      case Way::play:
        EXPECT_TRUE(target->isPlaying());
        EXPECT_EQ(target->clip(), ownClip);
        break;
      case Way::assignAndPlay:
        EXPECT_TRUE(target->isPlaying());
        EXPECT_EQ(target->clip(), manager->*route.clip);
        break;
      case Way::oneShot:
        EXPECT_FALSE(target->isPlaying());
        EXPECT_EQ(target->clip(), ownClip);
        // ASSERT rather than EXPECT, since front() on an empty list is undefined.
        ASSERT_EQ(target->oneShotClips().size(), 1u);
        EXPECT_EQ(target->oneShotClips().front(), manager->*route.clip);
        break;
      case Way::stop: EXPECT_FALSE(target->hasSound()); break;
      case Way::nothing: EXPECT_FALSE(AnySound()); break;
    }
  }
};

TEST_F(SoundsTest, EverySoundIdTakesItsRouteInBothModes) {
  // An id added without a row fails here, before the loop could pass without having covered it.
  ASSERT_EQ(std::size(kRoutes), static_cast<std::size_t>(kSoundIdCount));
  for (const Route& route : kRoutes) {
    Check(route, false);
    Check(route, true);
  }
}

TEST_F(SoundsTest, SoundSwitchedOffSilencesEveryIdAndUnknownIdsPlayNothing) {
  SaveStore::soundEnabled = false;
  for (bool simple : {false, true}) {
    SaveStore::simpleSounds = simple;
    for (const Route& route : kRoutes) manager->PlaySound(route.id);
  }
  EXPECT_FALSE(AnySound());
  // Sound has to be on again first, or the silence after the unknown ids would prove nothing.
  SaveStore::soundEnabled = true;
  // The table has 35 rows, so with ids counted from 0 the values 35 and -1 lie just past either
  // end.
  manager->PlaySound(static_cast<SoundId>(35));
  manager->PlaySound(static_cast<SoundId>(-1));
  EXPECT_FALSE(AnySound());
}

TEST_F(SoundsTest, StopSoundStopsOnlyTheErrorSourceForErrorAndAlarm) {
  // Both ids are stopped through the one source they share, so stopping the alarm also silences an
  // error sound.
  for (SoundId id : {SoundId::UIError, SoundId::UIAlarm}) {
    manager->PlaySound(SoundId::UIError);
    manager->StopSound(id);
    EXPECT_FALSE(manager->UIErrorASource->isPlaying());
  }
  manager->PlaySound(SoundId::UIError);
  manager->PlaySound(SoundId::UIClick);
  // Stopping a click has no effect at all: neither the error source nor the click itself goes
  // quiet.
  manager->StopSound(SoundId::UIClick);
  EXPECT_TRUE(manager->UIErrorASource->isPlaying());
  EXPECT_TRUE(manager->UIClickASource->isPlaying());
}

TEST(VolumeMappingTest, DecibelsAtNothingHalfAndFull) {
  EXPECT_FLOAT_EQ(AudioManager::VolumeToDecibels(0.0f), -80.0f);
  // 0.50005 is what a linear mapping of 0..1 onto 0.0001..1 gives for 0.5: 0.5 * 0.9999 + 0.0001.
  // The lower bound 0.0001 is -80 dB, which keeps the logarithm finite at volume 0.
  EXPECT_NEAR(AudioManager::VolumeToDecibels(0.5f), 20.0f * std::log10(0.50005f), 1e-4f);
  EXPECT_NEAR(AudioManager::VolumeToDecibels(0.5f), -6.02f, 0.01f);
  EXPECT_FLOAT_EQ(AudioManager::VolumeToDecibels(1.0f), 0.0f);
  // Input outside 0..1 is clamped, so -1 gives the level of 0 and 2 that of 1.
  EXPECT_FLOAT_EQ(AudioManager::VolumeToDecibels(-1.0f), -80.0f);
  EXPECT_FLOAT_EQ(AudioManager::VolumeToDecibels(2.0f), 0.0f);
}

class VolumeTest : public AudioRigTest {
 protected:
  float Level(const char* parameter) {
    // Starts at a value no test expects, so a parameter the mixer does not know also fails the
    // caller's comparison.
    float level = 99.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, level));
    return level;
  }
};

TEST_F(VolumeTest, InitSoundVolumeRoundsHundredthsUpward) {
  struct Case {
    float volume;
    float decibels;
    float applied;
    float stored;  // both saved volumes afterwards
  };
  // The saved volumes are overwritten just at the two ends, when the volume in hundredths rounds
  // up to 0 or less, or to 100. In between, as for 0.5, the volume is applied and the saved 0.95
  // stays.
  const Case cases[] = {
      {0.0f, -80.0f, 0.0f, 0.0f},
      {-0.5f, -80.0f, 0.0f, 0.0f},
      {0.004f, AudioManager::VolumeToDecibels(0.004f), 0.004f, 0.95f},  // 0.4 rounds up to 1: not off
      {0.5f, AudioManager::VolumeToDecibels(0.5f), 0.5f, 0.95f},
      {0.995f, 0.0f, 1.0f, 1.0f},  // 99.5 rounds up to 100
      {1.0f, 0.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    // Set again for each case, because the cases at either end write to both.
    SaveStore::soundVolume = SaveStore::musicVolume = 0.95f;
    SaveStore::soundEnabled = false;  // the flags are not consulted
    manager->InitSoundVolume(c.volume);
    EXPECT_FLOAT_EQ(Level("sfxVol"), c.decibels);
    EXPECT_FLOAT_EQ(Level("musicVol"), c.decibels);
    EXPECT_FLOAT_EQ(manager->appliedVolume, c.applied);
    EXPECT_FLOAT_EQ(SaveStore::soundVolume, c.stored);
    EXPECT_FLOAT_EQ(SaveStore::musicVolume, c.stored);
  }
}

TEST_F(VolumeTest, SlidingToZeroSwitchesSoundOffOnceAndWithoutAClick) {
  manager->ChangeSoundVolume(0.0f, true);
  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_FALSE(SaveStore::musicEnabled);
  // The buttons are refreshed when sound goes on or off, not on each slider move; the repeated
  // slide to 0 below leaves the count at 1.
  EXPECT_EQ(buttons.refreshes, 1);
  EXPECT_FLOAT_EQ(Level("sfxVol"), -80.0f);
  EXPECT_FLOAT_EQ(Level("musicVol"), -80.0f);
  EXPECT_FALSE(AnySound());
  manager->ChangeSoundVolume(0.0f, true);
  EXPECT_EQ(buttons.refreshes, 1);

  // Back up: the click is asked for while sound is still off, so it stays silent.
  manager->ChangeSoundVolume(0.5f, true);
  EXPECT_TRUE(SaveStore::soundEnabled);
  EXPECT_TRUE(SaveStore::musicEnabled);
  EXPECT_EQ(buttons.refreshes, 2);
  EXPECT_FALSE(manager->UISliderClickASource->isPlaying());
  EXPECT_FLOAT_EQ(Level("sfxVol"), AudioManager::VolumeToDecibels(0.5f));
  EXPECT_FLOAT_EQ(manager->appliedVolume, 0.5f);

  // Sound was already on before this move, so the click is heard and no further refresh follows.
  manager->ChangeSoundVolume(0.7f, true);
  EXPECT_TRUE(manager->UISliderClickASource->isPlaying());
  EXPECT_EQ(buttons.refreshes, 2);
}

TEST_F(VolumeTest, VolumeAboveOneChangesNothing) {
  manager->ChangeSoundVolume(0.3f, false);
  // Ignored as a whole rather than clamped to full: the level of 0.3 stays and the requested click
  // is not played.
  manager->ChangeSoundVolume(1.5f, true);
  EXPECT_FLOAT_EQ(manager->appliedVolume, 0.3f);
  EXPECT_FLOAT_EQ(Level("sfxVol"), AudioManager::VolumeToDecibels(0.3f));
  EXPECT_FALSE(AnySound());
}

TEST_F(VolumeTest, WithoutGuiHubTheButtonRefreshIsSkipped) {
  // The on/off flags must still follow the slider when there are no buttons to refresh.
  manager->guiManager = nullptr;
  manager->ChangeSoundVolume(0.0f, false);
  manager->ChangeSoundVolume(0.5f, false);
  EXPECT_EQ(buttons.refreshes, 0);
  EXPECT_TRUE(SaveStore::soundEnabled);
}

TEST_F(VolumeTest, SoundSwitchOffStopsMusicAndOnRestartsItOnlyOutsideLevelAndEditor) {
  manager->InitSoundVolume(0.6f);
  manager->PrepareMusic(10);
  manager->StartMusic();
  // 95 frames of 1/30 s outlast the 3 s wait before the menu track starts, which ends at about
  // frame 90.
  Frames(95);
  ASSERT_TRUE(manager->musicASource->isPlaying());

  manager->ChangeSoundState();
  EXPECT_FALSE(SaveStore::soundEnabled);
  EXPECT_FALSE(SaveStore::musicEnabled);
  EXPECT_FALSE(manager->musicActive);
  EXPECT_FALSE(manager->musicASource->isPlaying());
  EXPECT_EQ(manager->musicASource->volume(), 0.0f);
  EXPECT_FLOAT_EQ(Level("sfxVol"), -80.0f);
  // The applied volume goes back to the saved one although the mixer is at -80 dB, so muting does
  // not wipe out the chosen volume.
  EXPECT_FLOAT_EQ(manager->appliedVolume, SaveStore::soundVolume);
  EXPECT_EQ(manager->UISoundsASource->clip(), manager->UISoundMuteOnAClip);  // played while still on
  EXPECT_TRUE(manager->UISoundsASource->isPlaying());

  // Sound is off on entry, and each pass switches it on and off again, so the main menu step below
  // also begins with sound off.
  for (MenuState state : {MenuState::inGameMenu, MenuState::editorMainMenu}) {
    GlobalState::menuState = state;
    manager->ChangeSoundState();  // on
    EXPECT_TRUE(SaveStore::soundEnabled);
    EXPECT_EQ(manager->UISoundsASource->clip(), manager->UISoundMuteOffAClip);
    EXPECT_FALSE(manager->musicActive);
    manager->ChangeSoundState();  // off again
  }
  GlobalState::menuState = MenuState::mainMenu;
  // The list prepared for id 10 is still in place, so switching on is enough to bring the music
  // back.
  manager->ChangeSoundState();
  EXPECT_FLOAT_EQ(Level("musicVol"), AudioManager::VolumeToDecibels(SaveStore::soundVolume));
  EXPECT_TRUE(manager->musicActive);
  EXPECT_TRUE(manager->songStartPending);
  EXPECT_EQ(manager->SongFadeSelected, SongFade::musicFadingIn);
  // Two frames suffice because the sound switch skips the 3 s start wait.
  Frames(2);
  EXPECT_TRUE(manager->musicASource->isPlaying());
}

TEST_F(AudioRigTest, LaterManagerBecomesTheInstanceAndQuitClearsIt) {
  EXPECT_EQ(AudioManager::Instance(), manager);
  // Kept as an id, since a new object could be given the address of the old one.
  const int first = manager->gameObject().instanceId();
  engine.LoadScene("AudioTest");
  engine.Step(kFrame);
  ASSERT_NE(AudioManager::Instance(), nullptr);
  EXPECT_NE(AudioManager::Instance()->gameObject().instanceId(), first);
  // The rig's pointer follows the reload too, so it now names the new manager.
  EXPECT_EQ(AudioManager::Instance(), manager);
  // The manager goes with the engine, so the rig's pointer must not be used after this.
  engine.Shutdown();
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
}  // namespace tonepath::testing
