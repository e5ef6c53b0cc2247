#include "tools/levelgen/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tests/levelgen/BruteForce.h"
#include "tests/levelgen/LargePuzzles.h"
#include "tests/levelgen/Picture.h"
#include "tools/levelgen/FrontierCounter.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/Rng.h"

namespace tonepath::levelgen {
namespace {

int Cell(int x, int y, int size) { return x + y * size; }

struct KnownCase {
  const char* name;
  Puzzle puzzle;
  long coverings;
};

// Boards drawn by hand whose coverings can be counted on paper.
std::vector<KnownCase> KnownCases() {
  const int s3 = 3;
  const int s5 = 5;
  return {
      // One pair on a 3 x 3 board walks it end to end: from a corner to the opposite corner, row by
      // row or column by column.
      {"corner to corner", {s3, {{Cell(0, 0, s3), Cell(2, 2, s3)}}}, 2},
      // From a corner to the next corner: along the edge first, or up the side and back.
      {"corner to the next corner", {s3, {{Cell(0, 0, s3), Cell(2, 0, s3)}}}, 2},
      // Nine cells walked end to end start and end on the same shade; these dots are of both shades.
      {"wrong balance", {s3, {{Cell(0, 0, s3), Cell(1, 0, s3)}}}, 0},
      // Rows as pairs: each row's path is forced straight, and nothing else covers the board.
      {"five rows",
       {s5,
        {{Cell(0, 0, s5), Cell(4, 0, s5)},
         {Cell(0, 1, s5), Cell(4, 1, s5)},
         {Cell(0, 2, s5), Cell(4, 2, s5)},
         {Cell(0, 3, s5), Cell(4, 3, s5)},
         {Cell(0, 4, s5), Cell(4, 4, s5)}}},
       1},
      // The coverings differ only in who takes the empty cells: the touching pair joins at once and the
      // other sweeps the rest, or the touching pair sweeps the left and the other runs straight.
      {"empty cells taken either way", {s3, {{Cell(0, 0, s3), Cell(1, 0, s3)}, {Cell(2, 0, s3), Cell(2, 2, s3)}}}, 2},
      // Joining the touching pair at once would leave the right column empty, which is no covering; only
      // the way round counts.
      {"shortcut leaves cells empty", {s3, {{Cell(1, 2, s3), Cell(1, 1, s3)}, {Cell(0, 0, s3), Cell(0, 2, s3)}}}, 1},
      // Crossing pairs cannot both be drawn on a plane board.
      {"crossing pairs", {s3, {{Cell(0, 1, s3), Cell(2, 1, s3)}, {Cell(1, 0, s3), Cell(1, 2, s3)}}}, 0},
  };
}

TEST(Solver, CountsHandMadeBoardsAsBruteForceDoes) {
  for (const KnownCase& known : KnownCases()) {
    SCOPED_TRACE(known.name);
    EXPECT_EQ(BruteForce(known.puzzle).Count(), known.coverings);
    const SolveResult result = Solver::Count(known.puzzle, 100);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.count, known.coverings);
    ExpectSolutionsCover(known.puzzle, result.solutions);
  }
}

TEST(Solver, StopsCountingAtTheLimit) {
  // One pair on an empty 4 x 4 board from corner to the corner beside it has many coverings.
  const Puzzle open{4, {{0, 3}}};
  ASSERT_GT(BruteForce(open).Count(), 2);
  const SolveResult two = Solver::Count(open, 2);
  EXPECT_EQ(two.count, 2);
  EXPECT_EQ(two.solutions.size(), 2u);
  EXPECT_NE(two.solutions[0].paths, two.solutions[1].paths);
  EXPECT_EQ(Solver::Count(open, 1).count, 1);
}

// Random dots on small boards, most with no covering, and random coverings with a few pairs, most with
// several: the solver's exact count must match brute force on every one.
TEST(Solver, MatchesBruteForceOnRandomSmallBoards) {
  Rng rng(7);
  int withNone = 0;
  int withOne = 0;
  int withMore = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int size = rng.Between(2, 5);
    Puzzle puzzle{size, {}};
    if (trial % 2 == 0 && size >= 3) {
      const std::optional<Solution> cover = Generator::RandomCover(size, rng.Between(1, 3), rng);
      if (!cover) continue;
      puzzle = PuzzleOf(*cover);
    } else {
      std::vector<int> cells(static_cast<std::size_t>(size * size));
      std::iota(cells.begin(), cells.end(), 0);
      for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[static_cast<std::size_t>(rng.Below(static_cast<int>(i + 1)))]);
      const int pairs = rng.Between(1, std::min(5, size * size / 2));
      for (int p = 0; p < pairs; ++p) puzzle.dots.push_back({cells[static_cast<std::size_t>(2 * p)], cells[static_cast<std::size_t>(2 * p + 1)]});
    }
    if (size == 5 && puzzle.dots.size() < 3) continue;  // brute force gets slow
    const long expected = BruteForce(puzzle).Count();
    const SolveResult result = Solver::Count(puzzle, 1000000);
    ASSERT_EQ(result.count, expected) << "trial " << trial;
    ExpectSolutionsCover(puzzle, result.solutions);
    (expected == 0 ? withNone : expected == 1 ? withOne : withMore) += 1;
  }
  EXPECT_GT(withNone, 20);
  EXPECT_GT(withOne, 20);
  EXPECT_GT(withMore, 20);
}

