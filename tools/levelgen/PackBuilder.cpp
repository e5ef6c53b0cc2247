/*
 * Fills a pool of distinct generated levels batch by batch, sorts it by difficulty and picks the
 * pack from it. MakeBatch spreads candidate numbers over threads but puts the results in number
 * order, and Build goes through them on one thread, so neither timing nor batch size reaches the
 * pack. Text turns a built pack into its file contents.
 */
#include "tools/levelgen/PackBuilder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/Symmetry.h"

namespace tonepath::levelgen {
namespace {

std::vector<std::optional<GeneratedLevel>> MakeBatch(const PackProfile& profile, std::uint64_t seed, std::uint64_t first,
                                                     std::size_t count, int threads) {
  std::vector<std::optional<GeneratedLevel>> batch(count);
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // The shared counter hands out each index once, and a worker writes only the slot of its
    // index, so the vector needs no lock.
    for (std::size_t i = next++; i < count; i = next++) {
      batch[i] = Generator::Make(profile, Rng::Mix(seed, static_cast<std::uint64_t>(profile.pack), first + i));
    }
  };
  std::vector<std::jthread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  return batch;
}

}  // namespace

BuiltPack PackBuilder::Build(const PackProfile& profile, std::uint64_t seed, int threads) {
  const auto started = std::chrono::steady_clock::now();
  BuiltPack pack;
  pack.profile = profile;
  const std::size_t poolSize = static_cast<std::size_t>(profile.levels) * kPoolFactor;
  const std::size_t batchSize = static_cast<std::size_t>(std::max(1, threads)) * 32;
  std::vector<GeneratedLevel> pool;
  std::set<std::vector<int>> seen;
  while (pool.size() < poolSize) {
    for (auto& candidate : MakeBatch(profile, seed, pack.candidates, batchSize, std::max(1, threads))) {
      // The rest of the batch is dropped uncounted once the pool is full, so a larger batch
      // changes neither the pack nor the counts.
      if (pool.size() == poolSize) break;
      ++pack.candidates;
      if (!candidate) {
        ++pack.rejected;
      } else if (!seen.insert(Symmetry::CanonicalKey(PuzzleOf(candidate->solution))).second) {
        ++pack.repeats;
      } else {
        pool.push_back(std::move(*candidate));
      }
    }
  }
  // Ties keep the order they were made in, so the sort gives the same pack on every standard library.
  std::stable_sort(pool.begin(), pool.end(),
                   [](const GeneratedLevel& a, const GeneratedLevel& b) { return a.difficulty < b.difficulty; });
  const std::size_t levels = static_cast<std::size_t>(profile.levels);
  for (std::size_t i = 0; i < levels; ++i) {
    // Integer steps that reach both ends of the pool: 60 levels from 240 give indices 0, 4, 8 and
    // at last 239. A single level takes the easiest and avoids dividing by zero.
    const std::size_t at = levels == 1 ? 0 : i * (pool.size() - 1) / (levels - 1);
    pack.levels.push_back(pool[at]);
  }
  pack.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return pack;
}

std::string PackBuilder::Text(const BuiltPack& pack) {
  std::string text;
  for (const GeneratedLevel& level : pack.levels) text += LevelCodec::Write(level.solution) + "\n";
  return text;
}

}  // namespace tonepath::levelgen
