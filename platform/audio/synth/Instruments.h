#pragma once
// The game's instruments: one timbre per board colour (1 to 16) for the notes a drawn path plays, plus the
// few voices only the effects and songs use. All are built once and live for the process.

#include "platform/audio/synth/Timbre.h"

namespace platform::synth {

inline constexpr int kColourCount = 16;

// Colour 1 to 16; anything else answers colour 1's timbre.
const Timbre& ColourTimbre(int colour);

const Timbre& TickTimbre();     // a short wooden click
const Timbre& NoiseSweep();     // a soft brush of noise
const Timbre& BassTimbre();     // a round plucked bass
const Timbre& PadTimbre();      // slow warm strings for chords

}  // namespace platform::synth
