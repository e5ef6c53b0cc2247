/*
 * Checks random covers, winding covers and finished levels against LevelRules, against the Solver
 * and by counting cells directly. Each test draws from a fixed seed, so a failure comes back on
 * the next run. Making a cover or a level may yield nothing, so the loops skip empty results and
 * then assert how many were made.
 */
#include "tools/levelgen/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/Solver.h"

namespace tonepath::levelgen {
namespace {

TEST(Generator, RandomCoversKeepTheSolutionRules) {
  Rng rng(11);
  int made = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const int size = rng.Between(3, 12);
    const std::optional<Solution> cover = Generator::RandomCover(size, rng.Between(1, 16), rng);
    // An empty result is allowed here, but the check after the loop needs more than 150 covers out
    // of 200, so the test cannot pass by skipping.
    if (!cover) continue;
    ++made;
    EXPECT_EQ(cover->size, size);
    EXPECT_EQ(LevelRules::Problems(*cover), std::vector<std::string>{}) << "trial " << trial;
    for (const auto& path : cover->paths) EXPECT_FALSE(LevelRules::TouchesItself(path, size));
    // The board's own covering is always among the dots' coverings.
    const SolveResult found = Solver::Count(PuzzleOf(*cover), 1, 20000);
    // A search stopped by its budget of 20000 proves nothing, and covers with more than kMaxPairs
    // paths are left out. With a limit of 1 the count is 1 however many coverings the dots allow.
    if (found.complete && cover->paths.size() <= static_cast<std::size_t>(Solver::kMaxPairs)) {
      EXPECT_EQ(found.count, 1) << "trial " << trial;
    }
  }
  EXPECT_GT(made, 150);
}

TEST(Generator, WindingCoversVisitEveryCellOnce) {
  Rng rng(12);
  for (int trial = 0; trial < 60; ++trial) {
    const int size = rng.Between(2, 12);
    const int pieces = rng.Between(1, 12);
    const Solution cover = Generator::RandomWindingCover(size, pieces, rng.Between(0, 2000), rng);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", size " << size << ", pieces " << pieces);
    EXPECT_EQ(cover.size, size);
    // The board caps the number of pieces. If a path needs 3 cells, a 3 x 3 board asked for 12
    // pieces gives 9 / 3 = 3, and a 2 x 2 board gives 1.
    EXPECT_EQ(static_cast<int>(cover.paths.size()), std::min(pieces, std::max(1, size * size / LevelRules::kMinPathCells)));
    std::vector<int> seen(static_cast<std::size_t>(size * size), 0);
    for (const auto& path : cover.paths) {
      if (size * size >= LevelRules::kMinPathCells) {
        EXPECT_GE(path.size(), static_cast<std::size_t>(LevelRules::kMinPathCells));
      }
      for (std::size_t i = 0; i < path.size(); ++i) {
        ++seen[static_cast<std::size_t>(path[i])];
        if (i > 0) {
          // Columns and rows are compared apart, so a step over a row's end fails: on a board of
          // 5, cells 4 and 5 give 4 + 1 = 5, not 1.
          EXPECT_EQ(std::abs(path[i] % size - path[i - 1] % size) + std::abs(path[i] / size - path[i - 1] / size), 1);
        }
      }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), size * size);
  }
}

TEST(Generator, MakesUniqueLevelsWithinEveryPackProfile) {
  for (const PackProfile& profile : kPackProfiles) {
    SCOPED_TRACE("pack " + std::to_string(profile.pack));
    // Most candidates on the small boards have no unique covering or are too easy, so try until a few
    // are made.
    int made = 0;
    for (std::uint64_t seed = 0; seed < 2000 && made < 5; ++seed) {
      const std::optional<GeneratedLevel> level = Generator::Make(profile, seed);
      if (!level) continue;
      ++made;
      const Solution& solution = level->solution;
      EXPECT_EQ(solution.size, profile.size);
      const int pairs = static_cast<int>(solution.paths.size());
      EXPECT_GE(pairs, profile.minPairs);
      EXPECT_LE(pairs, profile.maxPairs);
      EXPECT_EQ(LevelRules::Problems(solution), std::vector<std::string>{});
      // The limit of 2 is what makes this a proof: a count of 1 means the solver looked for a
      // second covering and found none.
      const SolveResult proof = Solver::Count(PuzzleOf(solution), 2);
      EXPECT_EQ(proof.count, 1);
      ASSERT_EQ(proof.solutions.size(), 1u);
      EXPECT_EQ(proof.solutions[0].paths, solution.paths);
      // The difficulty is that of the level as written, so `check` measures the same number; a level the
      // obvious moves alone solve is never made.
      EXPECT_EQ(proof.Difficulty(), level->difficulty);
      EXPECT_EQ(proof.nodes, level->nodes);
      EXPECT_GT(level->difficulty, 0u);
    }
    EXPECT_EQ(made, 5);
  }
}

TEST(Generator, TheSameSeedMakesTheSameLevel) {
  const PackProfile& profile = kPackProfiles[3];
  for (std::uint64_t seed = 40; seed < 45; ++seed) {
    const std::optional<GeneratedLevel> first = Generator::Make(profile, seed);
    const std::optional<GeneratedLevel> second = Generator::Make(profile, seed);
    // Both calls must agree on refusing a seed too, and stopping here keeps `second` from being
    // read when it is empty.
    ASSERT_EQ(first.has_value(), second.has_value());
    if (first) {
      EXPECT_EQ(first->solution.paths, second->solution.paths);
    }
  }
}

}  // namespace
}  // namespace tonepath::levelgen
