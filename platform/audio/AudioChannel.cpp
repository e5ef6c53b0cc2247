#include "platform/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"

namespace platform {
namespace {
// About 6 ms at 44.1 kHz: long enough that a volume step does not click, short enough to follow a fade.
constexpr int kGainGlideFrames = 256;
}  // namespace

AudioChannel::AudioChannel(AudioMixer& mixer) : mixer_(&mixer) { mixer_->Attach(*this); }

AudioChannel::AudioChannel(const AudioChannel& other)
    : mixer_(other.mixer_), clip_(other.clip_), group_(other.group_), volume_(other.volume_), loop_(other.loop_) {
  if (mixer_ != nullptr) mixer_->Attach(*this);
}

AudioChannel::~AudioChannel() {
  if (mixer_ != nullptr) mixer_->Detach(*this);
}

void AudioChannel::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::Play() {
  if (!hasSound()) snapGain_ = true;
  paused_ = false;
  mainActive_ = clip_ != nullptr && clip_->frames() > 0;
  main_ = Voice{clip_, 0.0, 1.0f};
}

void AudioChannel::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (clip == nullptr || clip->frames() == 0) return;
  if (!hasSound()) snapGain_ = true;
  oneShots_.push_back(Voice{std::move(clip), 0.0, std::max(0.0f, volumeScale)});
}

void AudioChannel::Stop() {
  mainActive_ = false;
  paused_ = false;
  main_.position = 0.0;
  oneShots_.clear();
}

void AudioChannel::Pause() {
  if (hasSound()) paused_ = true;
}

void AudioChannel::UnPause() { paused_ = false; }

std::vector<AudioClipPtr> AudioChannel::oneShotClips() const {
  std::vector<AudioClipPtr> clips;
  for (const Voice& v : oneShots_) clips.push_back(v.clip);
  return clips;
}

float AudioChannel::time() const {
  if (!mainActive_ || main_.clip == nullptr) return 0.0f;
  return static_cast<float>(main_.position / main_.clip->sampleRate());
}

bool AudioChannel::MixVoice(Voice& voice, bool loop, float* stereo, int frames, double step, float gainFrom,
                            float gainStep) {
  const AudioClip& clip = *voice.clip;
  const float* data = clip.samples().data();
  const int clipFrames = clip.frames();
  const int channels = clip.channels();
  const auto at = [&](int frame, int channel) -> float {
    if (frame >= clipFrames) {
      if (!loop) return 0.0f;
      frame -= clipFrames;
    }
    return data[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  };
  float gain = gainFrom;
  int glideLeft = kGainGlideFrames;
  for (int i = 0; i < frames; ++i) {
    const int index = static_cast<int>(voice.position);
    const float frac = static_cast<float>(voice.position - index);
    const float g = gain * voice.scale;
    for (int c = 0; c < 2; ++c) {
      const int source = channels == 2 ? c : 0;
      float s = at(index, source);
      if (frac > 0.0f) s += (at(index + 1, source) - s) * frac;
      stereo[2 * i + c] += s * g;
    }
    if (glideLeft > 0) {
      gain += gainStep;
      --glideLeft;
    }
    voice.position += step;
    if (voice.position >= clipFrames) {
      if (!loop) return false;
      voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
    }
  }
  return true;
}

void AudioChannel::MixInto(float* stereo, int frames, int outputRate) {
  if (paused_ || !hasSound() || frames <= 0) return;
  const float target = volume_ * (group_ != nullptr ? group_->gain() : 1.0f);
  if (snapGain_) {
    heardGain_ = target;
    snapGain_ = false;
  }
  const float from = heardGain_;
  const float step = (target - from) / static_cast<float>(kGainGlideFrames);
  const int glided = std::min(frames, kGainGlideFrames);
  heardGain_ = glided == kGainGlideFrames ? target : from + step * static_cast<float>(glided);

  const auto rate = [outputRate](const Voice& v) {
    return static_cast<double>(v.clip->sampleRate()) / static_cast<double>(outputRate);
  };
  if (mainActive_ && !MixVoice(main_, loop_, stereo, frames, rate(main_), from, step)) mainActive_ = false;
  std::erase_if(oneShots_, [&](Voice& v) { return !MixVoice(v, false, stereo, frames, rate(v), from, step); });
  if (!hasSound()) snapGain_ = true;
}

}  // namespace platform
