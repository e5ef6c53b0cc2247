/*
 * Checks the shared sound bank by measuring its samples, with no audio device involved. Clips are
 * fetched by name for level, edge and length checks, while instrument notes are fetched by colour
 * number and checked for rising pitch, scale and tuning. Two helpers do the measuring, one for the
 * loudest sample and one for the strength of a single frequency. The tests read the same shared
 * bank and change nothing in it, so they can run in any order.
 */
#include "platform/audio/synth/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/NoteRenderer.h"

namespace platform::synth {
namespace {

// Takes the absolute value, so a negative swing counts as much as a positive one. A clip with no
// samples gives 0 and so fails the lower bounds in the tests.
float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (std::size_t i = 0; i < clip.sampleCount(); ++i) peak = std::max(peak, std::abs(clip.sample(i)));
  return peak;
}

// Energy of one frequency over the first `frames` samples (Goertzel).
double EnergyAt(const AudioClip& clip, double hz, int frames) {
  const double w = 2.0 * std::numbers::pi * hz / clip.sampleRate();
  // The filter needs just this one cosine per frequency, which is why it is worked out before the
  // loop.
  const double coefficient = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  // A clip shorter than the window is measured over the frames it has instead of being read past
  // its end.
  for (int i = 0; i < std::min(frames, clip.frames()); ++i) {
    const double s0 = static_cast<double>(clip.sample(static_cast<std::size_t>(i))) + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // This is a squared magnitude and does not depend on the wave's phase. It grows with the window,
  // so compare values taken over equal windows.
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

const char* const kClipNames[] = {
    "UIClick", "UISliderClick", "UIError", "UIUsedHelp", "starsShot", "starsRain", "gameStarted", "gameFinished1",
    "gameFinished2", "winner1Star", "winner2Star", "winner3Star", "inGameDraw", "inGameConnectedDots",
    "inGameUsedHelp", "UILightSwitchOn", "UILightSwitchOff", "UISoundMuteOn", "UISoundMuteOff", "UIGridClean",
    "UIGridCleanConfirm", "UIGridChange", "UIGridChangeConfirm", "UIDifficultyChange", "UISaveLoad", "UITestLevel",
    "UIEditLevel", "UIResetLevelsConfirm", "UIExitGame1", "UIExitGame2", "MenuSong", "CreditsSong"};

TEST(SoundBankTest, EveryClipIsAudibleUnclippedAndStartsAndEndsQuietly) {
  const SoundBank& bank = SoundBank::Shared();
  for (const char* name : kClipNames) {
    SCOPED_TRACE(name);
    const AudioClipPtr clip = bank.clip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.04f);
    EXPECT_GT(Peak(*clip), 0.2f);
    EXPECT_LE(Peak(*clip), 0.5f + 1e-6f);
    const float first = clip->sample(0);
    const float last = clip->sample(clip->sampleCount() - 1);
    EXPECT_LT(std::abs(first), 0.02f);
    // The name's ending decides which rule applies, so a looping clip called anything else would
    // be held to the fade-out rule.
    const bool loops = std::string_view(name).ends_with("Song");
    // A looping song must join its own start; an effect must have faded out.
    const float seam = loops ? last - first : last;
    EXPECT_LT(std::abs(seam), 0.02f);
  }
  EXPECT_EQ(bank.clip("NoSuchClip"), nullptr);
}

TEST(SoundBankTest, SongsLastWholeBarsAtTheirTempo) {
  const SoundBank& bank = SoundBank::Shared();
  // Eight bars of four beats at 84 beats a minute last 32 * 60 / 84, about 22.857 s; at 100 they
  // last 19.2 s.
  EXPECT_NEAR(bank.clip("MenuSong")->length(), 8 * 4 * 60.0f / 84.0f, 1e-3f);
  EXPECT_NEAR(bank.clip("CreditsSong")->length(), 8 * 4 * 60.0f / 100.0f, 1e-3f);
}

TEST(SoundBankTest, EachColourHasEightNotesRisingAlongTheScale) {
  const SoundBank& bank = SoundBank::Shared();
  constexpr int kPentatonicClasses[] = {0, 2, 4, 7, 9};
  for (int colour = 1; colour <= 16; ++colour) {
    SCOPED_TRACE(colour);
    const auto& notes = bank.instrumentNotes(colour);
    ASSERT_EQ(notes.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      const int pitch = SoundBank::NotePitch(colour, i);
      if (i > 0) {
        EXPECT_GT(pitch, SoundBank::NotePitch(colour, i - 1));
      }
      EXPECT_NE(std::find(std::begin(kPentatonicClasses), std::end(kPentatonicClasses), pitch % 12),
                std::end(kPentatonicClasses));
      const auto& clip = *notes[static_cast<std::size_t>(i)];
      EXPECT_GT(Peak(clip), 0.1f);
      EXPECT_LE(Peak(clip), 0.5f + 1e-6f);
      // The note sounds at its pitch: far more energy there than a semitone away on either side.
      const double hz = MidiToHz(static_cast<float>(pitch));
      // A fifth of a second separates frequencies about 5 Hz apart; a semitone at 220 Hz is about
      // 13 Hz.
      const int window = clip.sampleRate() / 5;
      const double at = EnergyAt(clip, hz, window);
      // 1.0595 is close to the twelfth root of two, one semitone.
      EXPECT_GT(at, 4.0 * EnergyAt(clip, hz * 1.0595, window));
      EXPECT_GT(at, 4.0 * EnergyAt(clip, hz / 1.0595, window));
    }
  }
  // Colours run from 1 to 16, and a number just outside gives an empty list rather than a failure.
  EXPECT_TRUE(bank.instrumentNotes(0).empty());
  EXPECT_TRUE(bank.instrumentNotes(17).empty());
}

}  // namespace
}  // namespace platform::synth
