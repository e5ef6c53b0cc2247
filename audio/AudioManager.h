#pragma once
// The one place the game makes sound. Each scene holds one AudioManager; the last one created is
// `Instance()`, which every other part of the game calls. It has three parts:
//   effects and volumes  PlaySound routes a SoundId to a source; the sound switch, the master volume and
//                        their mixer levels ("sfxVol", "musicVol"; -80 dB is off) live here;
//   music                a list of up to eight song entries played on the music source, prepared per music
//                        id (10 the menus, 9 the credits) and ramped in and out by a small fade state
//                        machine that steps once per frame;
//   instrument tones     PlayInstrumentTone plays the note of a colour's instrument on a pooled tone player
//                        and fades out the note before it, so a drawn path plays a melody.
// The scene sets the references (sources, clips, mixer, tone-player template and its parent); see
// audio/AudioRig.h for the set-up the game's scenes use. Settings are read from and written to SaveStore;
// saving them is the caller's business.

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "audio/SongEntry.h"
#include "audio/SongFade.h"
#include "core/GameConst.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectPools.h"

namespace platform {
class AudioMixer;
class AudioSource;
class GameObject;
}  // namespace platform

namespace tonepath {

class SoundButtons;

class AudioManager : public platform::Behaviour {
 public:
  static constexpr int kSongSlots = 8;
  static constexpr int kMenuMusicId = 10;
  static constexpr int kCreditsMusicId = 9;
  static constexpr int kTonePlayersAhead = 10;

  AudioManager();
  static AudioManager* Instance() { return instance_; }

  // Effects and volumes.
  void PlaySound(SoundId id);
  void StopSound(SoundId id);
  void InitSoundVolume(float volume);
  void ChangeSoundVolume(float volume, bool playClick);
  void ChangeSoundState();
  // 20 log10(0.0001 + 0.9999 v), v clamped to [0, 1]: 0 gives -80 dB, 1 gives 0 dB.
  static float VolumeToDecibels(float volume);

  // Music.
  void PrepareMusic(std::int32_t id);
  void StartMusic();
  void StopMusic(float fadeTime);
  void PauseMusic();
  void ResumeMusic();
  std::int32_t GetActualMusicId() const { return musicId; }
  void ChangeMusicState();
  void ChangeMusicVolume(float decibels, bool playClick);
  void PauseAudio() { PauseMusic(); }
  void ResumeAudio() {}
  void QuitAudio();
  void StopSounds();

  // Instrument tones.
  void PlayInstrumentTone(std::int32_t colour, std::int32_t step);
  void ResetInstrumentsQueue() { toneQueue.clear(); }
  // The note a step plays on an instrument of `noteCount` notes: up the notes and back down, repeating.
  // -1 when there is no note to play.
  static int NoteIndex(int step, int noteCount);

  // The pool operations this owner offers (tone players, under audioSourcesParrent).
  void CreatePool(const platform::GameObject& templ, int count) { pools.CreatePool(templ, count); }
  platform::GameObject& InstantObject(const platform::GameObject& templ) { return pools.InstantObject(templ); }
  platform::GameObject* TakeFromPool(const platform::GameObject& templ) { return pools.TakeFromPool(templ); }
  void ResetPool() { pools.ResetPool(); }
  void CleanPool(const platform::GameObject& templ) { pools.CleanPool(templ); }
  void CleanAllPools();
  void TrimPool(const platform::GameObject& templ, int keep);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Scene references and clips.
  SoundButtons* guiManager = nullptr;
  platform::AudioMixer* audioMixer = nullptr;
  platform::AudioSource* musicASource = nullptr;
  platform::AudioSource* UIClickASource = nullptr;
  platform::AudioSource* UISliderClickASource = nullptr;
  platform::AudioSource* UIErrorASource = nullptr;
  platform::AudioSource* UIUsedHelpASource = nullptr;
  platform::AudioSource* UIFinishChantsASource = nullptr;
  platform::AudioSource* UISoundsASource = nullptr;
  platform::AudioSource* inGameSoundsASource = nullptr;

  platform::AudioClipPtr starsShotAClip, starsRainAClip, gameStartedAClip, gameFinished1AClip, gameFinished2AClip,
      winner1StarMusicClip, winner2StarMusicClip, winner3StarMusicClip, inGameDrawMusicClip, inGameConnectedDotsSimple,
      inGameUsedHelpMusicClip, UILightSwitchOnAClip, UILightSwitchOffAClip, UISoundMuteOnAClip, UISoundMuteOffAClip,
      UIGridCleanAClip, UIGridCleanConfirmAClip, UIGridChangeAClip, UIGridChangeConfirmAClip, UIDifficultyChangeAClip,
      UISaveLoadAClip, UITestLevelAClip, UIEditLevelAClip, UIResetLevelsConfirmAClip, UIExitGame1AClip,
      UIExitGame2AClip;

  float appliedVolume = 0.0f;
  float savedMusicVolume = 0.0f;

  // Music state.
  SongFade SongFadeSelected = SongFade::none;
  platform::AudioClipPtr mainMenuMusicClip, creditsMusicClip;
  std::int32_t songCount = 0;
  std::array<SongEntry, kSongSlots> songs{};
  std::int32_t musicId = 0;
  bool musicActive = false;
  bool songStartPending = false;
  float startWaitTimer = 0.0f;
  float fadeVolume = 0.0f;
  float fadeStep = 0.0f;
  std::int32_t currentSong = 0;
  bool songTimerRunning = false;
  float songEndTime = 0.0f;
  float songElapsed = 0.0f;
  float startWaitTime = 0.0f;
  float songFadeInTime = 0.0f;
  float songFadeOutTime = 0.0f;
  float fadeOutInTime = 0.4f;
  float musicFadeTime = 2.0f;
  float dspBufferSize = 0.0f;
  float mainMenuStartDelay = 3.0f;
  std::int32_t songsPlayed = 0;
  std::vector<std::int32_t> shufflePool;
  std::vector<std::int32_t> songOrder;

  // Instrument tones: element c - 1 holds the notes of colour c, low to high (`inGameInstrumentColorId<c>AClips`).
  std::array<std::vector<platform::AudioClipPtr>, 16> inGameInstrumentColorIdAClips;
  std::deque<platform::GameObject*> toneQueue;
  platform::GameObject* tonePlayerTemplate = nullptr;
  platform::GameObject* audioSourcesParrent = nullptr;
  // Made when the manager starts, when the scene has set audioSourcesParrent.
  platform::ObjectPools pools;

 private:
  void SetBothLevels(float decibels);
  void SetLevel(const char* parameter, float decibels);
  void RestartMusicWithFadeIn();
  void PlayCurrentSong();
  void NextSong();
  void StepMusic();
  // One step of the running ramp; true once it has reached its end.
  bool RampDown();
  bool RampUp();
  float outputSampleRate() const;

  static inline AudioManager* instance_ = nullptr;
};

}  // namespace tonepath
