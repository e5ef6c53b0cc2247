/*
 * Adds one note to a mono buffer by summing decaying sine partials, optional phase modulation and
 * filtered noise under an attack and release envelope. RenderNote first fixes each partial's level
 * from the highest pitch the note can reach, then runs a sample loop that refreshes pitch, vibrato
 * and tremolo once per control block. Phases are 32-bit integers whose overflow is the wrap from
 * one cycle to the next. Output is added, not written, so notes can overlap in the same buffer.
 */
#include "platform/audio/synth/NoteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform::synth {
namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
// The top 12 bits of a phase choose the table entry and the low 20 place it between that entry and
// the next.
constexpr int kFracBits = 32 - kTableBits;
constexpr float kFracScale = 1.0f / static_cast<float>(1u << kFracBits);
constexpr double kPhaseUnit = 4294967296.0;  // one cycle of a 32-bit phase
// Pitch-dependent values are recomputed this often, not every sample.
constexpr int kControlInterval = 16;

// One entry more than a cycle needs, so that interpolating from the last index, 4095, can read its
// neighbour without wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

float Sine(std::uint32_t phase) {
  const auto& table = SineTable();
  const std::uint32_t index = phase >> kFracBits;
  const float frac = static_cast<float>(phase & ((1u << kFracBits) - 1)) * kFracScale;
  const float a = table[index];
  return a + (table[index + 1] - a) * frac;
}

// Factor per sample for an exponential fall to about 37% after the given seconds. Zero or less
// means no decay, not instant silence.
float DecayPerSample(float seconds, int rate) {
  return seconds > 0.0f ? std::exp(-1.0f / (seconds * static_cast<float>(rate))) : 1.0f;
}

// Partials above this only add hiss, and past half the sample rate they would fold back as out-of-tune
// whistles; they fade out over the last quarter below it.
float BrightnessCeiling(float rate) { return std::min(16000.0f, 0.45f * rate); }

// With a ceiling of 16000 Hz, partials up to 12000 Hz keep their full level, 14000 Hz gets half
// and 16000 Hz none.
float CeilingRollOff(float hz, float ceiling) { return std::clamp((ceiling - hz) / (0.25f * ceiling), 0.0f, 1.0f); }

float RaisedCosine(float x) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f)); }

// Built below by position as phase, ratio, level, decay, increment, so the field order matters.
// The increment stays 0 until the first control step sets it.
struct Oscillator {
  std::uint32_t phase = 0;
  float ratio = 1.0f;
  float level = 1.0f;
  float decay = 1.0f;
  std::uint32_t increment = 0;
};

}  // namespace

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

