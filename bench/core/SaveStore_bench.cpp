#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/SaveStore.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// One SaveProgress + LoadProgress cycle: serialise, encrypt (200 PBKDF2 rounds), store, then read,
// decrypt (another 200 rounds) and parse the 25-field progress record. The store is not flushed.
void BM_SaveLoadProgressCycle(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("tonepath_bench_" + std::to_string(::getpid()));
  platform::DataFolder::SetOverride(folder);
  platform::PlayerPrefs::ResetShared();
  tonepath::SaveStore::progressVersion = 1;
  for (std::size_t i = 0; i < tonepath::SaveStore::levelStatesMaster.size(); ++i) {
    tonepath::SaveStore::levelStatesMaster[i] = static_cast<std::int32_t>(i % 4);
    tonepath::SaveStore::levelScoresMaster[i] = static_cast<std::int32_t>(i * 7);
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(tonepath::SaveStore::SaveProgress(false));
    tonepath::SaveStore::LoadProgress();
  }
  platform::PlayerPrefs::ResetShared();
  platform::DataFolder::SetOverride({});
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveLoadProgressCycle);

}  // namespace
