#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)),
      frames_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_))) {}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, std::move(monoSamples));
}

}  // namespace platform
