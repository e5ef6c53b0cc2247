// Saving and loading a store of many keys: both grow linearly with the number of keys (a store of 10^6
// keys saves, flush to disk included, in well under a second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/store/PlayerPrefs.h"

namespace {

std::filesystem::path BenchFolder() {
  return std::filesystem::temp_directory_path() / ("tonepath_store_bench_" + std::to_string(::getpid()));
}

// Keys in the shape the game writes ("DataCL" + slot), values the length of an encrypted record's start.
void Fill(platform::PlayerPrefs& prefs, std::int64_t keys) {
  char key[32];
  for (std::int64_t i = 0; i < keys; ++i) {
    std::snprintf(key, sizeof key, "DataCL%lld", static_cast<long long>(i));
    prefs.SetString(key, "U2FsdGVkX19hYmNkZWZnaGlq" + std::to_string(i));
  }
}

void BM_SaveKeys(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  std::filesystem::remove_all(folder);
  {
    platform::PlayerPrefs prefs(folder / platform::PlayerPrefs::fileName);
    Fill(prefs, state.range(0));
    for (auto _ : state) {
      if (!prefs.Save()) state.SkipWithError("the store could not be saved");
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveKeys)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);

void BM_LoadKeys(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  const std::filesystem::path file = folder / platform::PlayerPrefs::fileName;
  std::filesystem::remove_all(folder);
  {
    platform::PlayerPrefs prefs(file);
    Fill(prefs, state.range(0));
    if (!prefs.Save()) state.SkipWithError("the store could not be saved");
  }
  for (auto _ : state) {
    platform::PlayerPrefs prefs(file);
    benchmark::DoNotOptimize(prefs.HasKey("DataCL0"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadKeys)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
