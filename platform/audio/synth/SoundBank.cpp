#include "platform/audio/synth/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <malloc.h>
#include <mutex>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/synth/Instruments.h"
#include "platform/audio/synth/Score.h"

namespace platform::synth {
namespace {

constexpr float kEffectPeak = 0.5f;
constexpr float kSongPeak = 0.45f;
constexpr float kNoteSeconds = 0.8f;
constexpr float kNotePeak = 0.5f;
// The opening of a note that sounds before the next cell of a path fades it, and its loudness (RMS).
constexpr float kNoteHeardSeconds = 0.3f;
constexpr float kNoteLoudness = 0.16f;

// Where each colour starts on the pentatonic ladder (rung 5 is C4, rung 10 is C5).
constexpr std::array<int, kColourCount> kColourFirstRung = {7, 12, 5, 6, 15, 10, 3, 10, 8, 13, 7, 9, 4, 12, 5, 6};

std::size_t NoteFrames(int sampleRate) { return static_cast<std::size_t>(kNoteSeconds * static_cast<float>(sampleRate)); }

int LadderPitch(int rung) {
  static constexpr std::array<int, 5> kPentatonic = {0, 2, 4, 7, 9};
  return 48 + 12 * (rung / 5) + kPentatonic[static_cast<std::size_t>(rung % 5)];
}

const Timbre& Colour(int c) { return ColourTimbre(c); }
// The colours whose timbres the effects and songs borrow.
constexpr int kMarimba = 1, kBell = 2, kHarp = 3, kPiano = 4, kGlock = 5, kFlute = 6, kOrgan = 7, kKalimba = 8,
              kVibes = 9, kSquare = 12, kXylophone = 14;

// Notes one after another: each starts `gap` seconds after the one before and rings for `ring` seconds.
void Run(Score& s, const Timbre& timbre, std::initializer_list<float> pitches, float start, float gap, float ring,
         float velocity = 1.0f) {
  float t = start;
  for (float midi : pitches) {
    s.Add(timbre, Note{t, ring, midi, velocity, 0.0f});
    t += gap;
  }
}

void Chord(Score& s, const Timbre& timbre, std::initializer_list<float> pitches, float start, float ring, float velocity) {
  for (float midi : pitches) s.Add(timbre, Note{start, ring, midi, velocity, 0.0f});
}

// The eight notes of one colour, all scaled alike so they stay even with each other. Every colour is set
// to the same loudness over the part of a note heard while a path is drawn, within the peak limit, so a
// slow-rising choir is not buried under a struck bell.
std::vector<std::vector<float>> RenderColour(int colour, int sampleRate) {
  const Timbre& timbre = Colour(colour);
  const auto heard = static_cast<std::size_t>(kNoteHeardSeconds * static_cast<float>(sampleRate));
  std::vector<std::vector<float>> rendered;
  float loudest = 0.0f;
  double energy = 0.0;
  for (int i = 0; i < SoundBank::kNotesPerColour; ++i) {
    std::vector<float> samples(NoteFrames(sampleRate), 0.0f);
    RenderNote(timbre, Note{0.0f, kNoteSeconds, static_cast<float>(SoundBank::NotePitch(colour, i)), 1.0f, 0.0f}, samples,
               sampleRate);
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    for (std::size_t j = 0; j < heard; ++j) energy += static_cast<double>(samples[j]) * static_cast<double>(samples[j]);
    rendered.push_back(std::move(samples));
  }
  const auto rms = static_cast<float>(std::sqrt(energy / static_cast<double>(heard * rendered.size())));
  const float scale = loudest > 0.0f ? std::min(kNoteLoudness / rms, kNotePeak / loudest) : 0.0f;
  for (auto& samples : rendered)
    for (float& s : samples) s *= scale;
  return rendered;
}

// The colour's eight clips share one rendering (their scale depends on all eight): the first clip mixed
// renders them all, and each clip then takes its own samples.
std::vector<AudioClipPtr> ColourClips(int colour, int sampleRate) {
  struct Shared {
    std::once_flag once;
    std::vector<std::vector<float>> notes;
  };
  auto shared = std::make_shared<Shared>();
  std::vector<AudioClipPtr> clips;
  for (int i = 0; i < SoundBank::kNotesPerColour; ++i) {
    auto source = [shared, colour, sampleRate, i] {
      std::call_once(shared->once, [&] { shared->notes = RenderColour(colour, sampleRate); });
      return std::move(shared->notes[static_cast<std::size_t>(i)]);
    };
    clips.push_back(std::make_shared<const AudioClip>("Instrument" + std::to_string(colour) + "_" + std::to_string(i), sampleRate,
                                                      1, static_cast<int>(NoteFrames(sampleRate)),
                                                      AudioClip::SampleSource(std::move(source))));
  }
  return clips;
}

struct Bar {
  int root;                                  // bass note
  std::array<int, 4> chord;                  // pad voicing, low to high
  std::vector<std::array<float, 3>> melody;  // beat, length in beats, pitch
};

AudioClipPtr RenderSong(const std::string& name, float bpm, const std::vector<Bar>& bars, int arpTimbre, int leadTimbre,
                        int sampleRate) {
  Score s(bpm);
  // The arpeggio walks the chord up and back in eighths; the bass marks beats 1 and 3.
  static constexpr std::array<int, 8> kArp = {0, 1, 2, 3, 2, 1, 2, 3};
  const int barCount = static_cast<int>(bars.size());
  for (int bar = 0; bar < barCount; ++bar) {
    const Bar& b = bars[static_cast<std::size_t>(bar)];
    // Nothing rings over the loop point: the clip then starts from silence the first time it plays
    // and joins itself without a seam every time after.
    const float ring = bar + 1 == barCount ? 0.0f : 1.0f;
    for (int pitch : b.chord) s.AddBeat(PadTimbre(), bar, 0.0f, 4.0f, static_cast<float>(pitch), 0.22f, 0.6f * ring);
    s.AddBeat(BassTimbre(), bar, 0.0f, 2.0f, static_cast<float>(b.root), 0.6f, 0.2f);
    s.AddBeat(BassTimbre(), bar, 2.0f, 2.0f, static_cast<float>(b.root + (bar % 2 == 0 ? 7 : 12)), 0.45f, 0.2f * ring);
    for (int i = 0; i < 8; ++i) {
      const int pitch = b.chord[static_cast<std::size_t>(kArp[static_cast<std::size_t>(i)])] + 12;
      const float tail = std::min(1.0f, 0.5f * static_cast<float>(7 - i) + ring);
      s.AddBeat(Colour(arpTimbre), bar, 0.5f * static_cast<float>(i), 0.5f, static_cast<float>(pitch), i % 2 == 0 ? 0.2f : 0.14f,
                tail);
    }
    for (const auto& [beat, beats, pitch] : b.melody) {
      const float tail = std::min(0.5f, 4.0f - beat - beats + ring);
      s.AddBeat(Colour(leadTimbre), bar, beat, beats, pitch, 0.5f, tail);
    }
  }
  return s.Render(name, sampleRate, kSongPeak, true, s.BarsToSeconds(barCount));
}

// C major, I vi IV V twice; calm enough to sit under the menus for a long time.
AudioClipPtr MenuSong(int sampleRate) {
  const std::vector<Bar> bars = {
      {36, {48, 55, 64, 71}, {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72}}},
      {45, {45, 52, 60, 67}, {{0, 1, 72}, {1, 1, 76}, {2, 2, 81}}},
      {41, {41, 53, 60, 64}, {{0, 1.5f, 79}, {1.5f, 0.5f, 77}, {2, 1, 76}, {3, 1, 72}}},
      {43, {43, 50, 59, 67}, {{0, 3, 74}, {3, 1, 71}}},
      {36, {48, 55, 64, 71}, {{0, 1, 76}, {1, 1, 79}, {2, 2, 84}}},
      {45, {45, 52, 60, 67}, {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 2, 76}}},
      {41, {41, 53, 60, 64}, {{0, 1, 77}, {1, 1, 76}, {2, 1, 74}, {3, 1, 72}}},
      {43, {43, 50, 59, 65}, {{0, 2, 74}, {2, 1, 71}, {3, 1, 67}}},
  };
  return RenderSong("MenuSong", 84.0f, bars, kVibes, kBell, sampleRate);
}

