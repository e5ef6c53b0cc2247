#pragma once
// A clip is immutable PCM: 32-bit float samples, interleaved when it has two channels. Clips are shared
// between sources through AudioClipPtr, so handing a clip to many sources costs nothing.
// A clip may be given a sample source instead of its samples: its length is known at once, and the
// samples are made by the first caller of samples() (on any thread; a second caller waits for the
// first), then kept. Only mixing into a buffer reads them, so a run with no sound device never makes them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  using SampleSource = std::function<std::vector<float>()>;
  // `source` answers frames * channels samples (fewer are padded with silence, more are cut); it must be
  // safe to call on any thread.
  AudioClip(std::string name, int sampleRate, int channels, int frames, SampleSource source);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames: one value per channel each.
  int frames() const { return frames_; }
  // Seconds.
  float length() const;
  const std::vector<float>& samples() const;
  bool samplesMade() const { return made_.load(std::memory_order_acquire); }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
  mutable SampleSource source_;
  mutable std::vector<float> samples_;
  int frames_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples);

}  // namespace platform
