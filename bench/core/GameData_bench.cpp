/*
 * Times loading and validating a level text for a full 12 x 12 board. Both benchmarks build the
 * same text once, outside the timed loop, so only the work of GameData is measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameData.h"
#include "core/LevelColorRecord.h"
#include "core/LevelLineRecord.h"
#include "core/LevelPointRecord.h"
#include "core/LevelRecord.h"

namespace {

// A full 12 x 12 board: 12 pairs, each path one whole row (12 points).
std::string FullTwelveByTwelve() {
  tonepath::LevelRecord level;
  level.rowCount = 12;
  level.columnCount = 12;
  for (int y = 0; y < 12; ++y) {
    tonepath::LevelLineRecord line;
    for (int x = 0; x < 12; ++x) line.pointNodes.Add(tonepath::LevelPointRecord{x, y}.ToNode());
    level.pathNodes.Add(line.ToNode());
    // Added in the same pass as the path, so entry y of both lists belongs to row y; the colours
    // run from 1 to 12.
    level.colorNodes.Add(tonepath::LevelColorRecord{y + 1}.ToNode());
  }
  return level.ToNode().ToCompact();
}

void BM_LoadLevel12x12(benchmark::State& state) {
  const std::string text = FullTwelveByTwelve();
  tonepath::GameData model;
  for (auto _ : state) {
    const bool loaded = model.LoadLevel(true, text, 0);
    benchmark::DoNotOptimize(loaded);
    benchmark::DoNotOptimize(model.DotColorData.data());
  }
  // Text size times iterations lets the library report bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadLevel12x12);

void BM_IsValidLevel12x12(benchmark::State& state) {
  const std::string text = FullTwelveByTwelve();
  for (auto _ : state) benchmark::DoNotOptimize(tonepath::GameData::IsValidLevel(text));
}
BENCHMARK(BM_IsValidLevel12x12);

}  // namespace
