#include "tools/levelgen/FrontierCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "tests/levelgen/BruteForce.h"
#include "tests/levelgen/LargePuzzles.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/PackProfile.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/Solver.h"
#include "tools/levelgen/Symmetry.h"
#include "tools/levelgen/TextFile.h"

namespace tonepath::levelgen {
namespace {

// Counts as the counter's own answer up to `limit` must be: the exact count, capped.
void ExpectCount(const Puzzle& puzzle, long expected) {
  EXPECT_EQ(FrontierCounter::CountAll(puzzle).Clamped(), static_cast<std::uint64_t>(expected));
  for (int limit : {1, 2, 3, 1000}) EXPECT_EQ(FrontierCounter::Count(puzzle, limit).count, std::min<long>(expected, limit));
  const FrontierCount spelled = FrontierCounter::Count(puzzle, 1000, 1000);
  EXPECT_EQ(static_cast<long>(spelled.solutions.size()), std::min<long>(expected, 1000));
  ExpectSolutionsCover(puzzle, spelled.solutions);
  std::set<std::vector<std::vector<int>>> distinct;
  for (const Solution& solution : spelled.solutions) distinct.insert(solution.paths);
  EXPECT_EQ(distinct.size(), spelled.solutions.size());
  // One covering asked for is read back by a quicker way than many; it must be the first of those.
  const FrontierCount first = FrontierCounter::Count(puzzle, 1000, 1);
  ASSERT_EQ(first.solutions.size(), spelled.solutions.empty() ? 0u : 1u);
  if (!first.solutions.empty()) {
    EXPECT_EQ(first.solutions[0].paths, spelled.solutions[0].paths);
  }
}

TEST(FrontierCounter, CountsEverySmallBoardAsBruteForceDoes) {
  std::vector<Puzzle> puzzles;
  // Every placement of one pair on boards of up to 4 x 4, and of two pairs on 3 x 3.
  for (int size = 2; size <= 4; ++size) {
    for (int a = 0; a < size * size; ++a) {
      for (int b = a + 1; b < size * size; ++b) puzzles.push_back({size, {{a, b}}});
    }
  }
  for (int a = 0; a < 9; ++a) {
    for (int b = a + 1; b < 9; ++b) {
      for (int c = a + 1; c < 9; ++c) {
        for (int d = c + 1; d < 9; ++d) {
          if (c != b && d != b) puzzles.push_back({3, {{a, b}, {c, d}}});
        }
      }
    }
  }
  // Random dots and random coverings of 5 x 5 with three to five pairs.
  Rng rng(23);
  while (puzzles.size() < 900) {
    Puzzle puzzle{5, {}};
    if (rng.Chance(50)) {
      if (const std::optional<Solution> cover = Generator::RandomCover(5, rng.Between(3, 5), rng)) puzzle = PuzzleOf(*cover);
    } else {
      std::vector<int> cells(25);
      std::iota(cells.begin(), cells.end(), 0);
      for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[static_cast<std::size_t>(rng.Below(static_cast<int>(i + 1)))]);
      for (std::size_t p = 0; p < static_cast<std::size_t>(rng.Between(3, 5)); ++p) puzzle.dots.push_back({cells[2 * p], cells[2 * p + 1]});
    }
    if (puzzle.dots.size() >= 3) puzzles.push_back(puzzle);
  }
  std::array<int, 3> byCount{};  // none, one, more
  for (const Puzzle& puzzle : puzzles) {
    const long expected = BruteForce(puzzle).Count();
    SCOPED_TRACE(testing::Message() << "size " << puzzle.size << ", first dots " << puzzle.dots[0][0] << " "
                                    << puzzle.dots[0][1] << ", " << puzzle.dots.size() << " pairs");
    ExpectCount(puzzle, expected);
    ++byCount[static_cast<std::size_t>(std::min(expected, 2L))];
  }
  for (int found : byCount) EXPECT_GT(found, 50);
}

TEST(FrontierCounter, ProvesEveryShippedLevelAndSpellsItsCovering) {
  for (const PackProfile& profile : kPackProfiles) {
    const auto file = std::filesystem::path(TONEPATH_SOURCE_DIR) / "data" / "levels" / std::to_string(profile.pack);
    const std::optional<std::string> text = ReadTextFile(file);
    ASSERT_TRUE(text);
    std::vector<std::string> rows = LevelText::SplitRows(*text);
    rows.pop_back();
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const Solution level = LevelCodec::Read(rows[row])->solution;
      const FrontierCount result = FrontierCounter::Count(PuzzleOf(level), 2, 2);
      ASSERT_EQ(result.count, 1) << "pack " << profile.pack << " row " << row;
      EXPECT_EQ(result.solutions[0].paths, level.paths) << "pack " << profile.pack << " row " << row;
    }
  }
}

