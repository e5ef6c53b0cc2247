#include "tools/levelgen/Solver.h"

#include <algorithm>
#include <array>

namespace tonepath::levelgen {
namespace {

// The board is held with a one-cell wall around it, so neighbour steps never leave the arrays.
constexpr int kMaxStride = Solver::kMaxSize + 2;
constexpr int kMaxCells = kMaxStride * kMaxStride;
constexpr std::uint8_t kEmpty = 0;
constexpr std::uint8_t kWall = 0xFF;

using Cell = std::int16_t;

// One search position. `end[p][side]` is the cell where pair p's path grown from dot `side` stops;
// `endAt` marks those cells of pairs still open with p * 2 + side + 1; `from` links every grown cell
// back to the cell it was entered from, so a finished position spells out its paths.
struct State {
  std::array<std::uint8_t, kMaxCells> owner{};
  std::array<std::uint8_t, kMaxCells> endAt{};
  std::array<Cell, kMaxCells> from{};
  std::array<std::array<Cell, 2>, Solver::kMaxPairs> end{};
  std::uint32_t open = 0;
  int empty = 0;
};

int PairOf(std::uint8_t endCode) { return (endCode - 1) / 2; }
int SideOf(std::uint8_t endCode) { return (endCode - 1) % 2; }

class Search {
 public:
  Search(const Puzzle& puzzle, int limit, std::uint64_t budget)
      : size_(puzzle.size), stride_(puzzle.size + 2), limit_(limit), budget_(budget),
        pairs_(static_cast<int>(puzzle.dots.size())) {
    steps_ = {1, -1, stride_, -stride_};
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) inner_.push_back(static_cast<Cell>(Padded(x + y * size_)));
    }
  }

