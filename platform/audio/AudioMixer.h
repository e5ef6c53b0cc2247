#pragma once
// The software mixer: groups with exposed decibel parameters, and every channel that plays through it.
// Render() fills an interleaved stereo float buffer; the SDL device queues what it renders, the headless
// backend and the tests render and read the buffer directly. The mixer has no thread of its own: it renders
// when asked, on the main thread, so the game's sources need no locks.
//
// A new mixer has "Master" (exposed as "masterVol"), and under it "SFX" ("sfxVol") and "Music" ("musicVol").

#include <span>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace platform {

class AudioChannel;

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 44100;
  static constexpr int kDefaultBufferSize = 1024;

  explicit AudioMixer(int sampleRate = kDefaultSampleRate, int bufferSize = kDefaultBufferSize);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;
  ~AudioMixer();

  // The mixer the game plays through; the output device feeds from it.
  static AudioMixer& Shared();

  int sampleRate() const { return sampleRate_; }
  // Sample frames per device buffer: the output latency the music timing allows for.
  int bufferSize() const { return bufferSize_; }
  // The device decides these when it opens.
  void SetOutputFormat(int sampleRate, int bufferSize);

  AudioMixerGroup& AddGroup(std::string name, std::string exposedParameter, AudioMixerGroup* parent);
  AudioMixerGroup* FindGroup(std::string_view name) const;
  AudioMixerGroup& master() const { return *groups_.front(); }
  // Exposed parameters, in decibels. False when no group exposes the name.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // Mixes every channel into the buffer (overwritten), two floats per frame. Samples up to 0.75 come out
  // exactly as mixed; louder sums are bent smoothly so they stay below full scale.
  void Render(std::span<float> stereo);
  // Moves every channel on by the given number of frames, as Render would, without mixing a sample:
  // the clock for a backend with no sound device.
  void Advance(int frames);
  // Advances by a span of real time, carrying the part of a frame left over to the next call.
  void AdvanceTime(double seconds);

  void Attach(AudioChannel& channel);
  void Detach(AudioChannel& channel);
  std::size_t channelCount() const { return channels_.size(); }
  // Stops every channel; used when a backend shuts down and by tests between cases.
  void StopAll();

 private:
  int sampleRate_;
  int bufferSize_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<AudioChannel*> channels_;
  double pendingFrames_ = 0.0;
};

}  // namespace platform
