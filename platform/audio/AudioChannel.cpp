/*
 * Steps a fractional position through each voice's clip and adds the interpolated samples to a
 * stereo buffer the mixer passes in. Play, Stop and Pause change the state at once and hand copies
 * of the cut voices to a separate fading list, which MixInto serves before it looks at the live
 * voices, so tails sound on while the channel is paused or stopped. The main clip and the
 * one-shots share one heard gain that glides toward volume times group gain; snapGain_ makes the
 * next sound start at that target instead.
 */
#include "platform/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"

namespace platform {
namespace {
// About 6 ms at 44.1 kHz: long enough that a volume step or a cut does not click, short enough to follow
// a fade and to sound like a stop.
constexpr int kGainGlideFrames = 256;

// Clip frames to move per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5, so
// every second output frame lies halfway between two clip frames.
double Step(const AudioClip& clip, int outputRate) {
  return static_cast<double>(clip.sampleRate()) / static_cast<double>(outputRate);
}
}  // namespace

AudioChannel::AudioChannel(AudioMixer& mixer) : mixer_(&mixer) { mixer_->Attach(*this); }

AudioChannel::AudioChannel(const AudioChannel& other)
    : mixer_(other.mixer_), clip_(other.clip_), group_(other.group_), volume_(other.volume_), loop_(other.loop_) {
  // The mixer keeps plain pointers to channels, so the copy has to register under its own address.
  if (mixer_ != nullptr) mixer_->Attach(*this);
}

AudioChannel::~AudioChannel() {
  // Null when the mixer was destroyed first: it detaches its channels on the way out.
  if (mixer_ != nullptr) mixer_->Detach(*this);
}

void AudioChannel::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioChannel::FadeOut(Voice voice, bool loop) {
  // A paused, silent or not yet mixed voice is not heard, so dropping it makes no click.
  if (paused_ || snapGain_ || heardGain_ <= 0.0f || voice.scale <= 0.0f) return;
  // The tail starts from the gain last heard, not the target, so a cut in the middle of a glide
  // makes no jump.
  fading_.push_back(Fading{std::move(voice), loop, heardGain_, kGainGlideFrames});
}

void AudioChannel::Play() {
  if (mainActive_) FadeOut(main_, loop_);
  // Must come before mainActive_ changes: hasSound() still answers for the moment before this
  // call, so the gain snaps only if nothing was sounding.
  if (!hasSound()) snapGain_ = true;
  paused_ = false;
  // A null or empty clip never becomes active, so MixVoice can count on at least one frame.
  mainActive_ = clip_ != nullptr && clip_->frames() > 0;
  main_ = Voice{clip_, 0.0, 1.0f};
}

void AudioChannel::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (clip == nullptr || clip->frames() == 0) return;
  if (!hasSound()) snapGain_ = true;
  oneShots_.push_back(Voice{std::move(clip), 0.0, std::max(0.0f, volumeScale)});
}

void AudioChannel::Stop() {
  if (mainActive_) FadeOut(main_, loop_);
  for (Voice& voice : oneShots_) FadeOut(std::move(voice), false);
  mainActive_ = false;
  // Cleared only after the FadeOut calls, which read it: a paused channel is already silent and
  // must not sound a tail when stopped.
  paused_ = false;
  main_.position = 0.0;
  oneShots_.clear();
}

// Pausing fades a copy of what sounds out and holds the voices where they are; going on again rises from
// silence over the same few milliseconds. Either way the waveform never jumps.
void AudioChannel::Pause() {
  if (!hasSound() || paused_) return;
  if (mainActive_) FadeOut(main_, loop_);
  for (const Voice& voice : oneShots_) FadeOut(voice, false);
  paused_ = true;
}

void AudioChannel::UnPause() {
  if (paused_ && hasSound()) {
    heardGain_ = 0.0f;
    // With the snap off, the next MixInto glides up from the zero set above instead of jumping to
    // the target.
    snapGain_ = false;
  }
  paused_ = false;
}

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
  // With no buffer the voice only moves on, exactly as if mixed, and its samples need not exist.
  const AudioClip::Data data = stereo != nullptr ? clip.data() : AudioClip::Data{};
  const bool mixing = data.floats != nullptr || data.pcm != nullptr;
  const int clipFrames = clip.frames();
  const int channels = clip.channels();
  // Interpolation may ask for one frame past the end: a loop wraps to its first frame, any other
  // voice meets silence. The position stays below clipFrames, so one subtraction is enough.
  const auto at = [&](int frame, int channel) -> float {
    if (frame >= clipFrames) {
      if (!loop) return 0.0f;
      frame -= clipFrames;
    }
    const std::size_t i = static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel);
    return data.floats != nullptr ? data.floats[i] : static_cast<float>(data.pcm[i]) * AudioClip::kPcmStep;
  };
  float gain = gainFrom;
  // The ramp lasts at most kGainGlideFrames and then holds, so in a 1024-frame buffer the last 768
  // frames play at the target gain.
  int glideLeft = kGainGlideFrames;
  for (int i = 0; i < frames; ++i) {
    const int index = static_cast<int>(voice.position);
    const float frac = static_cast<float>(voice.position - index);
    const float g = gain * voice.scale;
    for (int c = 0; c < 2 && mixing; ++c) {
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
      // Keeps the overshoot so the loop stays in time: position 1000.5 in a 1000-frame clip goes
      // on at 0.5. The remainder also covers a step longer than the clip.
      voice.position = std::fmod(voice.position, static_cast<double>(clipFrames));
    }
  }
  return true;
}

void AudioChannel::MixFading(float* stereo, int frames, int outputRate) {
  std::erase_if(fading_, [&](Fading& f) {
    const int n = std::min(frames, f.framesLeft);
    // Picks the line up where the last buffer left it: with 156 of 256 frames to go, the fade
    // resumes at 156/256 of its first gain.
    const float from = f.gain * static_cast<float>(f.framesLeft) / static_cast<float>(kGainGlideFrames);
    const float step = -f.gain / static_cast<float>(kGainGlideFrames);
    const bool sounding = MixVoice(f.voice, f.loop, stereo, n, Step(*f.voice.clip, outputRate), from, step);
    f.framesLeft -= n;
    return !sounding || f.framesLeft <= 0;
  });
}

void AudioChannel::MixInto(float* stereo, int frames, int outputRate) {
  if (frames <= 0) return;
  // Runs before the pause check, since pausing puts its tails in this list.
  if (!fading_.empty()) MixFading(stereo, frames, outputRate);
  if (paused_ || !hasSound()) return;
  const float target = volume_ * (group_ != nullptr ? group_->gain() : 1.0f);
  if (snapGain_) {
    heardGain_ = target;
    snapGain_ = false;
  }
  const float from = heardGain_;
  const float step = (target - from) / static_cast<float>(kGainGlideFrames);
  const int glided = std::min(frames, kGainGlideFrames);
  // A short buffer covers part of the way and the next call aims afresh from there: going from 0
  // to 1 in 64-frame buffers gives 0.25, then 0.4375. A full glide stores the target itself,
  // leaving no rounding error.
  heardGain_ = glided == kGainGlideFrames ? target : from + step * static_cast<float>(glided);

  if (mainActive_ && !MixVoice(main_, loop_, stereo, frames, Step(*main_.clip, outputRate), from, step)) mainActive_ = false;
  std::erase_if(oneShots_, [&](Voice& v) { return !MixVoice(v, false, stereo, frames, Step(*v.clip, outputRate), from, step); });
  if (!hasSound()) snapGain_ = true;
}

}  // namespace platform