TEST(Solver, RefusesPuzzlesItCannotTake) {
  struct Bad {
    const char* name;
    Puzzle puzzle;
  };
  std::vector<std::array<int, 2>> seventeen;
  for (int p = 0; p < 17; ++p) seventeen.push_back({2 * p, 2 * p + 1});
  const Bad cases[] = {
      {"board too small", {1, {{0, 0}}}},
      {"board too large", {13, {{0, 1}}}},
      {"no pairs", {5, {}}},
      {"too many pairs", {12, seventeen}},
      {"dot off the board", {5, {{0, 25}}}},
      {"negative cell", {5, {{-1, 3}}}},
      {"two dots on one cell", {5, {{0, 4}, {4, 20}}}},
      {"pair on one cell", {5, {{3, 3}}}},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.name);
    EXPECT_FALSE(Solver::Problem(bad.puzzle).empty());
    EXPECT_EQ(Solver::Count(bad.puzzle).count, 0);
  }
  EXPECT_TRUE(Solver::Problem(Puzzle{12, {{0, 143}}}).empty());
}

TEST(Solver, GivesUpWhenTheBudgetRunsOut) {
  // One pair on an empty 12 x 12 board whose dots share a shade: no covering exists, and proving it needs
  // the balance rule or a long search.
  const Puzzle puzzle{12, {{0, 2}}};
  const SolveResult limited = Solver::Count(puzzle, 2, 1);
  EXPECT_EQ(limited.count, 0);
  EXPECT_LE(limited.nodes, 1u);
  const SolveResult open = Solver::Count(Puzzle{12, {{0, 1}}}, 2, 1);
  EXPECT_FALSE(open.complete);
  EXPECT_TRUE(Solver::Count(Puzzle{12, {{0, 1}}}, 2).complete);
}

TEST(Solver, DecidesPastTheSearchBudgetWithTheFrontierCounter) {
  for (const Puzzle& puzzle : {kLongProof, kLateSecondCovering}) {
    ASSERT_FALSE(Solver::Count(puzzle, 2, Solver::kSearchBudget).complete);
  }
  const SolveResult unique = Solver::Decide(kLongProof);
  EXPECT_TRUE(unique.complete);
  EXPECT_FALSE(unique.searched);
  EXPECT_EQ(unique.count, 1);
  EXPECT_TRUE(unique.solutions.empty());
  const SolveResult spelled = Solver::Decide(kLongProof, 2, true);
  ASSERT_EQ(spelled.solutions.size(), 1u);
  EXPECT_EQ(spelled.solutions[0].paths, Solver::Count(kLongProof, 2).solutions[0].paths);

  const SolveResult several = Solver::Decide(kLateSecondCovering, 2, true);
  EXPECT_EQ(several.count, 2);
  ASSERT_EQ(several.solutions.size(), 2u);
  ExpectSolutionsCover(kLateSecondCovering, several.solutions);
  EXPECT_NE(several.solutions[0].paths, several.solutions[1].paths);

  // What the search proves within its budget keeps its proof, and so its difficulty.
  const Puzzle rows = KnownCases()[3].puzzle;
  const SolveResult searched = Solver::Decide(rows);
  EXPECT_TRUE(searched.searched);
  EXPECT_EQ(searched.steps, Solver::Count(rows).steps);
}

