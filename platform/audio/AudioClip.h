#pragma once
// A clip is immutable PCM, interleaved when it has two channels. Clips are shared between sources through
// AudioClipPtr, so handing a clip to many sources costs nothing.
// A clip may be given a sample source instead of its samples: its length is known at once, and the
// samples are made by the first reader (on any thread; a second reader waits for the first), then kept.
// Only mixing into a buffer reads them, so a run with no sound device never makes them. A clip made from
// floats keeps them as they are; one made from a source keeps them as 16-bit samples (a step of 1/32768
// of full scale, 96 dB below it: half the memory, and nothing anyone hears).
#include <atomic>
#include <cstdint>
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
  std::size_t sampleCount() const { return static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_); }
  // Sample `index` of sampleCount(), as a float of -1..1.
  float sample(std::size_t index) const;
  // The stored samples, made on first call: floats or 16-bit ones, the other pointer is null.
  struct Data {
    const float* floats = nullptr;
    const std::int16_t* pcm = nullptr;  // v stands for v * kPcmStep
  };
  Data data() const;
  bool samplesMade() const { return made_.load(std::memory_order_acquire); }

  static constexpr float kPcmStep = 1.0f / 32768.0f;

 private:
  void Make() const;

  std::string name_;
  int sampleRate_;
  int channels_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
  mutable SampleSource source_;
  mutable std::vector<float> samples_;
  mutable std::vector<std::int16_t> pcm_;
  int frames_;
  bool sixteenBit_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples);

}  // namespace platform
