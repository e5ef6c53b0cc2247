#pragma once
// Every clip the game plays, synthesised once, when first mixed or ahead of it (Prepare): the effects by
// name, eight notes per board colour along a pentatonic scale, the simple-sounds draw blip, and the menu
// and credits songs. Names are the ones the audio manager's scene wiring asks for (see SoundBank.cpp for
// the list); an unknown name answers null.

#include <map>
#include <string>
#include <stop_token>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::synth {

class SoundBank {
 public:
  static constexpr int kNotesPerColour = 8;

  explicit SoundBank(int sampleRate);
  // The bank at the mixer's default rate, built on first use.
  static const SoundBank& Shared();

  AudioClipPtr clip(std::string_view name) const;
  // Renders every clip not rendered yet, the menu's song first, until asked to stop; meant for a worker
  // thread while the game starts, so no clip is rendered when it is first played.
  void Prepare(const std::stop_token& stop) const;
  // Colour 1 to 16: its notes from low to high; any other colour answers an empty list.
  const std::vector<AudioClipPtr>& instrumentNotes(int colour) const;
  std::vector<std::string> names() const;

  // The MIDI pitch of note `index` of a colour: every colour plays the same C major pentatonic scale,
  // each from its own starting point, so notes of different colours never clash.
  static int NotePitch(int colour, int index);

 private:
  void AddEffects(int sampleRate);

  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::vector<std::vector<AudioClipPtr>> notes_;
};

}  // namespace platform::synth