  SolveResult Run(const Puzzle& puzzle) {
    State start;
    start.owner.fill(kWall);
    start.from.fill(-1);
    for (Cell cell : inner_) start.owner[Index(cell)] = kEmpty;
    start.empty = size_ * size_;
    for (int p = 0; p < pairs_; ++p) {
      for (int side = 0; side < 2; ++side) {
        const int cell = Padded(puzzle.dots[static_cast<std::size_t>(p)][static_cast<std::size_t>(side)]);
        start.owner[Index(cell)] = static_cast<std::uint8_t>(p + 1);
        start.endAt[Index(cell)] = static_cast<std::uint8_t>(p * 2 + side + 1);
        start.end[Index(p)][Index(side)] = static_cast<Cell>(cell);
        --start.empty;
      }
      start.open |= 1u << p;
    }
    if (Propagate(start)) Visit(start);
    if (result_.nodes == 0) result_.nodes = 1;
    return std::move(result_);
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  int Padded(int cell) const { return (cell % size_ + 1) + (cell / size_ + 1) * stride_; }
  int Unpadded(int cell) const { return (cell % stride_ - 1) + (cell / stride_ - 1) * size_; }
  // +1 on one colour of the checkerboard, -1 on the other.
  int Shade(int cell) const { return ((cell % stride_ + cell / stride_) & 1) != 0 ? 1 : -1; }

  bool Adjacent(int a, int b) const {
    const int d = a - b;
    return d == 1 || d == -1 || d == stride_ || d == -stride_;
  }

  static void Extend(State& s, int pair, int side, int cell) {
    Cell& end = s.end[Index(pair)][Index(side)];
    s.owner[Index(cell)] = static_cast<std::uint8_t>(pair + 1);
    s.from[Index(cell)] = end;
    s.endAt[Index(cell)] = s.endAt[Index(end)];
    s.endAt[Index(end)] = 0;
    end = static_cast<Cell>(cell);
    --s.empty;
  }

  static void Join(State& s, int pair) {
    s.open &= ~(1u << pair);
    s.endAt[Index(s.end[Index(pair)][0])] = 0;
    s.endAt[Index(s.end[Index(pair)][1])] = 0;
  }

  // The ways on from one end: the empty neighbours, plus joining when the partner end is next to it.
  // `ways` receives the cells; the partner's cell stands for the join.
  int WaysOn(const State& s, int pair, int side, std::array<int, 4>& ways) const {
    const int cell = s.end[Index(pair)][Index(side)];
    const int partner = s.end[Index(pair)][Index(1 - side)];
    int count = 0;
    for (int step : steps_) {
      const int next = cell + step;
      if (s.owner[Index(next)] == kEmpty || next == partner) ways[Index(count++)] = next;
    }
    return count;
  }

  void Move(State& s, int pair, int side, int cell) const {
    if (cell == s.end[Index(pair)][Index(1 - side)]) {
      Join(s, pair);
    } else {
      Extend(s, pair, side, cell);
    }
  }

  bool Propagate(State& s) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (int pair = 0; pair < pairs_; ++pair) {
        for (int side = 0; side < 2 && ((s.open >> pair) & 1u) != 0; ++side) {
          std::array<int, 4> ways{};
          const int count = WaysOn(s, pair, side, ways);
          if (count == 0) return false;
          if (count == 1) {
            Move(s, pair, side, ways[0]);
            changed = true;
          }
        }
      }
      // An empty cell lies inside a path, so it needs two ways in; with only two, both are used.
      for (Cell cell : inner_) {
        if (s.owner[Index(cell)] != kEmpty) continue;
        int ways = 0;
        int ends = 0;
        std::array<std::uint8_t, 4> endCodes{};
        for (int step : steps_) {
          const int next = cell + step;
          if (s.owner[Index(next)] == kEmpty) {
            ++ways;
          } else if (s.endAt[Index(next)] != 0) {
            ++ways;
            endCodes[Index(ends++)] = s.endAt[Index(next)];
          }
        }
        if (ways < 2) return false;
        if (ways == 2 && ends > 0) {
          if (ends == 2 && PairOf(endCodes[0]) != PairOf(endCodes[1])) return false;
          Extend(s, PairOf(endCodes[0]), SideOf(endCodes[0]), cell);
          changed = true;
        }
      }
    }
    if (s.open == 0) return s.empty == 0;
    return RegionsCanBeFilled(s);
  }

  // Every region of empty cells is filled by whole path pieces of pairs whose two ends both touch it, each
  // piece lying in one region. So every pair needs a region (or its partner) in reach of both ends, every
  // region needs such a pair, and the region's checkerboard balance must be one that its pairs can make.
  bool RegionsCanBeFilled(const State& s) const {
    std::array<std::int16_t, kMaxCells> region{};
    region.fill(-1);
    std::array<int, kMaxCells / 2 + 1> balance{};
    std::array<Cell, kMaxCells> queue{};
    int regions = 0;
    for (Cell seed : inner_) {
      if (s.owner[Index(seed)] != kEmpty || region[Index(seed)] >= 0) continue;
      int head = 0;
      int tail = 0;
      queue[Index(tail++)] = seed;
      region[Index(seed)] = static_cast<std::int16_t>(regions);
      int sum = 0;
      while (head < tail) {
        const int cell = queue[Index(head++)];
        sum += Shade(cell);
        for (int step : steps_) {
          const int next = cell + step;
          if (s.owner[Index(next)] == kEmpty && region[Index(next)] < 0) {
            region[Index(next)] = static_cast<std::int16_t>(regions);
            queue[Index(tail++)] = static_cast<Cell>(next);
          }
        }
      }
      balance[Index(regions++)] = sum;
    }

    std::array<std::uint32_t, kMaxCells / 2 + 1> candidates{};
    std::array<int, kMaxCells / 2 + 1> forcedBalance{};
    std::array<std::uint32_t, kMaxCells / 2 + 1> forced{};
    for (int pair = 0; pair < pairs_; ++pair) {
      if (((s.open >> pair) & 1u) == 0) continue;
      const int a = s.end[Index(pair)][0];
      const int b = s.end[Index(pair)][1];
      const bool joinable = Adjacent(a, b);
      std::array<int, 4> shared{};
      int sharedCount = 0;
      for (int stepA : steps_) {
        const int r = region[Index(a + stepA)];
        if (r < 0) continue;
        bool touchesB = false;
        for (int stepB : steps_) touchesB = touchesB || region[Index(b + stepB)] == r;
        if (!touchesB || std::find(shared.begin(), shared.begin() + sharedCount, r) != shared.begin() + sharedCount) {
          continue;
        }
        shared[Index(sharedCount++)] = r;
      }
      if (sharedCount == 0 && !joinable) return false;
      for (int i = 0; i < sharedCount; ++i) candidates[Index(shared[Index(i)])] |= 1u << pair;
      if (sharedCount == 1 && !joinable) {
        forced[Index(shared[0])] |= 1u << pair;
        forcedBalance[Index(shared[0])] += PieceBalance(a, b);
      }
    }
    for (int r = 0; r < regions; ++r) {
      if (candidates[Index(r)] == 0) return false;
      int canAdd = 0;
      int canTake = 0;
      for (int pair = 0; pair < pairs_; ++pair) {
        if (((candidates[Index(r)] & ~forced[Index(r)]) >> pair & 1u) == 0) continue;
        const int piece = PieceBalance(s.end[Index(pair)][0], s.end[Index(pair)][1]);
        if (piece > 0) ++canAdd;
        if (piece < 0) ++canTake;
      }
      const int rest = balance[Index(r)] - forcedBalance[Index(r)];
      if (rest > canAdd || rest < -canTake) return false;
    }
    return true;
  }

  // The checkerboard balance of the cells strictly between two ends of a path.
  int PieceBalance(int a, int b) const { return -(Shade(a) + Shade(b)) / 2; }

  void Visit(const State& s) {
    if (budget_ != 0 && result_.nodes >= budget_) {
      result_.complete = false;
      return;
    }
    ++result_.nodes;
    if (s.open == 0) {
      result_.solutions.push_back(Spell(s));
      ++result_.count;
      return;
    }
    int bestPair = -1;
    int bestSide = 0;
    int bestCount = 5;
    std::array<int, 4> bestWays{};
    for (int pair = 0; pair < pairs_ && bestCount > 2; ++pair) {
      if (((s.open >> pair) & 1u) == 0) continue;
      for (int side = 0; side < 2; ++side) {
        std::array<int, 4> ways{};
        const int count = WaysOn(s, pair, side, ways);
        if (count < bestCount) {
          bestPair = pair;
          bestSide = side;
          bestCount = count;
          bestWays = ways;
        }
      }
    }
    for (int i = 0; i < bestCount; ++i) {
      State next = s;
      Move(next, bestPair, bestSide, bestWays[Index(i)]);
      if (Propagate(next)) Visit(next);
      if (result_.count >= limit_ || !result_.complete) return;
    }
  }

  Solution Spell(const State& s) const {
    Solution solution{size_, {}};
    for (int pair = 0; pair < pairs_; ++pair) {
      std::vector<int> path;
      for (int cell = s.end[Index(pair)][0]; cell >= 0; cell = s.from[Index(cell)]) path.push_back(Unpadded(cell));
      std::reverse(path.begin(), path.end());
      for (int cell = s.end[Index(pair)][1]; cell >= 0; cell = s.from[Index(cell)]) path.push_back(Unpadded(cell));
      solution.paths.push_back(std::move(path));
    }
    return solution;
  }

  int size_;
  int stride_;
  int limit_;
  std::uint64_t budget_;
  int pairs_;
  std::array<int, 4> steps_{};
  std::vector<Cell> inner_;
  SolveResult result_;
};

}  // namespace

std::string Solver::Problem(const Puzzle& puzzle) {
  if (puzzle.size < kMinSize || puzzle.size > kMaxSize) return "board size out of range";
  if (puzzle.dots.empty() || puzzle.dots.size() > static_cast<std::size_t>(kMaxPairs)) return "pair count out of range";
  const int cells = puzzle.size * puzzle.size;
  std::vector<bool> taken(static_cast<std::size_t>(cells), false);
  for (const auto& pair : puzzle.dots) {
    for (int cell : pair) {
      if (cell < 0 || cell >= cells) return "dot outside the board";
      if (taken[static_cast<std::size_t>(cell)]) return "two dots on one cell";
      taken[static_cast<std::size_t>(cell)] = true;
    }
  }
  return {};
}

SolveResult Solver::Count(const Puzzle& puzzle, int limit, std::uint64_t nodeBudget) {
  if (!Problem(puzzle).empty() || limit < 1) return SolveResult{};
  return Search(puzzle, limit, nodeBudget).Run(puzzle);
}

}  // namespace tonepath::levelgen
