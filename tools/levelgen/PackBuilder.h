// Builds one level pack from a seed, on any number of threads, with the same result on every run.
//
// Candidate n of pack p is made by `Generator::Make` from the seed mixed with p and n, so it does not
// depend on which thread made it. Candidates are made in batches across the threads and then taken in
// order of n, dropping repeats up to symmetry, until the pool holds `kPoolFactor` times the pack's level
// count. The pack is the pool sorted by difficulty and sampled at even steps from the easiest to the
// hardest, so it rises steadily through its whole range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Generator.h"
#include "tools/levelgen/PackProfile.h"

namespace tonepath::levelgen {

struct BuiltPack {
  PackProfile profile;
  std::vector<GeneratedLevel> levels;  // in pack order, easiest first
  std::uint64_t candidates = 0;        // candidates made until the pool was full
  std::uint64_t rejected = 0;          // candidates `Generator::Make` gave up on
  std::uint64_t repeats = 0;           // unique candidates dropped as a repeat up to symmetry
  double seconds = 0.0;
};

class PackBuilder {
 public:
  static constexpr int kPoolFactor = 4;
  // The seed the shipped packs were made from.
  static constexpr std::uint64_t kDefaultSeed = 20261230;

  static BuiltPack Build(const PackProfile& profile, std::uint64_t seed, int threads);

  // The pack file: one level text per row in the writer's compact form, each row ending in a newline.
  static std::string Text(const BuiltPack& pack);
};

}  // namespace tonepath::levelgen
