/*
 * Holds a group's level between -80 and 20 dB and multiplies linear gains up the parent chain,
 * stopping early at silence.
 */
#include "platform/audio/AudioMixerGroup.h"

#include <algorithm>

#include "platform/audio/Decibel.h"

namespace platform {

void AudioMixerGroup::SetDecibels(float decibels) { decibels_ = std::clamp(decibels, kSilentDecibels, 20.0f); }

float AudioMixerGroup::gain() const {
  float g = DecibelsToGain(decibels_);
  for (const AudioMixerGroup* p = parent_; p != nullptr && g > 0.0f; p = p->parent_) g *= DecibelsToGain(p->decibels_);
  return g;
}

}  // namespace platform
