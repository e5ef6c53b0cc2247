// How long the solver takes, single thread. The search's proof of each shipped pack's levels, which is
// what `check` runs and what grades them: the median and the worst level per pack (goal on 10 x 10:
// median at most 0.1 ms; the worst is the pack's hardest proof). How long `Solver::Decide` takes to
// answer generated 12 x 12 levels (goal: every one within 20 ms) and 12 x 12 puzzles made from random
// coverings, unique and not, and boards covered by 3 to 10 long winding paths (goal for both: median at
// most 1 ms, worst at most 20 ms), and the frontier counter alone on the former. Then the time to regenerate all six packs on 8 threads (goal: within 60 s). Run
// the release build: build/release/bench/levelgen/solver_bench.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "tools/levelgen/FrontierCounter.h"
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

// The dots of random coverings of 12 x 12 asked for 3 to 10 pairs. Paths that never touch themselves
// cannot fill so large a board in that few: the coverings keep 11 to 16 pairs (more are left out, as
// the solver takes at most 16), and about two in five have no other covering.
std::vector<Puzzle> RandomCoverings12x12() {
  Rng rng(77);
  std::vector<Puzzle> puzzles;
  while (puzzles.size() < 300) {
    const std::optional<Solution> cover = Generator::RandomCover(12, rng.Between(3, 10), rng);
    if (cover && cover->paths.size() <= static_cast<std::size_t>(Solver::kMaxPairs)) puzzles.push_back(PuzzleOf(*cover));
  }
  return puzzles;
}

// The dots of coverings of 12 x 12 by 3 to 10 long winding paths: one random path through every cell,
// cut in pieces. Most have a great many coverings, a few only one.
std::vector<Puzzle> WindingCoverings12x12() {
  Rng rng(78);
  std::vector<Puzzle> puzzles;
  while (puzzles.size() < 300) puzzles.push_back(PuzzleOf(Generator::RandomWindingCover(12, rng.Between(3, 10), 3000, rng)));
  return puzzles;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Answers every puzzle once per iteration; a puzzle's time is its median over the iterations, and the
// counters give the median and the worst of those.
template <class Answer>
void TimeEach(benchmark::State& state, const std::vector<Puzzle>& puzzles, Answer answer) {
  std::vector<std::vector<double>> times(puzzles.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
      const auto started = std::chrono::steady_clock::now();
      answer(puzzles[i]);
      times[i].push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    }
  }
  std::vector<double> perLevel;
  for (const auto& level : times) perLevel.push_back(Median(level));
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
  state.counters["median_ms"] = Median(perLevel);
  state.counters["worst_ms"] = perLevel.empty() ? 0.0 : *std::max_element(perLevel.begin(), perLevel.end());
}

void ProveEach(benchmark::State& state, const std::vector<Puzzle>& puzzles) {
  TimeEach(state, puzzles, [&](const Puzzle& puzzle) {
    if (Solver::Count(puzzle, 2).count != 1) state.SkipWithError("a level is not unique");
  });
}

void BM_ProveShippedPack(benchmark::State& state) {
  const int pack = static_cast<int>(state.range(0));
  const std::vector<Puzzle> puzzles = ShippedPack(pack);
  state.SetLabel(std::to_string(pack + 5) + " x " + std::to_string(pack + 5));
  ProveEach(state, puzzles);
}
BENCHMARK(BM_ProveShippedPack)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_DecideGenerated12x12(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = Generated12x12();
  state.SetLabel("12 x 12");
  TimeEach(state, puzzles, [&](const Puzzle& puzzle) {
    if (Solver::Decide(puzzle, 2).count != 1) state.SkipWithError("a level is not unique");
  });
}
BENCHMARK(BM_DecideGenerated12x12)->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_DecideRandomCoverings12x12(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = RandomCoverings12x12();
  state.SetLabel("12 x 12");
  TimeEach(state, puzzles, [&](const Puzzle& puzzle) {
    if (Solver::Decide(puzzle, 2).count == 0) state.SkipWithError("a covering was not found");
  });
}
BENCHMARK(BM_DecideRandomCoverings12x12)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecideWindingCoverings12x12(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = WindingCoverings12x12();
  state.SetLabel("12 x 12");
  TimeEach(state, puzzles, [&](const Puzzle& puzzle) {
    if (Solver::Decide(puzzle, 2).count == 0) state.SkipWithError("a covering was not found");
  });
}
BENCHMARK(BM_DecideWindingCoverings12x12)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrontierCountRandomCoverings12x12(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = RandomCoverings12x12();
  state.SetLabel("12 x 12");
  TimeEach(state, puzzles, [&](const Puzzle& puzzle) {
    if (FrontierCounter::Count(puzzle, 2).count == 0) state.SkipWithError("a covering was not found");
  });
}
BENCHMARK(BM_FrontierCountRandomCoverings12x12)->Unit(benchmark::kMillisecond)->Iterations(1);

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
