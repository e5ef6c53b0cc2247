// The music part of AudioManager: the song list, its play order and the fade state machine.
#include <algorithm>

#include "audio/AudioManager.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Decibel.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace tonepath {

float AudioManager::outputSampleRate() const {
  return static_cast<float>(audioMixer != nullptr ? audioMixer->sampleRate() : platform::AudioMixer::Shared().sampleRate());
}

// Leaves the music prepared but idle: musicActive stays false, so StepMusic does nothing until
// StartMusic. An id other than the two known ones ends with an empty song list, songCount 0 and
// currentSong 0.
void AudioManager::PrepareMusic(std::int32_t id) {
  if (musicASource != nullptr && (musicActive || musicASource->isPlaying())) musicASource->Stop();
  musicId = id;
  musicActive = false;
  GlobalState::musicShuffle = false;
  GlobalState::musicLoop = true;
  for (SongEntry& song : songs) song.Reset();
  if (id == kMenuMusicId || id == kCreditsMusicId) {
    const bool menu = id == kMenuMusicId;
    GlobalState::musicShuffle = menu;
    GlobalState::musicLoop = menu;
    SongEntry& first = songs[0];
    first.clip = menu ? mainMenuMusicClip : creditsMusicClip;
    first.repeatCount = 2;
  }
  songsPlayed = 0;
  // Songs are addressed by the indices 0 to songCount - 1, so the clips must fill the list from
  // the front without gaps.
  songCount = static_cast<std::int32_t>(std::count_if(songs.begin(), songs.end(), [](const SongEntry& s) { return s.clip != nullptr; }));
  if (GlobalState::musicShuffle) {
    shufflePool.clear();
    for (std::int32_t i = 0; i < songCount; ++i) shufflePool.push_back(i);
    songOrder.assign(static_cast<std::size_t>(songCount), 0);
    // Draws without replacement, so each song appears once in the order. With three songs the pool
    // is {0, 1, 2}; drawing k = 1 takes song 1 and leaves {0, 2} for the next draw.
    for (std::size_t j = 0; j < songOrder.size(); ++j) {
      const int k = platform::Random::Range(0, static_cast<int>(shufflePool.size()));
      songOrder[j] = shufflePool[static_cast<std::size_t>(k)];
      shufflePool.erase(shufflePool.begin() + k);
    }
    // With the menu clip missing the order is empty and entry 0, which is empty too, stays current.
    currentSong = songOrder.empty() ? 0 : songOrder.front();
  } else {
    currentSong = 0;
  }
}

void AudioManager::StartMusic() {
  if (!SaveStore::musicEnabled) return;
  const SongEntry& entry = songs[static_cast<std::size_t>(currentSong)];
  // The credits first ramp down from the source's present volume, and NextSong schedules them
  // after that. A pending start here would let StepMusic call PlayCurrentSong during the ramp and
  // replace it.
  if (musicId == kCreditsMusicId) {
    startWaitTimer = 0.0f;
    startWaitTime = entry.startDelay;
    fadeVolume = musicASource != nullptr ? musicASource->volume() : 0.0f;
    fadeStep = 1.0f / fadeOutInTime;
    SongFadeSelected = SongFade::musicFadingOutIn;
    songStartPending = false;
  } else {
    if (musicASource != nullptr) musicASource->SetVolume(0.0f);
    startWaitTimer = 0.0f;
    fadeVolume = 0.0f;
    startWaitTime = entry.startDelay + (musicId == kMenuMusicId ? mainMenuStartDelay : 0.0f);
    fadeStep = 1.0f / musicFadeTime;
    SongFadeSelected = SongFade::musicFadingIn;
    songStartPending = true;
  }
  musicActive = true;
}

void AudioManager::StopMusic(float fadeTime) {
  const bool playing = musicASource != nullptr && musicASource->isPlaying();
  // A fade of no length (or less) stops at once, rather than ramping by an infinite step.
  if (!playing || fadeTime <= 0.0f) {
    musicActive = false;
    SongFadeSelected = SongFade::none;
    if (musicASource != nullptr) musicASource->Stop();
    return;
  }
  // The fade must run to its end and stop the source even when the engine had gone idle with the
  // source still looping (the credits after their plays), and the entry's end falling inside the fade
  // must not start the song again at full volume.
  SongFadeSelected = SongFade::musicFadingOut;
  // The ramp starts from the present volume, not from 1, so a quieter source is silent sooner:
  // with fadeTime 2 the step is 0.5 per second, and a source at 0.5 needs one second.
  fadeVolume = musicASource->volume();
  fadeStep = 1.0f / fadeTime;
  musicActive = true;
  songTimerRunning = false;
  songStartPending = false;
}