// Few pairs on a board: `Decide` gives the search fewer positions before it samples, widening the
// samples from every side, so a board with a single covering goes through all of them to the exact
// count. Both boards are unique, the first proved by the search within the generator's budget.
TEST(Solver, DecidesUniqueBoardsWithFewPairsPastTheShorterSearch) {
  const std::vector<Puzzle> boards = {
      {8, {{63, 7}, {55, 34}, {29, 36}, {18, 12}, {49, 17}, {37, 9}}},
      {9, {{20, 38}, {8, 29}, {7, 40}, {80, 22}, {59, 37}, {41, 55}, {64, 66}}},
  };
  for (const Puzzle& puzzle : boards) {
    SCOPED_TRACE(puzzle.size);
    ASSERT_FALSE(Solver::Count(puzzle, 2, Solver::kOpenBoardSearchBudget).complete);
    const SolveResult decided = Solver::Decide(puzzle);
    EXPECT_EQ(decided.count, 1);
    EXPECT_TRUE(decided.complete);
    EXPECT_FALSE(decided.searched);
  }
  // The generator's own calls keep the full search budget, so what it grades and cuts stays the same.
  ASSERT_TRUE(Solver::Count(boards[0], 2, Solver::kSearchBudget).complete);
  const SolveResult spelled = Solver::Decide(boards[0], 2, true);
  EXPECT_TRUE(spelled.searched);
  EXPECT_EQ(spelled.steps, Solver::Count(boards[0]).steps);
}

// Boards covered by a few long winding paths have so many coverings that the search often finds none
// within its budget; the quick proofs of "more than one" that `Decide` tries then must agree with the
// exact count.
TEST(Solver, DecidesBoardsOfLongWindingPathsAsTheExactCountDoes) {
  Rng rng(19);
  int pastTheSearch = 0;
  std::array<int, 3> byCount{};
  for (int trial = 0; trial < 40; ++trial) {
    const int size = rng.Between(9, 10);
    const Puzzle puzzle = PuzzleOf(Generator::RandomWindingCover(size, rng.Between(2, 2 + size), 1500, rng));
    const SolveResult decided = Solver::Decide(puzzle);
    ASSERT_EQ(decided.count, FrontierCounter::Count(puzzle, 2).count) << "trial " << trial;
    EXPECT_TRUE(decided.complete);
    EXPECT_TRUE(decided.solutions.empty() || decided.searched);
    pastTheSearch += decided.searched ? 0 : 1;
    ++byCount[static_cast<std::size_t>(decided.count)];
  }
  EXPECT_GT(pastTheSearch, 8);
  EXPECT_GT(byCount[2], 30);
}

TEST(Solver, FindsTheOtherCoveringsOfADrawnLevel) {
  // A level that keeps every rule of a shipped level but whose dots do not pin it down: c and d can
  // share the cells around D in other ways.
  const Solution drawn = FromPicture({"ddddd", "dCccd", "ddDcD", "ACccB", "aABbb"});
  ASSERT_EQ(LevelRules::Problems(drawn), std::vector<std::string>{});
  const Puzzle puzzle = PuzzleOf(drawn);
  const SolveResult all = Solver::Count(puzzle, 100);
  EXPECT_EQ(all.count, BruteForce(puzzle).Count());
  EXPECT_EQ(all.count, 8);
  ExpectSolutionsCover(puzzle, all.solutions);
  std::vector<std::vector<std::vector<int>>> found;
  for (const Solution& solution : all.solutions) found.push_back(solution.paths);
  EXPECT_NE(std::find(found.begin(), found.end(), drawn.paths), found.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(std::unique(found.begin(), found.end()), found.end());
  EXPECT_EQ(Solver::Count(puzzle, 2).count, 2);
}

TEST(Solver, DifficultyCountsWhatTheObviousMovesLeave) {
  // Five rows: every end has a single way on from the start, so nothing is left.
  const SolveResult rows = Solver::Count(KnownCases()[3].puzzle);
  EXPECT_EQ(rows.count, 1);
  EXPECT_EQ(rows.nodes, 1u);
  // Three cells filled between the dots of each row, and five joins.
  EXPECT_EQ(rows.steps, 15u + 5u);
  EXPECT_EQ(rows.Difficulty(), 0u);

  // No end has a single way on at the start; the bottom right corner has only two ways in, so c runs
  // through it, and from there every move is obvious.
  const SolveResult forced = Solver::Count(PuzzleOf(FromPicture({"DdddB", "aaaDb", "aCabb", "acABC", "Acccc"})));
  EXPECT_EQ(forced.count, 1);
  EXPECT_EQ(forced.nodes, 1u);
  EXPECT_EQ(forced.Difficulty(), 1u);

  // This one needs guesses, and the branches thrown away count in full: more than the 20 steps that
  // draw the whole solution.
  const SolveResult guessed = Solver::Count(PuzzleOf(FromPicture({"aADdd", "abbBd", "abCDd", "aBccC", "aaaaA"})));
  EXPECT_EQ(guessed.count, 1);
  EXPECT_GT(guessed.nodes, 1u);
  EXPECT_GT(guessed.Difficulty(), 20u);
}

}  // namespace
}  // namespace tonepath::levelgen
