/*
 * Builds the object tree that carries the game's sound and hands back its manager. A root object
 * gets the manager, one child per audio source, and a switched-off template player for instrument
 * tones; the clips come from the sound bank by name. It starts no source itself: the manager's own
 * methods later set the missing clips and begin playing. The manager holds plain pointers into the
 * tree and to the mixer, so both must outlive its use of them.
 */
#include "audio/AudioRig.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundDeactivator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace tonepath {

AudioManager& BuildAudioManager(platform::Scene& scene, platform::AudioMixer& mixer, const platform::synth::SoundBank& bank) {
  platform::GameObject& root = scene.CreateObject("AudioManager");
  AudioManager& manager = root.AddComponent<AudioManager>();
  manager.audioMixer = &mixer;
  platform::AudioMixerGroup* sfx = mixer.FindGroup("SFX");

  // A null clip leaves the source empty for the manager to fill later, as PlayCurrentSong does for
  // the music source.
  const auto source = [&](const char* name, const char* clip, platform::AudioMixerGroup* group) {
    auto& s = root.CreateChild(name).AddComponent<platform::AudioSource>(mixer);
    s.SetOutputGroup(group);
    if (clip != nullptr) s.SetClip(bank.clip(clip));
    return &s;
  };
  manager.musicASource = source("MusicSource", nullptr, mixer.FindGroup("Music"));
  manager.UIClickASource = source("UIClickSource", "UIClick", sfx);
  manager.UISliderClickASource = source("UISliderClickSource", "UISliderClick", sfx);
  manager.UIErrorASource = source("UIErrorSource", "UIError", sfx);
  manager.UIUsedHelpASource = source("UIUsedHelpSource", "UIUsedHelp", sfx);
  manager.UIFinishChantsASource = source("UIFinishChantsSource", nullptr, sfx);
  manager.UISoundsASource = source("UISoundsSource", nullptr, sfx);
  manager.inGameSoundsASource = source("InGameSoundsSource", nullptr, sfx);

  manager.starsShotAClip = bank.clip("starsShot");
  manager.starsRainAClip = bank.clip("starsRain");
  manager.gameStartedAClip = bank.clip("gameStarted");
  manager.gameFinished1AClip = bank.clip("gameFinished1");
  manager.gameFinished2AClip = bank.clip("gameFinished2");
  manager.winner1StarMusicClip = bank.clip("winner1Star");
  manager.winner2StarMusicClip = bank.clip("winner2Star");
  manager.winner3StarMusicClip = bank.clip("winner3Star");
  manager.inGameDrawMusicClip = bank.clip("inGameDraw");
  manager.inGameConnectedDotsSimple = bank.clip("inGameConnectedDots");
  manager.inGameUsedHelpMusicClip = bank.clip("inGameUsedHelp");
  manager.UILightSwitchOnAClip = bank.clip("UILightSwitchOn");
  manager.UILightSwitchOffAClip = bank.clip("UILightSwitchOff");
  manager.UISoundMuteOnAClip = bank.clip("UISoundMuteOn");
  manager.UISoundMuteOffAClip = bank.clip("UISoundMuteOff");
  manager.UIGridCleanAClip = bank.clip("UIGridClean");
  manager.UIGridCleanConfirmAClip = bank.clip("UIGridCleanConfirm");
  manager.UIGridChangeAClip = bank.clip("UIGridChange");
  manager.UIGridChangeConfirmAClip = bank.clip("UIGridChangeConfirm");
  manager.UIDifficultyChangeAClip = bank.clip("UIDifficultyChange");
  manager.UISaveLoadAClip = bank.clip("UISaveLoad");
  manager.UITestLevelAClip = bank.clip("UITestLevel");
  manager.UIEditLevelAClip = bank.clip("UIEditLevel");
  manager.UIResetLevelsConfirmAClip = bank.clip("UIResetLevelsConfirm");
  manager.UIExitGame1AClip = bank.clip("UIExitGame1");
  manager.UIExitGame2AClip = bank.clip("UIExitGame2");
  // PrepareMusic puts one of these two at the head of the song list; if that clip is null,
  // songCount is 0 and NextSong does nothing.
  manager.mainMenuMusicClip = bank.clip("MenuSong");
  manager.creditsMusicClip = bank.clip("CreditsSong");
  // Colours count from 1 and slots from 0, so colour 1 fills slot 0. PlayInstrumentTone subtracts
  // 1 the same way.
  for (int colour = 1; colour <= static_cast<int>(manager.inGameInstrumentColorIdAClips.size()); ++colour)
    manager.inGameInstrumentColorIdAClips[static_cast<std::size_t>(colour - 1)] = bank.instrumentNotes(colour);

  manager.audioSourcesParrent = &root.CreateChild("AudioSources");
  platform::GameObject& templ = root.CreateChild("TonePlayer");
  auto& toneSource = templ.AddComponent<platform::AudioSource>(mixer);
  // PlayInstrumentTone does not call Play: activating the copy is what starts its clip.
  toneSource.playOnAwake = true;
  toneSource.SetOutputGroup(sfx);
  // RemapReferences turns this pointer to the copy's own source when the template is cloned;
  // otherwise a copy would fade the template's source.
  templ.AddComponent<SoundDeactivator>().myAudioSource = &toneSource;
  // The template stays inactive so that it makes no sound itself; PlayInstrumentTone activates a
  // copy after setting its clip.
  templ.SetActive(false);
  manager.tonePlayerTemplate = &templ;
  return manager;
}

AudioManager& BuildAudioManager(platform::Scene& scene) {
  return BuildAudioManager(scene, platform::AudioMixer::Shared(), platform::synth::SoundBank::Shared());
}

}  // namespace tonepath
