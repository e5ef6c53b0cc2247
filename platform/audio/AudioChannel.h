#pragma once
// The playing end of a source: a clip with volume, loop and pause, plus any number of one-shot voices laid
// over it. One-shots follow the channel's volume and group, pause with it and stop with it, and do not
// change its clip. A sound that is cut off (Stop, Pause, or Play over a clip still sounding) fades out over
// a few milliseconds instead of stopping dead, which would click, and UnPause rises from silence just as
// quickly; the channel's state changes at once. A
// channel registers with its mixer for its whole life; the mixer pulls samples from it.
// Everything here runs on the main thread: the mixer renders when the frame asks it to.

#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioMixer;
class AudioMixerGroup;

class AudioChannel {
 public:
  explicit AudioChannel(AudioMixer& mixer);
  // A copy gets the settings (clip, volume, loop, group), not the playing state.
  AudioChannel(const AudioChannel& other);
  AudioChannel& operator=(const AudioChannel&) = delete;
  ~AudioChannel();

  void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
  const AudioClipPtr& clip() const { return clip_; }
  void SetVolume(float volume);
  float volume() const { return volume_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void SetOutputGroup(AudioMixerGroup* group) { group_ = group; }
  AudioMixerGroup* outputGroup() const { return group_; }

  // Restarts the own clip from its beginning; a note still sounding on it is cut off.
  void Play();
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The own clip is sounding (not paused, not ended). One-shots do not count.
  bool isPlaying() const { return mainActive_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool hasSound() const { return mainActive_ || !oneShots_.empty(); }
  // The clips of the one-shots still sounding, oldest first.
  std::vector<AudioClipPtr> oneShotClips() const;
  // Position of the own clip, in seconds.
  float time() const;

  // Adds this channel's sound to an interleaved stereo buffer and advances its voices; with a null
  // buffer it only advances them, as far and to the same state.
  void MixInto(float* stereo, int frames, int outputRate);
  void DetachFromMixer() { mixer_ = nullptr; }

 private:
  struct Voice {
    AudioClipPtr clip;
    double position = 0.0;  // in clip frames
    float scale = 1.0f;
  };
  // A cut-off voice on its way out: the gain it was heard at, and the frames of its fade still to go.
  struct Fading {
    Voice voice;
    bool loop = false;
    float gain = 0.0f;
    int framesLeft = 0;
  };
  // Returns false when a non-looping voice ran out.
  static bool MixVoice(Voice& voice, bool loop, float* stereo, int frames, double step, float gainFrom, float gainStep);
  void FadeOut(Voice voice, bool loop);
  void MixFading(float* stereo, int frames, int outputRate);

  AudioMixer* mixer_;
  AudioClipPtr clip_;
  AudioMixerGroup* group_ = nullptr;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
  bool mainActive_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
  std::vector<Fading> fading_;
  // The gain heard, which glides to volume x group gain so a volume step does not click.
  float heardGain_ = 0.0f;
  bool snapGain_ = true;
};

}  // namespace platform
