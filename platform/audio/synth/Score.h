#pragma once
// A small sequencer: notes placed on a timeline, each with its own timbre, rendered into one clip. Songs
// place notes by bar and beat at a tempo; effects place them in seconds. A looping score folds the tails
// that ring past its end back onto its start, so the clip loops without a seam.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/NoteRenderer.h"
#include "platform/audio/synth/Timbre.h"

namespace platform::synth {

class Score {
 public:
  explicit Score(float beatsPerMinute = 120.0f, int beatsPerBar = 4)
      : secondsPerBeat_(60.0f / beatsPerMinute), beatsPerBar_(beatsPerBar) {}

  // In seconds.
  void Add(const Timbre& timbre, const Note& note) { notes_.push_back({&timbre, note}); }
  // In bars and beats (both from 0); the note lasts `beats` plus the timbre's ring `tailBeats`.
  void AddBeat(const Timbre& timbre, int bar, float beat, float beats, float midi, float velocity, float tailBeats = 0.0f);

  float BarsToSeconds(int bars) const { return secondsPerBeat_ * static_cast<float>(bars * beatsPerBar_); }
  // The end of the last note.
  float end() const;

  // A mono clip of `length` seconds (the score's end when 0) that renders the notes, scaled so its
  // loudest sample is `peak`, when it is first mixed (see AudioClip).
  AudioClipPtr Render(std::string name, int sampleRate, float peak, bool loop = false, float length = 0.0f) const;

 private:
  std::vector<float> RenderSamples(int sampleRate, float peak, bool loop, std::size_t frames) const;

  struct Placed {
    const Timbre* timbre;
    Note note;
  };
  float secondsPerBeat_;
  int beatsPerBar_;
  std::vector<Placed> notes_;
};

// Scales the samples so the loudest is `peak` (silence stays silence).
void Normalise(std::vector<float>& samples, float peak);

}  // namespace platform::synth