// The counter packs the cuts of puzzles with up to 13 pairs tighter than those of puzzles with more, so
// boards crowded with pairs on both sides of that line are counted against brute force too.
TEST(FrontierCounter, CountsBoardsCrowdedWithPairsAsBruteForceDoes) {
  std::vector<Puzzle> puzzles;
  Rng rng(29);
  while (puzzles.size() < 120) {
    Puzzle puzzle{7, {}};
    if (rng.Chance(50)) {
      if (const std::optional<Solution> cover = Generator::RandomCover(7, 16, rng)) puzzle = PuzzleOf(*cover);
    } else {
      std::vector<int> cells(49);
      std::iota(cells.begin(), cells.end(), 0);
      for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[static_cast<std::size_t>(rng.Below(static_cast<int>(i + 1)))]);
      for (std::size_t p = 0; p < static_cast<std::size_t>(rng.Between(12, 16)); ++p) puzzle.dots.push_back({cells[2 * p], cells[2 * p + 1]});
    }
    const std::size_t pairs = puzzle.dots.size();
    if (pairs >= 12 && pairs <= static_cast<std::size_t>(Solver::kMaxPairs)) puzzles.push_back(puzzle);
  }
  std::array<int, 2> bySide{};   // up to 13 pairs, more
  std::array<int, 2> byCount{};  // none, some
  for (const Puzzle& puzzle : puzzles) {
    const long expected = BruteForce(puzzle).Count();
    SCOPED_TRACE(testing::Message() << "first dots " << puzzle.dots[0][0] << " " << puzzle.dots[0][1] << ", "
                                    << puzzle.dots.size() << " pairs");
    ExpectCount(puzzle, expected);
    ++bySide[puzzle.dots.size() <= 13 ? 0 : 1];
    ++byCount[expected > 0 ? 1 : 0];
  }
  for (int found : bySide) EXPECT_GT(found, 20);
  for (int found : byCount) EXPECT_GT(found, 20);
}

// A sweep refuses a cut whose path reaches the edge of a dot of another pair; paths of the dot's own
// pair, and pieces that take the dot's pair from it, must still pass, from above and from the left, at
// the ends of rows and in the last one. So every placement of two pairs on 4 x 4 with a dot of one
// beside a dot of the other, counted from every side.
TEST(FrontierCounter, CountsDotsBesideOtherPairsDotsAsBruteForceDoes) {
  constexpr int kSize = 4;
  const auto beside = [](int a, int b) { return std::abs(a - b) == kSize || (std::abs(a - b) == 1 && a / kSize == b / kSize); };
  int tried = 0;
  std::array<int, 2> byCount{};  // none, some
  for (int a = 0; a < kSize * kSize; ++a) {
    for (int b = a + 1; b < kSize * kSize; ++b) {
      for (int c = a + 1; c < kSize * kSize; ++c) {
        for (int d = c + 1; d < kSize * kSize; ++d) {
          if (c == b || d == b || !(beside(a, c) || beside(a, d) || beside(b, c) || beside(b, d))) continue;
          const Puzzle puzzle{kSize, {{a, b}, {c, d}}};
          const long expected = BruteForce(puzzle).Count();
          SCOPED_TRACE(testing::Message() << "dots " << a << " " << b << ", " << c << " " << d);
          for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(FrontierCounter::CountSome(puzzle, 1000, 0, INT_MAX, side).count, expected) << "side " << side;
          }
          ++tried;
          ++byCount[expected > 0 ? 1 : 0];
        }
      }
    }
  }
  EXPECT_GT(tried, 1000);
  for (int found : byCount) EXPECT_GT(found, 100);
}

