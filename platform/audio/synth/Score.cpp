/*
 * Places notes on a timeline in seconds and turns them into one mono clip. Render only fixes the
 * clip's size and hands the clip a source; RenderSamples does the work when that source runs. It
 * mixes the notes, folds or cuts whatever passes the clip's end, then scales the result.
 */
#include "platform/audio/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace platform::synth {
namespace {
constexpr std::size_t kNotesPerThread = 40;
}  // namespace

// At 120 beats per minute and 4 beats a bar, bar 2 beat 1 starts at (8 + 1) * 0.5 = 4.5 seconds.
void Score::AddBeat(const Timbre& timbre, int bar, float beat, float beats, float midi, float velocity, float tailBeats) {
  const float start = (static_cast<float>(bar * beatsPerBar_) + beat) * secondsPerBeat_;
  Add(timbre, Note{start, (beats + tailBeats) * secondsPerBeat_, midi, velocity, 0.0f});
}

float Score::end() const {
  float last = 0.0f;
  for (const Placed& p : notes_) last = std::max(last, p.note.start + p.note.length);
  return last;
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no level to scale from; going on would divide by zero.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

std::vector<float> Score::RenderSamples(int sampleRate, float peak, bool loop, std::size_t frames) const {
  // The buffer covers the last note even past the clip's end, so the loop fold below has the tails
  // to work with.
  const auto rendered = std::max(frames, static_cast<std::size_t>(std::ceil(end() * static_cast<float>(sampleRate))));
  // A song's hundreds of notes are shared among a few threads, each into its own buffer, then summed in
  // a fixed order so the clip is the same on every run.
  const std::size_t parts = notes_.size() >= kNotesPerThread * 2 ? std::min<std::size_t>(4, notes_.size() / kNotesPerThread) : 1;
  // Parts take interleaved notes: with 4 parts, part 1 renders notes 1, 5, 9 and so on.
  const auto renderPart = [&](std::size_t part) {
    std::vector<float> buffer(rendered, 0.0f);
    for (std::size_t i = part; i < notes_.size(); i += parts) RenderNote(*notes_[i].timbre, notes_[i].note, buffer, sampleRate);
    return buffer;
  };
  std::vector<std::future<std::vector<float>>> others;
  for (std::size_t part = 1; part < parts; ++part) others.push_back(std::async(std::launch::async, renderPart, part));
  std::vector<float> samples = renderPart(0);
  for (auto& other : others) {
    const std::vector<float> buffer = other.get();
    for (std::size_t i = 0; i < rendered; ++i) samples[i] += buffer[i];
  }
  // The modulo lets a tail longer than the clip wrap repeatedly: with 100 frames, sample 250 lands
  // on 50. Zero frames must not reach it.
  if (loop && frames > 0) {
    for (std::size_t i = frames; i < rendered; ++i) samples[(i - frames) % frames] += samples[i];
  }
  samples.resize(frames);
  // Scaling comes last because folding can raise the peak and cutting can remove it.
  Normalise(samples, peak);
  return samples;
}

AudioClipPtr Score::Render(std::string name, int sampleRate, float peak, bool loop, float length) const {
  const float clipSeconds = length > 0.0f ? length : end();
  const auto frames = static_cast<std::size_t>(std::ceil(clipSeconds * static_cast<float>(sampleRate)));
  // The score is copied into the clip's source, so the clip outlives it; timbres are static tables.
  auto source = [score = *this, sampleRate, peak, loop, frames] { return score.RenderSamples(sampleRate, peak, loop, frames); };
  return std::make_shared<const AudioClip>(std::move(name), sampleRate, 1, static_cast<int>(frames),
                                           AudioClip::SampleSource(std::move(source)));
}

}  // namespace platform::synth