// F major, I vi IV V, a little brighter for the goodbye.
AudioClipPtr CreditsSong(int sampleRate) {
  const std::vector<Bar> bars = {
      {41, {53, 57, 60, 65}, {{0, 1, 72}, {1, 1, 77}, {2, 0.5f, 76}, {2.5f, 0.5f, 74}, {3, 1, 72}}},
      {38, {50, 57, 62, 65}, {{0, 1.5f, 69}, {1.5f, 0.5f, 72}, {2, 2, 74}}},
      {46, {46, 53, 58, 62}, {{0, 1, 74}, {1, 1, 77}, {2, 1, 74}, {3, 1, 70}}},
      {36, {48, 55, 60, 64}, {{0, 3, 72}, {3, 1, 67}}},
      {41, {53, 57, 60, 65}, {{0, 1, 69}, {1, 1, 72}, {2, 1.5f, 77}, {3.5f, 0.5f, 79}}},
      {38, {50, 57, 62, 65}, {{0, 1.5f, 81}, {1.5f, 0.5f, 79}, {2, 2, 77}}},
      {46, {46, 53, 58, 62}, {{0, 1, 74}, {1, 1, 77}, {2, 1, 79}, {3, 1, 76}}},
      {36, {48, 55, 58, 64}, {{0, 2, 76}, {2, 2, 72}}},
  };
  return RenderSong("CreditsSong", 100.0f, bars, kKalimba, kFlute, sampleRate);
}

}  // namespace

