#pragma once
// A clip is immutable PCM: 32-bit float samples, interleaved when it has two channels. Clips are shared
// between sources through AudioClipPtr, so handing a clip to many sources costs nothing.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Sample frames: one value per channel each.
  int frames() const { return frames_; }
  // Seconds.
  float length() const;
  const std::vector<float>& samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
  int frames_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples);

}  // namespace platform