void AudioManager::PauseMusic() {
  if (!SaveStore::musicEnabled) return;
  // StepMusic stops counting while musicActive is false, so songElapsed, the start wait and the
  // ramp hold their values and stay in step with the paused clip.
  musicActive = false;
  if (musicASource != nullptr) musicASource->Pause();
}

void AudioManager::ResumeMusic() {
  if (!SaveStore::musicEnabled) return;
  musicActive = true;
  if (musicASource != nullptr) musicASource->UnPause();
}

void AudioManager::QuitAudio() {
  if (musicASource != nullptr) musicASource->Stop();
  if (UIFinishChantsASource != nullptr) UIFinishChantsASource->Stop();
}

void AudioManager::StopSounds() {
  if (UIFinishChantsASource != nullptr) UIFinishChantsASource->Stop();
}

// Needs a musicASource; both callers check it. The timer starts at the entry's own startDelay, so
// that part of the wait counts as served, while anything more in startWaitTime, such as
// mainMenuStartDelay, must still pass.
void AudioManager::RestartMusicWithFadeIn() {
  SongFadeSelected = SongFade::musicFadingIn;
  fadeVolume = musicASource->volume();
  fadeStep = 1.0f / musicFadeTime;
  musicActive = true;
  songStartPending = true;
  startWaitTimer = songs[static_cast<std::size_t>(currentSong)].startDelay;
}

void AudioManager::ChangeMusicState() {
  if (SaveStore::musicEnabled) {
    musicActive = false;
    SaveStore::musicEnabled = false;
    savedMusicVolume = SaveStore::musicVolume;
    SetLevel("musicVol", platform::kSilentDecibels);
    if (musicASource != nullptr) {
      musicASource->SetVolume(0.0f);
      musicASource->Stop();
    }
    return;
  }
  SaveStore::musicEnabled = true;
  SetLevel("musicVol", VolumeToDecibels(appliedVolume));
  if (musicASource != nullptr) RestartMusicWithFadeIn();
}

// Three ranges: at or below kSilentDecibels the music is switched off, up to 0 dB it is on at that
// level, and a value above 0 changes nothing.
void AudioManager::ChangeMusicVolume(float decibels, bool playClick) {
  if (decibels <= platform::kSilentDecibels) {
    if (!SaveStore::musicEnabled) return;
    SaveStore::musicEnabled = false;
    SetLevel("musicVol", platform::kSilentDecibels);
    musicActive = false;
    appliedVolume = platform::kSilentDecibels;
    if (musicASource != nullptr) {
      musicASource->SetVolume(0.0f);
      musicASource->Stop();
    }
  } else if (decibels <= 0.0f) {
    if (playClick) PlaySound(SoundId::SliderClick);
    // Only the step out of silence restarts the song; otherwise each change of level would start
    // it from the beginning.
    if (!SaveStore::musicEnabled) {
      SaveStore::musicEnabled = true;
      if (musicASource != nullptr) RestartMusicWithFadeIn();
    }
    SetLevel("musicVol", decibels);
    appliedVolume = decibels;
  }
}

void AudioManager::PlayCurrentSong() {
  const SongEntry& entry = songs[static_cast<std::size_t>(currentSong)];
  if (entry.clip == nullptr || musicASource == nullptr) return;
  musicASource->Stop();
  musicASource->SetClip(entry.clip);
  // The end is set early enough for the fade-out plus one mixer buffer. A 60 s clip played twice
  // with a 3 s fade and 1024 frames at 48000 Hz ends at 120 - 3 - 0.021 = 116.979 s.
  songEndTime = entry.clip->length() * static_cast<float>(entry.repeatCount) - entry.fadeOutTime -
                dspBufferSize / outputSampleRate();
  songElapsed = 0.0f;
  songTimerRunning = true;
  songFadeInTime = entry.fadeInTime;
  songFadeOutTime = entry.fadeOutTime;
  // A looping source does not stop by itself; songElapsed passing songEndTime ends the entry.
  musicASource->SetLoop(entry.repeatCount > 1);
  if (songFadeInTime > 0.0f) {
    SongFadeSelected = SongFade::songFadingIn;
    musicASource->SetVolume(0.0f);
    fadeVolume = 0.0f;
    fadeStep = 1.0f / songFadeInTime;
  } else {
    SongFadeSelected = SongFade::none;
    musicASource->SetVolume(1.0f);
  }
  musicASource->Play();
}

