// How long the solver takes to prove a level unique, per board size, single thread: the median and the
// worst level of each shipped pack (goal on 10 x 10: median at most 0.5 ms, worst at most 5 ms), and of
// generated 12 x 12 levels (goal: every one within 20 ms). Then the time to regenerate all six packs on
// 8 threads (goal: within 60 s). Run the release build: build/release/bench/levelgen/solver_bench.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/PackBuilder.h"
#include "tools/levelgen/Solver.h"
#include "tools/levelgen/TextFile.h"

namespace {

using namespace tonepath::levelgen;

std::vector<Puzzle> ShippedPack(int pack) {
  const auto file = std::filesystem::path(TONEPATH_SOURCE_DIR) / "data" / "levels" / std::to_string(pack);
  std::vector<Puzzle> puzzles;
  if (const std::optional<std::string> text = ReadTextFile(file)) {
    for (const std::string& row : tonepath::LevelText::SplitRows(*text)) {
      if (const std::optional<LevelData> level = LevelCodec::Read(row)) puzzles.push_back(PuzzleOf(level->solution));
    }
  }
  return puzzles;
}

std::vector<Puzzle> Generated12x12() {
  constexpr PackProfile kLarge{6, 12, 40, 12, 16};
  std::vector<Puzzle> puzzles;
  for (std::uint64_t seed = 0; puzzles.size() < static_cast<std::size_t>(kLarge.levels); ++seed) {
    if (const std::optional<GeneratedLevel> level = Generator::Make(kLarge, Rng::Mix(1, 6, seed))) {
      puzzles.push_back(PuzzleOf(level->solution));
    }
  }
  return puzzles;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Proves every level once per iteration; a level's time is its median over the iterations, and the
// counters give the median and the worst of those.
void ProveEach(benchmark::State& state, const std::vector<Puzzle>& puzzles) {
  std::vector<std::vector<double>> times(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const auto started = std::chrono::steady_clock::now();
      const SolveResult result = Solver::Count(puzzles[i], 2);
      benchmark::DoNotOptimize(result.count);
      times[i].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      if (result.count != 1) state.SkipWithError("a level is not unique");
    }
  }
  std::vector<double> perLevel;
  for (const auto& level : times) perLevel.push_back(Median(level));
  state.counters["levels"] = static_cast<double>(puzzles.size());
  state.counters["median_ms"] = Median(perLevel);
  state.counters["worst_ms"] = perLevel.empty() ? 0.0 : *std::max_element(perLevel.begin(), perLevel.end());
}

void BM_ProveShippedPack(benchmark::State& state) {
  const int pack = static_cast<int>(state.range(0));
  const std::vector<Puzzle> puzzles = ShippedPack(pack);
  state.SetLabel(std::to_string(pack + 5) + " x " + std::to_string(pack + 5));
  ProveEach(state, puzzles);
}
BENCHMARK(BM_ProveShippedPack)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_ProveGenerated12x12(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = Generated12x12();
  state.SetLabel("12 x 12");
  ProveEach(state, puzzles);
}
BENCHMARK(BM_ProveGenerated12x12)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_RegenerateAllPacks(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const PackProfile& profile : kPackProfiles) {
      benchmark::DoNotOptimize(PackBuilder::Build(profile, 20261230, threads).levels.size());
    }
  }
}
BENCHMARK(BM_RegenerateAllPacks)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
