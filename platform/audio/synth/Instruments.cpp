/*
 * Describes each instrument as data for RenderNote: a list of partials, each a frequency ratio, an
 * amplitude and a decay in seconds, plus optional noise, modulation, tremolo, vibrato and detune
 * set after Make. Each public function builds its timbres in a function-local static on first call
 * and returns a reference that stays valid afterwards.
 */
#include "platform/audio/synth/Instruments.h"

#include <array>

namespace platform::synth {
namespace {

Timbre Make(std::vector<Partial> partials, float gain, float attack, float release) {
  Timbre t;
  t.partials = std::move(partials);
  t.gain = gain;
  t.attack = attack;
  t.release = release;
  return t;
}

std::array<Timbre, kColourCount> BuildColourTimbres() {
  // Indexed by colour minus one, so the numbers in the comments below are one above the index.
  std::array<Timbre, kColourCount> t{};
  // 1 marimba
  t[0] = Make({{1, 1, 0.45f}, {3.9f, 0.25f, 0.06f}, {9.2f, 0.06f, 0.02f}}, 1.0f, 0.002f, 0.08f);
  // Noise that dies away in about 5 ms colours only the strike, not the ringing tone.
  t[0].noise = 0.05f, t[0].noiseDecay = 0.005f, t[0].noiseTone = 0.3f;
  // 2 bell
  t[1] = Make({{1, 1, 1.2f}, {2, 0.2f, 0.5f}}, 0.8f, 0.002f, 0.15f);
  // A modulator at 3.5 times the pitch puts sidebands between the harmonics, which gives the
  // metallic edge; it fades faster than the main partial, so the tone mellows as it rings.
  t[1].fmRatio = 3.5f, t[1].fmIndex = 1.8f, t[1].fmDecay = 0.35f;
  // 3 harp
  t[2] = Make({{1, 1, 0.7f}, {2, 0.5f, 0.4f}, {3, 0.3f, 0.25f}, {4, 0.15f, 0.15f}, {5, 0.08f, 0.1f}}, 0.9f, 0.003f, 0.1f);
  // 4 electric piano
  t[3] = Make({{1, 1, 1.0f}, {2, 0.25f, 0.5f}}, 0.75f, 0.004f, 0.15f);
  // A ratio of 1 keeps the sidebands on the harmonics. The tremolo moves the level between 0.85
  // and 1.
  t[3].fmRatio = 1.0f, t[3].fmIndex = 1.2f, t[3].fmDecay = 0.25f, t[3].tremoloHz = 4.0f, t[3].tremoloDepth = 0.15f;
  // 5 glockenspiel
  t[4] = Make({{1, 1, 0.8f}, {2.76f, 0.35f, 0.3f}, {5.4f, 0.15f, 0.12f}, {8.93f, 0.06f, 0.06f}}, 0.7f, 0.001f, 0.12f);
  // 6 flute
  t[5] = Make({{1, 1, 0}, {2, 0.18f, 0}, {3, 0.06f, 0}}, 0.6f, 0.05f, 0.15f);
  // A partial decay of 0 means no fade of its own, so bodyDecay is what lowers the whole sustained
  // note evenly.
  t[5].bodyDecay = 1.2f, t[5].vibratoHz = 5.0f, t[5].vibratoSemitones = 0.12f;
  t[5].noise = 0.05f, t[5].noiseTone = 0.08f;
  // 7 organ
  t[6] = Make({{1, 1, 0}, {2, 0.5f, 0}, {3, 0.3f, 0}, {4, 0.2f, 0}, {6, 0.1f, 0}, {8, 0.08f, 0}}, 0.45f, 0.01f, 0.15f);
  t[6].bodyDecay = 1.5f;
  // 8 kalimba
  t[7] = Make({{1, 1, 0.5f}, {5.4f, 0.2f, 0.04f}, {2, 0.1f, 0.2f}}, 1.0f, 0.002f, 0.1f);
  t[7].noise = 0.03f, t[7].noiseDecay = 0.003f, t[7].noiseTone = 0.4f;
  // 9 vibraphone
  t[8] = Make({{1, 1, 1.2f}, {4, 0.22f, 0.3f}, {10, 0.05f, 0.05f}}, 0.85f, 0.002f, 0.15f);
  t[8].tremoloHz = 5.5f, t[8].tremoloDepth = 0.35f;
  // 10 music box
  t[9] = Make({{1, 1, 0.6f}, {3, 0.25f, 0.2f}, {6.1f, 0.08f, 0.06f}}, 0.8f, 0.001f, 0.1f);
  // 11 steel drum
  t[10] = Make({{1, 1, 0.6f}, {2, 0.5f, 0.4f}, {3.01f, 0.35f, 0.3f}, {4.2f, 0.12f, 0.12f}}, 0.7f, 0.003f, 0.1f);
  t[10].fmRatio = 1.5f, t[10].fmIndex = 0.4f, t[10].fmDecay = 0.1f;
  // 12 soft square lead, its upper partials fading first
  t[11] = Make({{1, 1, 0}, {3, 0.33f, 0.4f}, {5, 0.2f, 0.25f}, {7, 0.14f, 0.15f}, {9, 0.11f, 0.1f}}, 0.5f, 0.02f, 0.12f);
  // The odd partials have amplitudes near 1/n, the recipe of a square wave.
  t[11].bodyDecay = 0.7f, t[11].vibratoHz = 5.0f, t[11].vibratoSemitones = 0.08f;
  // 13 strings
  t[12] = Make({{1, 1, 0}, {2, 0.5f, 0}, {3, 0.33f, 0}, {4, 0.25f, 0}, {5, 0.2f, 0}}, 0.5f, 0.08f, 0.2f);
  // Detune is the full width: 8 cents puts the side voices 4 cents below and above the centre.
  t[12].detuneCents = 8.0f, t[12].bodyDecay = 2.0f, t[12].vibratoHz = 5.5f, t[12].vibratoSemitones = 0.06f;
  // 14 xylophone
  t[13] = Make({{1, 1, 0.25f}, {3, 0.4f, 0.08f}, {6, 0.12f, 0.03f}}, 1.0f, 0.001f, 0.06f);
  t[13].noise = 0.08f, t[13].noiseDecay = 0.004f, t[13].noiseTone = 0.5f;
  // 15 choir
  t[14] = Make({{1, 1, 0}, {2, 0.45f, 0}, {3, 0.15f, 0}, {4, 0.06f, 0}}, 0.55f, 0.1f, 0.2f);
  t[14].detuneCents = 10.0f, t[14].bodyDecay = 1.5f, t[14].vibratoHz = 5.0f, t[14].vibratoSemitones = 0.1f;
  // 16 clarinet
  t[15] = Make({{1, 1, 0}, {3, 0.45f, 0}, {5, 0.25f, 0}, {7, 0.12f, 0}}, 0.55f, 0.03f, 0.12f);
  t[15].bodyDecay = 1.2f, t[15].vibratoHz = 4.5f, t[15].vibratoSemitones = 0.05f;
  return t;
}

}  // namespace

const Timbre& ColourTimbre(int colour) {
  static const std::array<Timbre, kColourCount> timbres = BuildColourTimbres();
  // Maps 1..16 to 0..15; 0, 17 or a negative colour lands on the first entry.
  const int index = colour >= 1 && colour <= kColourCount ? colour - 1 : 0;
  return timbres[static_cast<std::size_t>(index)];
}

const Timbre& TickTimbre() {
  static const Timbre t = [] {
    // Both partials are nearly gone after a few hundredths of a second, so a longer note adds only
    // silence.
    Timbre tick = Make({{1, 1, 0.015f}, {2.4f, 0.4f, 0.008f}}, 1.0f, 0.0005f, 0.01f);
    // noiseTone is the weight of each new noise value in the renderer's smoothing: 0.6 stays
    // bright, where the sweep's 0.12 is dull.
    tick.noise = 0.3f, tick.noiseDecay = 0.002f, tick.noiseTone = 0.6f;
    return tick;
  }();
  return t;
}

const Timbre& NoiseSweep() {
  static const Timbre t = [] {
    // With no partials only the noise sounds, and the note's pitch merely changes its seed.
    Timbre sweep = Make({}, 1.0f, 0.04f, 0.15f);
    sweep.noise = 1.0f, sweep.noiseDecay = 0.15f, sweep.noiseTone = 0.12f;
    return sweep;
  }();
  return t;
}

const Timbre& BassTimbre() {
  // The upper partials decay in 0.4 and 0.2 s against 1.0 s for the fundamental, so the note
  // starts bright and turns round.
  static const Timbre t = Make({{1, 1, 1.0f}, {2, 0.3f, 0.4f}, {3, 0.1f, 0.2f}}, 1.0f, 0.01f, 0.15f);
  return t;
}

const Timbre& PadTimbre() {
  static const Timbre t = [] {
    // The renderer caps a release at half the note, so a 1 s note rises for 0.35 s and falls for
    // 0.5 s, not 0.6 s.
    Timbre pad = Make({{1, 1, 0}, {2, 0.35f, 0}, {3, 0.15f, 0}, {4, 0.08f, 0}}, 0.5f, 0.35f, 0.6f);
    pad.detuneCents = 7.0f;
    return pad;
  }();
  return t;
}

}  // namespace platform::synth
