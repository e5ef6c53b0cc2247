#include "platform/audio/synth/NoteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::synth {
namespace {

constexpr int kRate = 44100;

std::vector<float> Render(const Timbre& timbre, float midi, float seconds = 0.3f) {
  std::vector<float> out(static_cast<std::size_t>(seconds * kRate), 0.0f);
  RenderNote(timbre, Note{0.0f, seconds, midi, 1.0f, 0.0f}, out, kRate);
  return out;
}

double EnergyAt(const std::vector<float>& x, double hz) {
  const double c = 2.0 * std::cos(2.0 * std::numbers::pi * hz / kRate);
  double s1 = 0.0, s2 = 0.0;
  for (float v : x) {
    const double s0 = static_cast<double>(v) + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

Timbre Partials(std::vector<Partial> partials) {
  Timbre t;
  t.partials = std::move(partials);
  return t;
}

TEST(NoteRendererTest, PartialsTooHighToHearCleanlyAreLeftOut) {
  // E7: the ninth partial would sit above half the sample rate and fold back as a stray whistle.
  const std::vector<float> withHigh = Render(Partials({{1, 1, 0}, {9, 0.5f, 0}}), 100.0f);
  const std::vector<float> plain = Render(Partials({{1, 1, 0}}), 100.0f);
  EXPECT_EQ(withHigh, plain);
  // Low enough, the same partial is kept.
  EXPECT_NE(Render(Partials({{1, 1, 0}, {9, 0.5f, 0}}), 60.0f), Render(Partials({{1, 1, 0}}), 60.0f));
}

TEST(NoteRendererTest, ModulationDepthIsHeldDownOnHighNotes) {
  Timbre bell = Partials({{1, 1, 0}});
  bell.fmRatio = 3.5f;
  bell.fmIndex = 1.8f;
  // Second upper sideband against the carrier: at full depth they are about as strong as each other.
  const auto sidebandShare = [&](float midi) {
    const double hz = 440.0 * std::pow(2.0, (static_cast<double>(midi) - 69.0) / 12.0);
    const std::vector<float> x = Render(bell, midi);
    return EnergyAt(x, hz * (1.0 + 2.0 * 3.5)) / EnergyAt(x, hz);
  };
  EXPECT_GT(sidebandShare(72.0f), 0.3);   // C5: sidebands well inside the band, full depth
  EXPECT_LT(sidebandShare(100.0f), 0.01); // E7: the sideband would be at 21 kHz
}

TEST(NoteRendererTest, DetunedVoicesKeepThePitchAndNeverCancel) {
  Timbre strings = Partials({{1, 1, 0}});
  strings.detuneCents = 10.0f;
  const std::vector<float> x = Render(strings, 57.0f, 1.0f);
  const double hz = 220.0;
  EXPECT_GT(EnergyAt(x, hz), 4.0 * EnergyAt(x, hz * std::pow(2.0, 10.0 / 1200.0)));
  // The level, in 20 ms windows after the attack, never falls far below the loudest window.
  std::vector<double> windows;
  for (std::size_t start = 2205; start + 882 <= x.size() - 4410; start += 882) {
    double e = 0.0;
    for (std::size_t i = start; i < start + 882; ++i) e += static_cast<double>(x[i]) * static_cast<double>(x[i]);
    windows.push_back(e);
  }
  const auto [quietest, loudest] = std::minmax_element(windows.begin(), windows.end());
  EXPECT_GT(*quietest, 0.1 * *loudest);
}

}  // namespace
}  // namespace platform::synth