// Random dots and random coverings on every board size: wherever the search finishes, both count alike.
// Large boards take the counter longest, so fewer of them are tried.
TEST(FrontierCounter, AgreesWithTheSearchOnRandomPuzzles) {
  constexpr std::array<int, 8> kTrialsBySize = {500, 500, 400, 300, 200, 150, 40, 30};
  Rng rng(31);
  int compared = 0;
  std::array<int, 3> byCount{};
  for (int size = 5; size <= 12; ++size) {
    for (int trial = 0; trial < kTrialsBySize[static_cast<std::size_t>(size - 5)]; ++trial) {
      Puzzle puzzle{size, {}};
      if (trial % 3 != 0) {
        const std::optional<Solution> cover = Generator::RandomCover(size, rng.Between(1, 16), rng);
        if (!cover || cover->paths.size() > static_cast<std::size_t>(Solver::kMaxPairs)) continue;
        puzzle = PuzzleOf(*cover);
      } else {
        std::vector<int> cells(static_cast<std::size_t>(size * size));
        std::iota(cells.begin(), cells.end(), 0);
        for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[static_cast<std::size_t>(rng.Below(static_cast<int>(i + 1)))]);
        const auto pairs = static_cast<std::size_t>(rng.Between(1, std::min(Solver::kMaxPairs, size * size / 2)));
        for (std::size_t p = 0; p < pairs; ++p) puzzle.dots.push_back({cells[2 * p], cells[2 * p + 1]});
      }
      const SolveResult search = Solver::Count(puzzle, 3, 20000);
      if (!search.complete) continue;
      ++compared;
      ++byCount[static_cast<std::size_t>(std::min(search.count, 2))];
      ASSERT_EQ(FrontierCounter::Count(puzzle, 3).count, search.count) << "size " << size << " trial " << trial;
    }
  }
  EXPECT_GT(compared, 1800);
  for (int found : byCount) EXPECT_GT(found, 200);
}

// A sweep that keeps only a sample of its states never counts more than there are, counts all when
// it dropped nothing, and what it spells are real coverings.
TEST(FrontierCounter, ASampledSweepCountsALowerBound) {
  Rng rng(41);
  int dropped = 0;
  int found = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int size = rng.Between(4, 5);
    std::optional<Solution> cover = Generator::RandomCover(size, rng.Between(2, 5), rng);
    if (trial % 2 == 0 || !cover) cover = Generator::RandomWindingCover(size, rng.Between(1, 4), 200, rng);
    const Puzzle puzzle = PuzzleOf(*cover);
    const long all = BruteForce(puzzle).Count();
    for (int width : {1, 3, 20, 100000}) {
      const int side = rng.Below(4);
      const FrontierCount some = FrontierCounter::CountSome(puzzle, 3, 3, width, side);
      SCOPED_TRACE(testing::Message() << "trial " << trial << ", width " << width << ", side " << side);
      EXPECT_LE(some.count, std::min(all, 3L));
      if (some.exact) {
        EXPECT_EQ(some.count, std::min(all, 3L));
      }
      EXPECT_EQ(static_cast<int>(some.solutions.size()), some.count);
      ExpectSolutionsCover(puzzle, some.solutions);
      std::set<std::vector<std::vector<int>>> distinct;
      for (const Solution& solution : some.solutions) distinct.insert(solution.paths);
      EXPECT_EQ(distinct.size(), some.solutions.size());
      const FrontierCount first = FrontierCounter::CountSome(puzzle, 3, 1, width, side);
      ASSERT_EQ(first.solutions.size(), some.solutions.empty() ? 0u : 1u);
      if (!first.solutions.empty()) {
        EXPECT_EQ(first.solutions[0].paths, some.solutions[0].paths);
      }
      dropped += some.exact ? 0 : 1;
      found += !some.exact && some.count > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(dropped, 100);
  EXPECT_GT(found, 50);
}

TEST(FrontierCounter, GivesUpOnlyWhenItsBudgetRunsOut) {
  const FrontierCount cut = FrontierCounter::Count(kLateSecondCovering, 2, 0, 100);
  EXPECT_FALSE(cut.exact);
  EXPECT_EQ(cut.count, 0);
  for (const Puzzle& puzzle : {kLongProof, kLateSecondCovering}) {
    const FrontierCount ample = FrontierCounter::Count(puzzle, 2, 2, 1u << 30);
    EXPECT_TRUE(ample.exact);
    EXPECT_EQ(ample.count, FrontierCounter::Count(puzzle, 2).count);
    EXPECT_EQ(ample.solutions.size(), FrontierCounter::Count(puzzle, 2, 2).solutions.size());
  }
}

TEST(FrontierCounter, EdgeCases) {
  struct Case {
    const char* name;
    Puzzle puzzle;
    std::uint64_t coverings;
  };
  const Case cases[] = {
      {"dots on one cell", {5, {{3, 3}}}, 0},
      {"two pairs sharing a dot", {5, {{0, 4}, {4, 20}}}, 0},
      {"every pair side by side", {4, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}}}, 1},
      // The pair side by side joins at once or goes round through the middle cell.
      {"a pair side by side that may go round", {3, {{0, 1}, {2, 6}}}, 2},
      // One pair from a corner to the next on an open board: every way to walk all 144 cells.
      {"one pair on 12 x 12", {12, {{0, 11}}}, 2568944901392936854ull},
      {"one pair on 12 x 12 whose dots share a shade", {12, {{0, 2}}}, 0},
      {"16 pairs on 12 x 12", kSixteenPairs, 1},
      {"a long proof on 12 x 12", kLongProof, 1},
      {"crossing pairs", {3, {{3, 5}, {1, 7}}}, 0},
      // The corner between two dots of different pairs can only be filled by joining them.
      {"a corner no pair can fill", {3, {{1, 2}, {3, 6}}}, 0},
  };
  for (const Case& known : cases) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(FrontierCounter::CountAll(known.puzzle).Clamped(), known.coverings);
    EXPECT_EQ(FrontierCounter::Count(known.puzzle, 2).count, static_cast<int>(std::min<std::uint64_t>(known.coverings, 2)));
  }
  const FrontierCount unique = FrontierCounter::Count(kSixteenPairs, 2, 2);
  ASSERT_EQ(unique.solutions.size(), 1u);
  ExpectSolutionsCover(kSixteenPairs, unique.solutions);
  EXPECT_EQ(unique.solutions[0].paths, Solver::Count(kSixteenPairs, 1).solutions[0].paths);
}

