/*
 * Sums the attached channels into one buffer and bends loud peaks, or moves the same channels on
 * without a buffer when there is no device. Both paths go through AudioChannel::MixInto, so the
 * state advances alike. Channels attach and detach themselves and are not owned; groups are owned
 * and live as long as the mixer.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioChannel.h"

namespace platform {
namespace {

// Sounds that pile up past full scale are bent over smoothly from three quarters of it instead of being
// cut flat, which crackles; anything quieter passes untouched.
constexpr float kLimiterKnee = 0.75f;

float Limit(float s) {
  const float level = std::abs(s);
  if (level <= kLimiterKnee) return s;
  constexpr float room = 1.0f - kLimiterKnee;
  // Slope and value match the straight part at the knee, so the bend has no corner. A sum of 1.0
  // becomes 0.75 + 0.25 * tanh(1), about 0.94; copysign puts the sign back.
  return std::copysign(kLimiterKnee + room * std::tanh((level - kLimiterKnee) / room), s);
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate, int bufferSize) {
  SetOutputFormat(sampleRate, bufferSize);
  // Must be the first group, because master() answers the front one. Groups sit behind unique_ptr,
  // so references to them survive growth of the vector.
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", "masterVol", nullptr));
  AddGroup("SFX", "sfxVol", &master());
  AddGroup("Music", "musicVol", &master());
}

AudioMixer::~AudioMixer() {
  // A channel may outlive the mixer; with its pointer cleared, its destructor skips Detach.
  for (AudioChannel* channel : channels_) channel->DetachFromMixer();
}

AudioMixer& AudioMixer::Shared() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::SetOutputFormat(int sampleRate, int bufferSize) {
  sampleRate_ = std::max(8000, sampleRate);
  // At least one frame, or Advance would take chunks of zero and never finish.
  bufferSize_ = std::max(1, bufferSize);
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string exposedParameter, AudioMixerGroup* parent) {
  groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(name), std::move(exposedParameter), parent));
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& group : groups_)
    if (group->name() == name) return group.get();
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  bool found = false;
  for (const auto& group : groups_) {
    // A group with an empty parameter name is not exposed, so an empty query matches nothing. When
    // several groups share a name, all are set here, while GetFloat answers the first.
    if (!parameter.empty() && group->exposedParameter() == parameter) {
      group->SetDecibels(decibels);
      found = true;
    }
  }
  return found;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (const auto& group : groups_) {
    if (!parameter.empty() && group->exposedParameter() == parameter) {
      decibels = group->decibels();
      return true;
    }
  }
  return false;
}

void AudioMixer::Render(std::span<float> stereo) {
  std::fill(stereo.begin(), stereo.end(), 0.0f);
  const int frames = static_cast<int>(stereo.size() / 2);
  for (AudioChannel* channel : channels_) channel->MixInto(stereo.data(), frames, sampleRate_);
  for (float& s : stereo) s = Limit(s);
}

void AudioMixer::Advance(int frames) {
  // In the same chunks as a device would ask for, so every voice, fade and glide ends where it would.
  while (frames > 0) {
    const int chunk = std::min(frames, bufferSize_);
    for (AudioChannel* channel : channels_) channel->MixInto(nullptr, chunk, sampleRate_);
    frames -= chunk;
  }
}

void AudioMixer::AdvanceTime(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative spans.
  if (!(seconds > 0.0)) return;
  pendingFrames_ += seconds * sampleRate_;
  // 0.001 s at 44100 Hz is 44.1 frames: 44 are advanced now and 0.1 waits for the next call, so
  // short frames do not make the clock drift.
  const int whole = static_cast<int>(pendingFrames_);
  pendingFrames_ -= whole;
  Advance(whole);
}

void AudioMixer::Attach(AudioChannel& channel) { channels_.push_back(&channel); }

void AudioMixer::Detach(AudioChannel& channel) { std::erase(channels_, &channel); }

void AudioMixer::StopAll() {
  for (AudioChannel* channel : channels_) channel->Stop();
}

}  // namespace platform