// Chooses and schedules but does not play: StepMusic calls PlayCurrentSong once the wait has
// passed. Shuffle without loop matches no branch and schedules nothing.
void AudioManager::NextSong() {
  if (songCount <= 0) return;
  if (GlobalState::musicShuffle && GlobalState::musicLoop) {
    if (++songsPlayed >= songCount) songsPlayed = 0;
    currentSong = songOrder[static_cast<std::size_t>(songsPlayed)];
    startWaitTime = songs[static_cast<std::size_t>(currentSong)].startDelay;
    songStartPending = true;
  } else if (!GlobalState::musicShuffle && !GlobalState::musicLoop) {
    // The credits reach this twice. After the opening ramp songsPlayed becomes 1, which is not
    // above a songCount of 1, so the song starts; at its end it becomes 2 and the music goes idle.
    if (++songsPlayed > songCount) {
      currentSong = 0;
      musicActive = false;
      songStartPending = false;
      songsPlayed = 0;
    } else {
      startWaitTimer = 0.0f;
      songStartPending = true;
    }
  } else if (!GlobalState::musicShuffle) {
    currentSong = (currentSong + 1) % songCount;
    startWaitTimer = 0.0f;
    songStartPending = true;
  }
}

// A ramp of d seconds takes exactly 30 d frames: a remainder smaller than a thousandth of a step is
// rounding left over from adding 1/30 many times, not volume, so it is dropped.
bool AudioManager::RampUp() {
  // The call that reaches the limit still returns false and the next one returns true, so a ramp
  // of 15 frames reports its end on the 16th call.
  if (fadeVolume >= 1.0f) return true;
  const float step = fadeStep * GlobalState::frameTime;
  fadeVolume = fadeVolume + step > 1.0f - step * 1e-3f ? 1.0f : fadeVolume + step;
  if (musicASource != nullptr) musicASource->SetVolume(fadeVolume);
  return false;
}

bool AudioManager::RampDown() {
  if (fadeVolume <= 0.0f) return true;
  const float step = fadeStep * GlobalState::frameTime;
  fadeVolume = fadeVolume - step < step * 1e-3f ? 0.0f : fadeVolume - step;
  if (musicASource != nullptr) musicASource->SetVolume(fadeVolume);
  return false;
}

// The order matters: the song timer runs first so that a start scheduled by NextSong can happen in
// the same frame, and the ramp runs last so that PlayCurrentSong's fade-in takes its first step at
// once.
void AudioManager::StepMusic() {
  if (!musicActive) return;
  const float dt = platform::Time::deltaTime();
  if (songTimerRunning) {
    songElapsed += dt;
    if (songElapsed > songEndTime) {
      songTimerRunning = false;
      if (songFadeOutTime > 0.0f) {
        SongFadeSelected = SongFade::songFadingOut;
        fadeVolume = musicASource != nullptr ? musicASource->volume() : 0.0f;
        fadeStep = 1.0f / songFadeOutTime;
      } else {
        SongFadeSelected = SongFade::none;
        NextSong();
      }
    }
  }
  if (songStartPending) {
    startWaitTimer += dt;
    if (startWaitTimer > startWaitTime) {
      startWaitTimer = 0.0f;
      songStartPending = false;
      PlayCurrentSong();
    }
  }
  switch (SongFadeSelected) {
    case SongFade::songFadingIn:
    case SongFade::musicFadingIn:
      if (RampUp()) SongFadeSelected = SongFade::none;
      break;
    case SongFade::songFadingOut:
      if (RampDown()) {
        SongFadeSelected = SongFade::none;
        NextSong();
      }
      break;
    case SongFade::musicFadingOutIn:
      if (RampDown()) {
        // The wait counts only once the ramp has reached silence, so startDelay is added after the
        // fade and not hidden in it.
        startWaitTimer += dt;
        if (startWaitTimer > startWaitTime) {
          SongFadeSelected = SongFade::songFadingIn;
          NextSong();
        }
      }
      break;
    case SongFade::musicFadingOut:
      if (RampDown()) {
        musicActive = false;
        SongFadeSelected = SongFade::none;
        if (musicASource != nullptr) musicASource->Stop();
      }
      break;
    case SongFade::none: break;
  }
}

}  // namespace tonepath
