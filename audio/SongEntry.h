#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace tonepath {

// One entry of the music's song list: which clip, how many of its lengths it lasts, its wait and fades.
struct SongEntry {
  float startDelay = 0.0f;
  float fadeInTime = 0.0f;
  float fadeOutTime = 0.0f;
  std::int32_t repeatCount = 1;
  platform::AudioClipPtr clip;

  void Reset() { *this = SongEntry{}; }
};

}  // namespace tonepath
