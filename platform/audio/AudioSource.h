#pragma once
// The audio source component: a channel of the shared mixer carried by a scene object. With
// `playOnAwake` set it starts its clip each time its object becomes active, which is how pooled tone
// players sound when they are taken; deactivating the object stops it. Copies (Instantiate) get the
// settings, not the playing state.

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Cloneable<AudioSource, Behaviour> {
 public:
  explicit AudioSource(AudioMixer& mixer = AudioMixer::Shared()) : channel_(mixer) {}

  bool playOnAwake = false;

  void SetClip(AudioClipPtr clip) { channel_.SetClip(std::move(clip)); }
  const AudioClipPtr& clip() const { return channel_.clip(); }
  void SetVolume(float volume) { channel_.SetVolume(volume); }
  float volume() const { return channel_.volume(); }
  void SetLoop(bool loop) { channel_.SetLoop(loop); }
  bool loop() const { return channel_.loop(); }
  void SetOutputGroup(AudioMixerGroup* group) { channel_.SetOutputGroup(group); }
  AudioMixerGroup* outputGroup() const { return channel_.outputGroup(); }

  void Play() { channel_.Play(); }
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f) { channel_.PlayOneShot(std::move(clip), volumeScale); }
  void Stop() { channel_.Stop(); }
  void Pause() { channel_.Pause(); }
  void UnPause() { channel_.UnPause(); }
  bool isPlaying() const { return channel_.isPlaying(); }
  bool hasSound() const { return channel_.hasSound(); }
  float time() const { return channel_.time(); }
  std::vector<AudioClipPtr> oneShotClips() const { return channel_.oneShotClips(); }

  void OnEnable() override {
    if (playOnAwake) channel_.Play();
  }
  void OnDisable() override { channel_.Stop(); }

 private:
  AudioChannel channel_;
};

}  // namespace platform