// The counter sweeps the board from whichever side is cheapest, which the board's turn changes; the
// count must not.
TEST(FrontierCounter, TheCountDoesNotDependOnHowTheBoardIsTurned) {
  const Puzzle fewPairs{9, {{0, 80}, {4, 40}, {10, 62}, {30, 33}}};
  for (const Puzzle& puzzle : {fewPairs, kLongProof}) {
    const WideCount count = FrontierCounter::CountAll(puzzle);
    for (int which = 1; which < Symmetry::kCount; ++which) {
      Puzzle turned{puzzle.size, {}};
      for (const auto& dots : puzzle.dots) {
        turned.dots.push_back({Symmetry::Map(dots[0], puzzle.size, which), Symmetry::Map(dots[1], puzzle.size, which)});
      }
      EXPECT_EQ(FrontierCounter::CountAll(turned), count) << "symmetry " << which;
    }
  }
}

// The race of four sweeps drops some and lets whichever finishes first answer; on random 12 x 12
// coverings, where the sides differ most, the answer must still be what any single full sweep gives,
// with and without spelling and counted exactly; under a budget it is that answer or a clear giving up.
TEST(FrontierCounter, TheRaceAnswersAsOneSweepDoes) {
  Rng rng(53);
  int counted = 0;
  for (int trial = 0; counted < 24; ++trial) {
    const std::optional<Solution> cover = Generator::RandomCover(12, rng.Between(3, 10), rng);
    if (!cover || cover->paths.size() > static_cast<std::size_t>(Solver::kMaxPairs)) continue;
    ++counted;
    const Puzzle puzzle = PuzzleOf(*cover);
    const int side = trial % 4;
    const FrontierCount alone = FrontierCounter::CountSome(puzzle, 3, 0, INT_MAX, side);
    ASSERT_TRUE(alone.exact);
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", side " << side << ", count " << alone.count);
    EXPECT_EQ(FrontierCounter::Count(puzzle, 3, 3).count, alone.count);
    EXPECT_EQ(FrontierCounter::Count(puzzle, 3).count, alone.count);
    EXPECT_EQ(std::min<std::uint64_t>(FrontierCounter::CountAll(puzzle).Clamped(), 3), static_cast<std::uint64_t>(alone.count));
    const FrontierCount budgeted = FrontierCounter::Count(puzzle, 3, 0, 60000);
    if (budgeted.exact) {
      EXPECT_EQ(budgeted.count, alone.count);
    } else {
      EXPECT_EQ(budgeted.count, 0);
    }
  }
}

TEST(WideCount, AddsWithCarriesAndPrintsInDecimal) {
  struct Power {
    int exponent;
    const char* decimal;
  };
  const Power powers[] = {
      {0, "1"},
      {32, "4294967296"},
      {64, "18446744073709551616"},
      {100, "1267650600228229401496703205376"},
      {144, "22300745198530623141535718272648361505980416"},
  };
  for (const Power& power : powers) {
    WideCount value(1);
    for (int i = 0; i < power.exponent; ++i) value += value;
    EXPECT_EQ(value.ToString(), power.decimal);
    EXPECT_EQ(value.Clamped(), power.exponent < 64 ? std::uint64_t{1} << power.exponent : UINT64_MAX);
  }
  EXPECT_EQ(WideCount().ToString(), "0");
  EXPECT_TRUE(WideCount().IsZero());
  WideCount sum(999'999'999'999'999'999ull);
  sum += WideCount(1);
  EXPECT_EQ(sum.ToString(), "1000000000000000000");
  EXPECT_EQ(WideCount(1'000'000'001).ToString(), "1000000001");
}

}  // namespace
}  // namespace tonepath::levelgen
