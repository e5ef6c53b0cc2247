// The mixer's cost and the start-up cost of synthesising the clips. The counter "perSecondOfSound" is the
// time one core spends mixing one second of output: 10 ms there means mixing takes 1 % of real time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/synth/SoundBank.h"

namespace {

using platform::AudioChannel;
using platform::AudioMixer;

void MixSixteenVoices(benchmark::State& state) {
  AudioMixer mixer;
  const auto& bank = platform::synth::SoundBank::Shared();
  std::vector<std::unique_ptr<AudioChannel>> channels;
  for (int colour = 1; colour <= 16; ++colour) {
    auto channel = std::make_unique<AudioChannel>(mixer);
    channel->SetClip(bank.instrumentNotes(colour)[3]);
    channel->SetLoop(true);
    channel->SetVolume(0.5f);
    channel->SetOutputGroup(mixer.FindGroup("SFX"));
    channel->Play();
    channels.push_back(std::move(channel));
  }
  // One 30 fps frame's worth of output per iteration.
  const int frames = mixer.sampleRate() / 30;
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  for (auto _ : state) {
    mixer.Render(out);
    benchmark::DoNotOptimize(out.data());
  }
  const double secondsOfSound = static_cast<double>(state.iterations()) * frames / mixer.sampleRate();
  state.counters["perSecondOfSound"] = benchmark::Counter(secondsOfSound, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MixSixteenVoices)->Unit(benchmark::kMicrosecond);

void SynthesiseEveryClip(benchmark::State& state) {
  for (auto _ : state) {
    platform::synth::SoundBank bank(AudioMixer::kDefaultSampleRate);
    benchmark::DoNotOptimize(&bank);
  }
}
BENCHMARK(SynthesiseEveryClip)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