void RenderNote(const Timbre& timbre, const Note& note, std::span<float> out, int sampleRate) {
  const int first = static_cast<int>(std::lround(note.start * static_cast<float>(sampleRate)));
  const int count = static_cast<int>(note.length * static_cast<float>(sampleRate));
  // A note that starts before the buffer or past its end is skipped whole, not shifted.
  if (first < 0 || count <= 0 || first >= static_cast<int>(out.size())) return;
  // Only the loop is cut at the buffer's end; count keeps the full length, so glide and release
  // are not squeezed into what fits.
  const int last = std::min(static_cast<int>(out.size()), first + count);
  const float rate = static_cast<float>(sampleRate);

  const float baseHz = MidiToHz(note.midi);
  // The highest the note's pitch goes, with its glide and vibrato.
  const float topHz = baseHz * std::exp2((std::max(0.0f, note.glide) + std::abs(timbre.vibratoSemitones)) / 12.0f);
  const float ceiling = BrightnessCeiling(rate);

  std::vector<Oscillator> oscillators;
  // Half the detune as a ratio, since an octave is 1200 cents: 8 cents gives 4 each way, and 0
  // gives exactly 1.
  const float spread = std::pow(2.0f, timbre.detuneCents / 2400.0f);
  float highestHz = 0.0f;
  for (const Partial& p : timbre.partials) {
    // Judged at the top of the glide and vibrato, so a level chosen once holds for the whole note
    // and no partial climbs past the ceiling later.
    const float hz = topHz * p.ratio * spread;
    const float level = p.amplitude * CeilingRollOff(hz, ceiling);
    if (level <= 0.0f) continue;
    highestHz = std::max(highestHz, hz);
    const float decay = DecayPerSample(p.decaySeconds, sampleRate);
    if (timbre.detuneCents == 0.0f) {
      oscillators.push_back({0, p.ratio, level, decay, 0});
    } else {
      // A centre voice and two quieter ones half the detune either side, starting apart: their beating
      // widens the note without ever cancelling it, as two voices alone would once per beat.
      oscillators.push_back({0, p.ratio, 0.7f * level, decay, 0});
      // Starts a quarter cycle in, the other side voice at three quarters. The three levels add up
      // to the partial's own: 0.7 + 0.15 + 0.15.
      oscillators.push_back({1u << 30, p.ratio / spread, 0.15f * level, decay, 0});
      oscillators.push_back({3u << 30, p.ratio * spread, 0.15f * level, decay, 0});
    }
  }
  // Modulation spreads each partial into sidebands out to about (index + 1) modulator frequencies either
  // side; on high notes the depth is held down so they stay below the ceiling too.
  float fmIndex = timbre.fmIndex;
  if (timbre.fmRatio > 0.0f) {
    const float modulatorHz = topHz * timbre.fmRatio;
    // With a ceiling of 16000 Hz and both the highest partial and the modulator at 4000 Hz, the
    // depth may reach 12000 / 4000 - 1 = 2. It never exceeds the timbre's own index, and drops to
    // 0 when there is no room.
    fmIndex = std::clamp((ceiling - highestHz) / modulatorHz - 1.0f, 0.0f, timbre.fmIndex);
  }
  Oscillator modulator{0, timbre.fmRatio, fmIndex, DecayPerSample(timbre.fmDecay, sampleRate), 0};
  const float bodyDecay = DecayPerSample(timbre.bodyDecay, sampleRate);
  const float noiseDecay = DecayPerSample(timbre.noiseDecay, sampleRate);
  const float attackSamples = std::max(1.0f, timbre.attack * rate);
  // At most half the note, so a short note still has time to sound; at least one sample, because
  // the envelope divides by it.
  const float releaseSamples = std::max(1.0f, std::min(timbre.release * rate, static_cast<float>(count) * 0.5f));

  float body = 1.0f;
  float noiseLevel = timbre.noise;
  float noiseState = 0.0f;
  // Taken from pitch and start alone, so rendering the same note again gives the same noise.
  std::uint32_t seed = 0x9e3779b9u ^ static_cast<std::uint32_t>(note.midi * 1000.0f) ^ static_cast<std::uint32_t>(first);
  std::uint32_t vibratoPhase = 0;
  std::uint32_t tremoloPhase = 0;
  // Turns a frequency into a phase step per sample; 441 Hz at 44100 Hz is a hundredth of 2^32,
  // about 42.9 million. The clamp keeps a step under half a cycle.
  const auto cycles = [rate](float hz) { return static_cast<std::uint32_t>(static_cast<double>(std::clamp(hz / rate, 0.0f, 0.49f)) * kPhaseUnit); };
  // This phase moves once per control block rather than per sample, hence the factor.
  const std::uint32_t vibratoIncrement = cycles(timbre.vibratoHz) * kControlInterval;
  const std::uint32_t tremoloIncrement = cycles(timbre.tremoloHz) * kControlInterval;
  float tremolo = 1.0f;

  for (int i = first; i < last; ++i) {
    const int t = i - first;
    // True at t = 0 as well, which sets the increments before the first sample is taken.
    if (t % kControlInterval == 0) {
      float semitones = note.glide * static_cast<float>(t) / static_cast<float>(count);
      if (timbre.vibratoSemitones != 0.0f) {
        // Vibrato grows in over the first 0.2 s, as a player's would.
        const float depth = timbre.vibratoSemitones * std::min(1.0f, static_cast<float>(t) / (0.2f * rate));
        semitones += depth * Sine(vibratoPhase);
        vibratoPhase += vibratoIncrement;
      }
      const float hz = baseHz * std::exp2(semitones / 12.0f);
      for (Oscillator& o : oscillators) o.increment = cycles(hz * o.ratio);
      modulator.increment = cycles(hz * modulator.ratio);
      if (timbre.tremoloDepth != 0.0f) {
        // Swings between 1 - depth and 1, so tremolo only ever lowers the level.
        tremolo = 1.0f - timbre.tremoloDepth * (0.5f + 0.5f * Sine(tremoloPhase));
        tremoloPhase += tremoloIncrement;
      }
    }
    std::uint32_t fm = 0;
    if (timbre.fmRatio > 0.0f) {
      const float offset = modulator.level * Sine(modulator.phase) / (2.0f * std::numbers::pi_v<float>);
      // The depth is in radians, so the offset was divided into cycles. Going through a signed
      // 64-bit value lets a negative offset wrap: -0.25 of a cycle becomes 0.75.
      fm = static_cast<std::uint32_t>(static_cast<std::int64_t>(offset * static_cast<float>(kPhaseUnit)));
      modulator.phase += modulator.increment;
      modulator.level *= modulator.decay;
    }
    float sample = 0.0f;
    for (Oscillator& o : oscillators) {
      sample += o.level * Sine(o.phase + fm);
      o.phase += o.increment;
      o.level *= o.decay;
    }
    if (timbre.noise > 0.0f) {
      seed ^= seed << 13;
      seed ^= seed >> 17;
      seed ^= seed << 5;
      // Maps the 32-bit state to -1..1; the next line smooths it with a one-pole low-pass.
      const float white = static_cast<float>(seed) / 2147483648.0f - 1.0f;
      noiseState += timbre.noiseTone * (white - noiseState);
      sample += noiseLevel * noiseState;
      noiseLevel *= noiseDecay;
    }
    float envelope = body * tremolo * note.velocity * timbre.gain;
    if (static_cast<float>(t) < attackSamples) envelope *= RaisedCosine(static_cast<float>(t) / attackSamples);
    // Measured from the note's end, so the level reaches nearly zero at the last sample. On a
    // short note it can overlap the attack, and the two curves multiply.
    if (static_cast<float>(count - t) < releaseSamples) envelope *= RaisedCosine(static_cast<float>(count - t) / releaseSamples);
    out[static_cast<std::size_t>(i)] += sample * envelope;
    body *= bodyDecay;
  }
}

}  // namespace platform::synth
