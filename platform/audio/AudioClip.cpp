/*
 * Holds a clip's samples either as floats given up front or as 16-bit values made from a source on
 * first read. Rate, channels and frame count are settled in the constructors, so lengths are known
 * without making samples. Readers go through Make(), where one thread builds and the others wait.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::move(samples)),
      frames_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_))) {
  // Uses up the flag, so a later Make() does nothing to a clip that already has its samples.
  std::call_once(once_, [this] { made_.store(true, std::memory_order_release); });
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, int frames, SampleSource source)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      source_(std::move(source)),
      frames_(std::max(0, frames)),
      sixteenBit_(true) {}

void AudioClip::Make() const {
  std::call_once(once_, [this] {
    std::vector<float> made = source_ ? source_() : std::vector<float>{};
    // Frees whatever the source captured. If the source throws, this is not reached and once_
    // stays unset, so the next reader tries again.
    source_ = nullptr;
    made.resize(sampleCount(), 0.0f);
    pcm_.reserve(made.size());
    // -1.0 maps to -32768 exactly, while 1.0 would give 32768 and is held to 32767.
    for (const float s : made) pcm_.push_back(static_cast<std::int16_t>(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L)));
    made_.store(true, std::memory_order_release);
  });
}

AudioClip::Data AudioClip::data() const {
  Make();
  if (sixteenBit_) return {nullptr, pcm_.data()};
  return {samples_.data(), nullptr};
}

float AudioClip::sample(std::size_t index) const {
  const Data d = data();
  if (index >= sampleCount()) return 0.0f;
  return d.floats != nullptr ? d.floats[index] : static_cast<float>(d.pcm[index]) * kPcmStep;
}

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> monoSamples) {
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, std::move(monoSamples));
}

}  // namespace platform
