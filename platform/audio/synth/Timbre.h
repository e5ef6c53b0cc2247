#pragma once
// How one instrument sounds: a set of sine partials, each with its own decay, optionally frequency
// modulated, with breath or strike noise, vibrato, tremolo and detuned side voices for width. The note
// renderer turns a timbre plus a pitch and a length into samples. Amplitude envelopes are raised-cosine
// ramps at both ends, so no note starts or stops with a click.

#include <vector>

namespace platform::synth {

struct Partial {
  float ratio = 1.0f;         // multiple of the note's frequency
  float amplitude = 1.0f;
  float decaySeconds = 0.0f;  // exponential time constant; 0 keeps the level
};

struct Timbre {
  std::vector<Partial> partials;
  float gain = 1.0f;           // loudness trim against the other timbres
  float attack = 0.005f;       // seconds of the opening ramp
  float release = 0.06f;       // seconds of the closing ramp, inside the note's length
  float bodyDecay = 0.0f;      // time constant of the whole note; 0 = none
  float fmRatio = 0.0f;        // modulator frequency as a multiple of the note's; 0 = no modulation
  float fmIndex = 0.0f;
  float fmDecay = 0.0f;        // time constant of the modulation depth; 0 = constant
  float noise = 0.0f;          // level of the strike or breath noise
  float noiseDecay = 0.0f;     // its time constant; 0 = lasts the whole note
  float noiseTone = 0.5f;      // one-pole low-pass coefficient: small = dark, 1 = white
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
  float tremoloHz = 0.0f;
  float tremoloDepth = 0.0f;   // 0..1
  float detuneCents = 0.0f;    // cents between two detuned side copies of every partial; 0 = none
};

}  // namespace platform::synth
