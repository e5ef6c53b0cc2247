#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)),
      frames_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_))) {
  std::call_once(once_, [this] { made_.store(true, std::memory_order_release); });
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames, SampleSource source)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      source_(std::move(source)),
      frames_(std::max(0, frames)) {}

const std::vector<float>& AudioClip::samples() const {
  std::call_once(once_, [this] {
    if (source_) samples_ = source_();
    source_ = nullptr;
    samples_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.0f);
    made_.store(true, std::memory_order_release);
  });
  return samples_;
}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, std::move(monoSamples));
}

}  // namespace platform