// Every clip renders when first mixed; Prepare renders them ahead, the menu's song first.
SoundBank::SoundBank(int sampleRate) {
  AddEffects(sampleRate);
  for (int colour = 1; colour <= kColourCount; ++colour) notes_.push_back(ColourClips(colour, sampleRate));
  clips_["MenuSong"] = MenuSong(sampleRate);
  clips_["CreditsSong"] = CreditsSong(sampleRate);
}

void SoundBank::Prepare(const std::stop_token& stop) const {
  std::vector<AudioClipPtr> order{clip("MenuSong")};
  for (const auto& [name, clip] : clips_) order.push_back(clip);
  for (const auto& notes : notes_) order.insert(order.end(), notes.begin(), notes.end());
  for (const AudioClipPtr& clip : order) {
    if (stop.stop_requested()) break;
    clip->data();
  }
  // The float buffers the clips were rendered in were freed into this thread's heap, which keeps them
  // otherwise.
  malloc_trim(0);
}

const SoundBank& SoundBank::Shared() {
  static const SoundBank bank(AudioMixer::kDefaultSampleRate);
  return bank;
}

AudioClipPtr SoundBank::clip(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

const std::vector<AudioClipPtr>& SoundBank::instrumentNotes(int colour) const {
  static const std::vector<AudioClipPtr> none;
  if (colour < 1 || colour > kColourCount) return none;
  return notes_[static_cast<std::size_t>(colour - 1)];
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> result;
  for (const auto& [name, clip] : clips_) result.push_back(name);
  return result;
}

int SoundBank::NotePitch(int colour, int index) {
  const int c = std::clamp(colour, 1, kColourCount);
  return LadderPitch(kColourFirstRung[static_cast<std::size_t>(c - 1)] + std::clamp(index, 0, kNotesPerColour - 1));
}

void SoundBank::AddEffects(int sampleRate) {
  const auto add = [&](const std::string& name, const Score& score, float peak = kEffectPeak) {
    clips_[name] = score.Render(name, sampleRate, peak);
  };
  {
    Score s;
    s.Add(TickTimbre(), Note{0.0f, 0.05f, 86.0f, 1.0f, 0.0f});
    s.Add(Colour(kMarimba), Note{0.0f, 0.12f, 84.0f, 0.5f, 0.0f});
    add("UIClick", s, 0.4f);
  }
  {
    Score s;
    s.Add(Colour(kXylophone), Note{0.0f, 0.06f, 96.0f, 1.0f, 0.0f});
    add("UISliderClick", s, 0.3f);
  }
  {
    Score s;  // a gentle falling minor third, twice: an error, not a siren
    Run(s, Colour(kSquare), {76, 73, 76, 73}, 0.0f, 0.13f, 0.16f);
    add("UIError", s, 0.4f);
  }
  {
    Score s;
    Run(s, Colour(kGlock), {84, 88, 91, 96, 100}, 0.0f, 0.06f, 0.5f, 0.7f);
    add("UIUsedHelp", s);
    add("inGameUsedHelp", s);
  }
  {
    Score on, off;
    Run(on, Colour(kKalimba), {79, 84}, 0.0f, 0.08f, 0.35f);
    Run(off, Colour(kKalimba), {84, 79}, 0.0f, 0.08f, 0.35f);
    add("UILightSwitchOn", on);
    add("UILightSwitchOff", off);
  }
  {
    Score muteOn, muteOff;
    Run(muteOn, Colour(kBell), {79, 72}, 0.0f, 0.1f, 0.45f, 0.8f);
    Run(muteOff, Colour(kBell), {72, 79}, 0.0f, 0.1f, 0.45f, 0.8f);
    add("UISoundMuteOn", muteOn);
    add("UISoundMuteOff", muteOff);
  }
  {
    Score change, confirm;
    Run(change, Colour(kMarimba), {72, 76}, 0.0f, 0.07f, 0.3f);
    Run(confirm, Colour(kMarimba), {72, 76, 79, 84}, 0.0f, 0.07f, 0.4f);
    add("UIGridChange", change);
    add("UIGridChangeConfirm", confirm);
  }
  {
    Score clean, confirm;
    clean.Add(NoiseSweep(), Note{0.0f, 0.35f, 60.0f, 0.6f, 0.0f});
    clean.Add(Colour(kHarp), Note{0.02f, 0.35f, 84.0f, 0.5f, -12.0f});
    confirm.Add(NoiseSweep(), Note{0.0f, 0.4f, 60.0f, 0.6f, 0.0f});
    Run(confirm, Colour(kHarp), {79, 76, 72, 67}, 0.05f, 0.05f, 0.4f, 0.7f);
    add("UIGridClean", clean);
    add("UIGridCleanConfirm", confirm);
  }
  {
    Score s;
    s.Add(Colour(kHarp), Note{0.0f, 0.3f, 67.0f, 1.0f, 5.0f});
    s.Add(Colour(kHarp), Note{0.08f, 0.35f, 72.0f, 0.8f, 0.0f});
    add("UIDifficultyChange", s);
  }
  {
    Score s;
    Run(s, Colour(kPiano), {72, 76, 79}, 0.0f, 0.05f, 0.5f, 0.8f);
    Chord(s, Colour(kPiano), {72, 76, 79}, 0.2f, 0.5f, 0.5f);
    add("UISaveLoad", s);
  }
  {
    Score test, edit;
    Run(test, Colour(kFlute), {72, 76, 79}, 0.0f, 0.09f, 0.25f);
    Run(edit, Colour(kFlute), {79, 76, 72}, 0.0f, 0.09f, 0.25f);
    add("UITestLevel", test);
    add("UIEditLevel", edit);
  }
  {
    Score s;
    Run(s, Colour(kOrgan), {69, 64, 60, 57}, 0.0f, 0.12f, 0.3f, 0.8f);
    add("UIResetLevelsConfirm", s);
  }
  {
    Score first, second;
    Run(first, Colour(kBell), {79, 76}, 0.0f, 0.18f, 0.8f, 0.8f);
    Run(second, Colour(kBell), {72, 67, 60}, 0.0f, 0.2f, 0.9f, 0.8f);
    add("UIExitGame1", first);
    add("UIExitGame2", second);
  }
  {
    Score s;
    Chord(s, Colour(kBell), {84, 91}, 0.0f, 0.7f, 0.8f);
    s.Add(Colour(kGlock), Note{0.03f, 0.6f, 96.0f, 0.4f, 0.0f});
    add("inGameConnectedDots", s);
  }
  {
    Score s;
    s.Add(Colour(kKalimba), Note{0.0f, 0.12f, 84.0f, 1.0f, 0.0f});
    add("inGameDraw", s, 0.35f);
  }
  {
    Score s;
    Run(s, Colour(kMarimba), {72, 76, 79, 84}, 0.0f, 0.09f, 0.45f);
    Chord(s, Colour(kVibes), {72, 76, 79, 84}, 0.36f, 0.9f, 0.5f);
    add("gameStarted", s);
  }
  {
    Score finished;
    Chord(finished, PadTimbre(), {60, 64, 67, 72}, 0.0f, 1.4f, 0.8f);
    Run(finished, Colour(kVibes), {72, 76, 79, 84}, 0.0f, 0.1f, 0.9f, 0.6f);
    add("gameFinished1", finished);
    add("gameFinished2", finished);
  }
  {
    Score rain, shot;
    // Drops falling down the scale at a slightly uneven pace, like rain rather than a metronome.
    const std::array<float, 12> drops = {100, 96, 98, 93, 96, 91, 93, 88, 91, 86, 88, 84};
    std::uint32_t seed = 12345;
    float t = 0.0f;
    for (float midi : drops) {
      rain.Add(Colour(kGlock), Note{t, 0.5f, midi, 0.5f + 0.05f * static_cast<float>(seed % 7), 0.0f});
      seed = seed * 1664525u + 1013904223u;
      t += 0.07f + 0.01f * static_cast<float>((seed >> 16) % 5);
    }
    shot.Add(NoiseSweep(), Note{0.0f, 0.25f, 60.0f, 0.5f, 0.0f});
    shot.Add(Colour(kGlock), Note{0.0f, 0.3f, 84.0f, 0.6f, 12.0f});
    add("starsRain", rain, 0.4f);
    add("starsShot", shot);
  }
  {
    Score one, two, three;
    Run(one, Colour(kMarimba), {72, 79}, 0.0f, 0.15f, 0.6f);
    Chord(one, PadTimbre(), {60, 67}, 0.15f, 0.8f, 0.5f);
    Run(two, Colour(kMarimba), {72, 76, 79, 84}, 0.0f, 0.12f, 0.6f);
    Chord(two, PadTimbre(), {60, 64, 67}, 0.36f, 1.0f, 0.5f);
    Run(three, Colour(kVibes), {72, 76, 79, 84, 88}, 0.0f, 0.11f, 0.8f);
    Chord(three, Colour(kBell), {84, 88, 91, 96}, 0.55f, 1.4f, 0.6f);
    Chord(three, PadTimbre(), {48, 60, 64, 67, 72}, 0.55f, 1.6f, 0.6f);
    add("winner1Star", one);
    add("winner2Star", two);
    add("winner3Star", three);
  }
}

}  // namespace platform::synth
