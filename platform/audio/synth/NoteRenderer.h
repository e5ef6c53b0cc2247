#pragma once

#include <span>

#include "platform/audio/synth/Timbre.h"

namespace platform::synth {

struct Note {
  float start = 0.0f;     // seconds from the start of the buffer
  float length = 0.5f;    // seconds, the closing ramp included
  float midi = 60.0f;     // pitch as a MIDI note number; fractions are allowed
  float velocity = 1.0f;
  float glide = 0.0f;     // semitones the pitch moves over the note's length
};

float MidiToHz(float midi);

// Adds the note into a mono buffer at the given rate; samples past the buffer's end are dropped.
void RenderNote(const Timbre& timbre, const Note& note, std::span<float> out, int sampleRate);

}  // namespace platform::synth
