// Makes candidate levels for a pack.
//
// `Generator::Make` draws a random covering of the board by paths (grown as random walks that never touch
// themselves, short leftovers joined onto neighbours, neighbouring paths joined until the pair count is
// reached), then asks the solver (`Solver::Decide`) whether the dots alone allow another covering. While they do, it cuts
// one of its paths in two where the other covering differs, which pins that place down; then it joins
// neighbouring paths again as long as the covering stays unique and more pairs are left than it drew, or
// dull paths (three cells, or straight) that a join can take up. The result is a level whose covering is
// unique, whose search proof (which grades it) fits the proof budget, with few dull paths and a
// difficulty above 0 (the obvious moves alone do not solve it), or nothing. Everything follows from the seed, so a candidate can be made
// again on any thread.
#pragma once

#include <cstdint>
#include <optional>

#include "tools/levelgen/PackProfile.h"
#include "tools/levelgen/Puzzle.h"
#include "tools/levelgen/Rng.h"

namespace tonepath::levelgen {

struct GeneratedLevel {
  Solution solution;
  std::uint64_t difficulty = 0;  // the solver's `Difficulty` of proving the covering unique
  std::uint64_t nodes = 0;       // the search positions of that proof
};

class Generator {
 public:
  // Proofs that need more nodes than this are given up: the level would be slow to check.
  static constexpr std::uint64_t kProofBudget = 100000;
  // How many joins of neighbouring paths are tried, each with a proof, before a level keeps its pairs.
  static constexpr int kJoinAttempts = 6;
  // A level may hold one dull path (three cells, or straight) per this many pairs: such a path is barely
  // a puzzle.
  static constexpr int kPairsPerDullPath = 5;

  static std::optional<GeneratedLevel> Make(const PackProfile& profile, std::uint64_t seed);

  // A covering of the board by paths of at least three cells that never touch themselves, with at most
  // `targetPairs` paths where neighbouring ends allow it; nothing when leftovers could not be placed.
  static std::optional<Solution> RandomCover(int size, int targetPairs, Rng& rng);

  // A covering by `pieces` long winding paths of at least three cells (fewer when the board is too small):
  // one path through every cell, shuffled by `moves` random backbites from a serpentine, cut in pieces.
  // Its paths may touch themselves, so it is a solver's test case rather than a level.
  static Solution RandomWindingCover(int size, int pieces, int moves, Rng& rng);
};

}  // namespace tonepath::levelgen
