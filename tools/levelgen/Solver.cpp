#include "tools/levelgen/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "tools/levelgen/FrontierCounter.h"
#include "tools/levelgen/Rng.h"

namespace tonepath::levelgen {
namespace {

// The board is held with a one-cell wall around it, so neighbour steps never leave the arrays.
constexpr int kMaxStride = Solver::kMaxSize + 2;
constexpr int kMaxCells = kMaxStride * kMaxStride;
// What a cell holds: nothing; the end of an open pair's path, by its code p * 2 + side + 1 (from 1 to
// kLastEnd); the rest of a path; or the wall. Ends and empty cells, the only ones a move can start from,
// are told from the rest by one comparison.
constexpr std::uint8_t kEmpty = 0;
constexpr std::uint8_t kLastEnd = 2 * Solver::kMaxPairs;
constexpr std::uint8_t kPath = kLastEnd + 1;
constexpr std::uint8_t kWall = 0xFF;
// Runs of empty cells along the rows: at most one in every other cell.
constexpr int kMaxRuns = Solver::kMaxSize * (Solver::kMaxSize + 1) / 2;

using Cell = std::int16_t;

// One search position. `end[p][side]` is the cell where pair p's path grown from dot `side` stops, and
// `cells` holds what every cell is. Kept small, as it is copied for every guess.
struct State {
  std::array<std::uint8_t, kMaxCells> cells{};
  std::array<std::array<Cell, 2>, Solver::kMaxPairs> end{};
  // Per padded row, a bit per padded column for every empty cell.
  std::array<std::uint16_t, kMaxStride> emptyRows{};
  std::uint32_t open = 0;
  int empty = 0;
};

int PairOf(std::uint8_t endCode) { return (endCode - 1) / 2; }
int SideOf(std::uint8_t endCode) { return (endCode - 1) % 2; }

class Search {
 public:
  // A `variant` other than 0 shuffles the guess order, for a fresh try on a puzzle where the usual order
  // got stuck; every order counts the same.
  Search(const Puzzle& puzzle, int limit, std::uint64_t budget, std::uint64_t variant = 0)
      : size_(puzzle.size), stride_(puzzle.size + 2), limit_(limit), budget_(budget), variant_(variant),
        pairs_(static_cast<int>(puzzle.dots.size())) {
    steps_ = {1, -1, stride_, -stride_};
    for (std::size_t k = 0; k < steps_.size(); ++k) stepTo_[Index(steps_[k] + kMaxCells)] = static_cast<std::uint8_t>(1u << k);
    for (int cell = 0; cell < stride_ * stride_; ++cell) {
      column_[Index(cell)] = static_cast<std::int8_t>(cell % stride_);
      row_[Index(cell)] = static_cast<std::int8_t>(cell / stride_);
      shade_[Index(cell)] = static_cast<std::int8_t>(((cell % stride_ + cell / stride_) & 1) != 0 ? 1 : -1);
    }
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) inner_.push_back(static_cast<Cell>(Padded(x + y * size_)));
    }
  }

  SolveResult Run(const Puzzle& puzzle) {
    State start;
    start.cells.fill(kWall);
    for (Cell cell : inner_) {
      start.cells[Index(cell)] = kEmpty;
      start.emptyRows[Index(row_[Index(cell)])] |= static_cast<std::uint16_t>(1u << column_[Index(cell)]);
    }
    start.empty = size_ * size_;
    for (int p = 0; p < pairs_; ++p) {
      for (int side = 0; side < 2; ++side) {
        const int cell = Padded(puzzle.dots[static_cast<std::size_t>(p)][static_cast<std::size_t>(side)]);
        start.emptyRows[Index(row_[Index(cell)])] &= static_cast<std::uint16_t>(~(1u << column_[Index(cell)]));
        start.cells[Index(cell)] = static_cast<std::uint8_t>(p * 2 + side + 1);
        start.end[Index(p)][Index(side)] = static_cast<Cell>(cell);
        --start.empty;
      }
      start.open |= 1u << p;
    }
    for (Cell cell : inner_) Recheck(start, cell);
    if (Propagate(start)) Visit(start);
    if (result_.nodes == 0) result_.nodes = 1;
    result_.easySteps = easySteps_;
    return std::move(result_);
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  int Padded(int cell) const { return (cell % size_ + 1) + (cell / size_ + 1) * stride_; }
  int Unpadded(int cell) const { return (cell % stride_ - 1) + (cell / stride_ - 1) * size_; }
  // +1 on one colour of the checkerboard, -1 on the other.
  int Shade(int cell) const { return shade_[Index(cell)]; }

  bool Adjacent(int a, int b) const {
    const int d = a - b;
    return d == 1 || d == -1 || d == stride_ || d == -stride_;
  }

  void Extend(State& s, int pair, int side, int cell) {
    ++result_.steps;
    Cell& end = s.end[Index(pair)][Index(side)];
    s.emptyRows[Index(row_[Index(cell)])] &= static_cast<std::uint16_t>(~(1u << column_[Index(cell)]));
    from_[Index(cell)] = static_cast<std::int8_t>(end - cell);
    s.cells[Index(cell)] = s.cells[Index(end)];
    s.cells[Index(end)] = kPath;
    Recheck(s, cell);
    RecheckAround(s, cell);
    RecheckAround(s, end);
    end = static_cast<Cell>(cell);
    --s.empty;
  }

  void Join(State& s, int pair) {
    ++result_.steps;
    s.open &= ~(1u << pair);
    for (int side = 0; side < 2; ++side) {
      const int end = s.end[Index(pair)][Index(side)];
      s.cells[Index(end)] = kPath;
      RecheckAround(s, end);
    }
  }

  // The ways on from one end, a bit per step of `steps_`: the empty neighbours, plus joining when the
  // partner end is next to it (the partner's cell stands for the join).
  unsigned WaysOn(const State& s, int pair, int side) const {
    const int cell = s.end[Index(pair)][Index(side)];
    const int partner = s.end[Index(pair)][Index(1 - side)];
    unsigned ways = stepTo_[Index(partner - cell + kMaxCells)];
    for (std::size_t k = 0; k < steps_.size(); ++k) ways |= (s.cells[Index(cell + steps_[k])] == kEmpty ? 1u : 0u) << k;
    return ways;
  }

  static int WayCount(unsigned ways) {
    static constexpr std::array<std::uint8_t, 16> kCounts = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    return kCounts[ways];
  }

  void Move(State& s, int pair, int side, int cell) {
    if (cell == s.end[Index(pair)][Index(1 - side)]) {
      Join(s, pair);
    } else {
      Extend(s, pair, side, cell);
    }
  }

  // Forced moves only change what is next to the cells they touch, so only those cells are looked at
  // again: every move queues the cells around it. Walls and the inside of paths never have a move, nor
  // ever will, so they are left out. No branch: whether a cell is taken is what the processor would guess
  // wrong most often in the whole search.
  void Recheck(const State& s, int cell) {
    const std::size_t at = Index(cell);
    const int take = (queued_[at] ^ 1) & (s.cells[at] <= kLastEnd ? 1 : 0);
    queue_[Index(queueSize_)] = static_cast<Cell>(cell);
    queueSize_ += take;
    queued_[at] = static_cast<std::uint8_t>(queued_[at] | take);
  }

  void RecheckAround(const State& s, int cell) {
    for (int step : steps_) Recheck(s, cell + step);
  }

  void ClearQueue() {
    for (int i = 0; i < queueSize_; ++i) queued_[Index(queue_[Index(i)])] = 0;
    for (int i = 0; i < deferredSize_; ++i) deferredMark_[Index(deferred_[Index(i)])] = false;
    queueSize_ = 0;
    deferredSize_ = 0;
  }

  // Ends are looked at before empty cells: an end with a single way on is what a player sees first, and
  // only the moves it cannot make are left to the rule for empty cells, which is what the difficulty
  // counts.
  bool Propagate(State& s) {
    for (;;) {
      while (queueSize_ > 0) {
        const int cell = queue_[Index(--queueSize_)];
        queued_[Index(cell)] = 0;
        if (s.cells[Index(cell)] == kEmpty) {
          deferred_[Index(deferredSize_)] = static_cast<Cell>(cell);
          deferredSize_ += deferredMark_[Index(cell)] ? 0 : 1;
          deferredMark_[Index(cell)] = true;
        } else if (!ForcedAt(s, cell)) {
          ClearQueue();
          return false;
        }
      }
      if (deferredSize_ == 0) break;
      const int cell = deferred_[Index(--deferredSize_)];
      deferredMark_[Index(cell)] = false;
      // A cell filled while it waited was looked at again as the end it became.
      if (s.cells[Index(cell)] == kEmpty && !ForcedAt(s, cell)) {
        ClearQueue();
        return false;
      }
    }
    if (s.open == 0) return s.empty == 0;
    return RegionsCanBeFilled(s);
  }

  // Makes the move forced at a cell, if any; false when the cell shows the position is dead.
  bool ForcedAt(State& s, int cell) {
    const std::uint8_t code = s.cells[Index(cell)];
    if (code != kEmpty) {
      if (code > kLastEnd) return true;
      const unsigned ways = WaysOn(s, PairOf(code), SideOf(code));
      if (ways != 0 && (ways & (ways - 1)) == 0) {
        Move(s, PairOf(code), SideOf(code), cell + steps_[Index(std::countr_zero(ways))]);
        ++easySteps_;
      }
      return ways != 0;
    }
    // An empty cell lies inside a path, so it needs two ways in; with only two, both are used.
    int ways = 0;
    int ends = 0;
    std::array<std::uint8_t, 4> endCodes{};
    // Counted without a branch (an empty cell is never an end).
    for (int step : steps_) {
      const std::size_t next = Index(cell + step);
      const std::uint8_t held = s.cells[next];
      const std::uint8_t nextEnd = held <= kLastEnd ? held : kEmpty;
      endCodes[Index(ends)] = nextEnd;
      ends += nextEnd != kEmpty ? 1 : 0;
      ways += held <= kLastEnd ? 1 : 0;
    }
    if (ways < 2) return false;
    if (ways == 2 && ends > 0) {
      if (ends == 2 && PairOf(endCodes[0]) != PairOf(endCodes[1])) return false;
      Extend(s, PairOf(endCodes[0]), SideOf(endCodes[0]), cell);
    }
    return true;
  }

  // Every region of empty cells is filled by whole path pieces of pairs whose two ends both touch it, each
  // pair's piece lying in one region. So every pair needs a region (or its partner) in reach of both ends,
  // every region needs such a pair, a pair cannot be the only one for two regions, and a region's
  // checkerboard balance must be one that its pairs' pieces can add up to.
  bool RegionsCanBeFilled(const State& s) {
    const int count = LabelRegions(s);
    struct Region {
      int balance;
      int forcedBalance;
      std::uint32_t candidates;
      std::uint32_t forced;
    };
    std::array<Region, kMaxRuns> regions;
    for (int r = 0; r < count; ++r) regions[Index(r)] = Region{regionBalance_[Index(r)], 0, 0, 0};

    // The open pairs whose piece would add to a region's balance, and those whose piece would take from it.
    std::uint32_t adding = 0;
    std::uint32_t taking = 0;
    for (int pair = 0; pair < pairs_; ++pair) {
      if (((s.open >> pair) & 1u) == 0) continue;
      const int a = s.end[Index(pair)][0];
      const int b = s.end[Index(pair)][1];
      // The regions both ends touch: those next to b are stamped (cells in no region stamp the spare first
      // place, which saves a branch), then those next to a that bear the stamp are taken, each once.
      const std::uint32_t stamp = NextStamp();
      for (int step : steps_) nearB_[Index(region_[Index(b + step)] + 1)] = stamp;
      int shared = 0;
      int only = 0;
      for (int step : steps_) {
        const int r = region_[Index(a + step)];
        if (r < 0 || nearB_[Index(r + 1)] != stamp) continue;
        nearB_[Index(r + 1)] = 0;
        regions[Index(r)].candidates |= 1u << pair;
        only = r;
        ++shared;
      }
      const bool joinable = Adjacent(a, b);
      if (shared == 0 && !joinable) return false;
      const int piece = PieceBalance(a, b);
      if (shared == 1 && !joinable) {
        regions[Index(only)].forced |= 1u << pair;
        regions[Index(only)].forcedBalance += piece;
      }
      adding |= piece > 0 ? 1u << pair : 0u;
      taking |= piece < 0 ? 1u << pair : 0u;
    }
    std::uint32_t claimed = 0;
    for (int r = 0; r < count; ++r) {
      const Region& region = regions[Index(r)];
      if (region.candidates == 0) return false;
      if ((region.candidates & (region.candidates - 1)) == 0) {
        if ((claimed & region.candidates) != 0) return false;
        claimed |= region.candidates;
      }
      const std::uint32_t free = region.candidates & ~region.forced;
      const int rest = region.balance - region.forcedBalance;
      if (rest > CountBits(free & adding) || rest < -CountBits(free & taking)) return false;
    }
    return true;
  }

  // Labels the regions of empty cells from the runs of empty cells along each row, read off the row's bits:
  // a run joins the region of every run above that it touches. A flood fill cell by cell was where the
  // search spent a third of its time. Returns the number of regions.
  int LabelRegions(const State& s) {
    std::array<std::uint16_t, kMaxRuns> runs;
    std::array<std::uint8_t, kMaxRuns> parent;
    std::array<std::uint8_t, kMaxRuns> runRow;
    const auto root = [&](int run) {
      while (parent[Index(run)] != run) run = parent[Index(run)];
      return run;
    };
    int runCount = 0;
    int aboveFirst = 0;
    for (int y = 1; y <= size_; ++y) {
      const unsigned row = s.emptyRows[Index(y)];
      const int rowFirst = runCount;
      int above = aboveFirst;
      for (unsigned starts = row & ~(row << 1); starts != 0; starts &= starts - 1) {
        const unsigned start = starts & (0u - starts);
        // Adding the start bit carries through the run and clears it.
        const unsigned run = ((row + start) ^ row) & row;
        const int self = runCount++;
        runs[Index(self)] = static_cast<std::uint16_t>(run);
        runRow[Index(self)] = static_cast<std::uint8_t>(y);
        // Runs of a row lie in column order, so the runs above that this one touches follow each other.
        while (above < rowFirst && runs[Index(above)] < start) ++above;
        int mine = self;
        for (int other = above; other < rowFirst && (runs[Index(other)] & run) != 0; ++other) {
          const int theirs = root(other);
          if (theirs == mine) continue;
          // Every run points at a root of an earlier run, so the chains stay short.
          const int joined = std::min(theirs, mine);
          parent[Index(std::max(theirs, mine))] = static_cast<std::uint8_t>(joined);
          mine = joined;
        }
        parent[Index(self)] = static_cast<std::uint8_t>(mine);
      }
      aboveFirst = rowFirst;
    }
    region_.fill(-1);
    std::array<std::uint8_t, kMaxRuns> label;
    int count = 0;
    for (int run = 0; run < runCount; ++run) {
      // A run's parent comes before it and, root or not, lies in the same region, already labelled.
      const int up = parent[Index(run)];
      if (up == run) regionBalance_[Index(count)] = 0;
      label[Index(run)] = static_cast<std::uint8_t>(up == run ? count++ : label[Index(up)]);
      const unsigned bits = runs[Index(run)];
      const int first = std::countr_zero(bits);
      const int length = std::countr_one(bits >> first);
      const int cell = runRow[Index(run)] * stride_ + first;
      FillRun(cell, length, label[Index(run)]);
      // Shades alternate along a run, so only a run of odd length is out of balance, by its first cell's.
      regionBalance_[Index(label[Index(run)])] += (length & 1) * Shade(cell);
    }
    return count;
  }

  // Writes a region's label over a run of up to 12 cells, and "no region" over the cells after it up to 16
  // bytes on: runs are written in board order, so those cells are either none of a region's or written
  // again by a later run. Two plain stores, without a loop whose length the processor would have to guess
  // or a read of what the run before has just written.
  void FillRun(int cell, int length, std::uint8_t label) {
    static_assert(std::endian::native == std::endian::little, "the run is laid out as the low bytes of a word");
    const std::uint64_t low = length >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * length)) - 1;
    const std::uint64_t high = length <= 8 ? 0 : (std::uint64_t{1} << (8 * (length - 8))) - 1;
    const std::uint64_t labels = 0x0101010101010101u * label;
    const std::array<std::uint64_t, 2> words = {(labels & low) | ~low, (labels & high) | ~high};
    std::memcpy(region_.data() + cell, words.data(), sizeof words);
  }

  // A mark never used before in `nearB_`; 0 is never one.
  std::uint32_t NextStamp() {
    if (++stamp_ == 0) {
      nearB_.fill(0);
      stamp_ = 1;
    }
    return stamp_;
  }

  // Without a population-count instruction in the baseline target, std::popcount is a library call.
  static int CountBits(std::uint32_t v) {
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return static_cast<int>((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
  }

  // The checkerboard balance of the cells strictly between two ends of a path.
  int PieceBalance(int a, int b) const { return -(Shade(a) + Shade(b)) / 2; }

  int Distance(int a, int b) const {
    return std::abs(column_[Index(a)] - column_[Index(b)]) + std::abs(row_[Index(a)] - row_[Index(b)]);
  }

  // How much empty board lies around an end: the empty cells next to its empty neighbours, counted
  // with repeats.
  int Room(const State& s, int end) const {
    int room = 0;
    for (int step : steps_) {
      if (s.cells[Index(end + step)] != kEmpty) continue;
      for (int next : steps_) room += s.cells[Index(end + step + next)] == kEmpty ? 1 : 0;
    }
    return room;
  }

  // Guesses at the end with the fewest ways on; among equals at the one most hemmed in, then at the pair
  // whose ends lie furthest apart. Measured on the generated packs, this order needs far fewer positions
  // than taking the first end with fewest ways.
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
    int bestCount = 0;
    int bestScore = 1 << 30;
    unsigned bestWays = 0;
    for (int pair = 0; pair < pairs_; ++pair) {
      if (((s.open >> pair) & 1u) == 0) continue;
      const int spread = Distance(s.end[Index(pair)][0], s.end[Index(pair)][1]);
      for (int side = 0; side < 2; ++side) {
        const unsigned ways = WaysOn(s, pair, side);
        const int count = WayCount(ways);
        // Room and the shuffle only add, so an end with more ways on than the best so far cannot win.
        if (count * 1000 - spread >= bestScore) continue;
        const int cell = s.end[Index(pair)][Index(side)];
        const int score = count * 1000 + 3 * Room(s, cell) - spread + Shuffle(cell);
        if (score < bestScore) {
          bestScore = score;
          bestPair = pair;
          bestSide = side;
          bestCount = count;
          bestWays = ways;
        }
      }
    }
    std::array<int, 4> wayCells{};
    const int guessed = s.end[Index(bestPair)][Index(bestSide)];
    for (int i = 0; bestWays != 0; bestWays &= bestWays - 1) wayCells[Index(i++)] = guessed + steps_[Index(std::countr_zero(bestWays))];
    const int firstWay = variant_ == 0 ? 0 : static_cast<int>((variant_ + result_.nodes) % static_cast<std::uint64_t>(bestCount));
    for (int k = 0; k < bestCount; ++k) {
      const int i = (firstWay + k) % bestCount;
      const std::uint64_t easyBefore = easySteps_;
      const int countBefore = result_.count;
      State next = s;
      Move(next, bestPair, bestSide, wayCells[Index(i)]);
      if (Propagate(next)) Visit(next);
      // Even the obvious moves of a branch that leads nowhere were work the proof could not avoid.
      if (result_.count == countBefore) easySteps_ = easyBefore;
      if (result_.count >= limit_ || !result_.complete) return;
    }
  }

  int Shuffle(int cell) const {
    if (variant_ == 0) return 0;
    return static_cast<int>(Rng::Mix(variant_, static_cast<std::uint64_t>(cell), result_.nodes) % 40);
  }

  Solution Spell(const State& s) const {
    Solution solution{size_, {}};
    for (int pair = 0; pair < pairs_; ++pair) {
      std::vector<int> path;
      const auto walkBack = [&](int cell) {
        for (;; cell += from_[Index(cell)]) {
          path.push_back(Unpadded(cell));
          if (from_[Index(cell)] == 0) break;
        }
      };
      walkBack(s.end[Index(pair)][0]);
      std::reverse(path.begin(), path.end());
      walkBack(s.end[Index(pair)][1]);
      solution.paths.push_back(std::move(path));
    }
    return solution;
  }

  int size_;
  int stride_;
  int limit_;
  std::uint64_t budget_;
  std::uint64_t variant_;
  int pairs_;
  std::array<int, 4> steps_{};
  // Per difference of two cells, the bit of the step in `steps_` that it is, or none.
  std::array<std::uint8_t, 2 * kMaxCells + 1> stepTo_{};
  std::vector<Cell> inner_;
  // Every cell is in each at most once, so they never need more room than the board.
  std::array<Cell, kMaxCells> queue_{};
  std::array<Cell, kMaxCells> deferred_{};
  int queueSize_ = 0;
  int deferredSize_ = 0;
  std::array<std::uint8_t, kMaxCells> queued_{};
  std::array<bool, kMaxCells> deferredMark_{};
  std::uint64_t easySteps_ = 0;
  // The last labelling of the regions: per padded cell its region, -1 where not empty (with room for a
  // run's last word past the board's last cell); per region its checkerboard balance.
  std::array<std::int8_t, kMaxCells + 16> region_{};
  std::array<int, kMaxRuns> regionBalance_{};
  std::array<std::uint32_t, kMaxRuns + 1> nearB_{};
  std::uint32_t stamp_ = 0;
  // Per padded cell, looked up rather than divided out on every visit of the region check and the guess.
  std::array<std::int8_t, kMaxCells> column_{};
  std::array<std::int8_t, kMaxCells> row_{};
  std::array<std::int8_t, kMaxCells> shade_{};
  // Per grown cell, the step back to the cell it was entered from (0 at a dot), so a finished position
  // spells out its paths. Held here rather than in the positions: a cell is written only while it is
  // empty, so all a finished position reads was written on the way down to it.
  std::array<std::int8_t, kMaxCells> from_{};
  SolveResult result_;
};

// Another covering next to a given one, or nothing: where two stretches of one path run side by side
// in the same direction, as a -> b and c -> d with a beside c and b beside d, the path can go a -> c,
// walk back to b, and go on to d instead. Found in a single pass over the paths.
std::optional<Solution> RewiredCovering(const Solution& covering) {
  const int n = covering.size;
  std::vector<int> at(static_cast<std::size_t>(n * n), -1);
  std::vector<int> owner(static_cast<std::size_t>(n * n), -1);
  for (std::size_t k = 0; k < covering.paths.size(); ++k) {
    const std::vector<int>& path = covering.paths[k];
    for (std::size_t i = 0; i < path.size(); ++i) {
      at[static_cast<std::size_t>(path[i])] = static_cast<int>(i);
      owner[static_cast<std::size_t>(path[i])] = static_cast<int>(k);
    }
  }
  for (std::size_t k = 0; k < covering.paths.size(); ++k) {
    const std::vector<int>& path = covering.paths[k];
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const int a = path[i];
      const int b = path[i + 1];
      // The two squares beside the edge a-b: step across it in both directions.
      const int across = (b - a == 1 || a - b == 1) ? n : 1;
      for (int step : {across, -across}) {
        const int c = a + step;
        const int d = b + step;
        const bool onBoard = across == n ? (c >= 0 && c < n * n && d >= 0 && d < n * n)
                                         : (a % n + step >= 0 && a % n + step < n);
        if (!onBoard) continue;
        const std::size_t ci = static_cast<std::size_t>(c);
        const std::size_t di = static_cast<std::size_t>(d);
        if (owner[ci] != static_cast<int>(k) || owner[di] != static_cast<int>(k)) continue;
        const int j = at[ci];
        if (at[di] != j + 1 || j <= static_cast<int>(i) + 1) continue;
        Solution other = covering;
        std::vector<int>& rewired = other.paths[k];
        std::reverse(rewired.begin() + static_cast<std::ptrdiff_t>(i) + 1, rewired.begin() + j + 1);
        return other;
      }
    }
  }
  return std::nullopt;
}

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

SolveResult Solver::Decide(const Puzzle& puzzle, int limit, bool spell) {
  // On a board with few pairs, what the search has not found in its first hundred positions it seldom
  // finds in the next four hundred, while the sampled sweeps below find two coverings on most such boards.
  const bool open = static_cast<int>(puzzle.dots.size()) <= puzzle.size - 2;
  SolveResult result = Count(puzzle, limit, open && !spell ? kOpenBoardSearchBudget : kSearchBudget);
  if (result.complete) return result;
  // Most puzzles the search cannot finish have a great many coverings, and two are enough for "more
  // than one". A covering found has often a second one beside it; sweeps of the frontier counter that
  // keep only a sample of their states find coverings quickly, widening the sample while they fail.
  // Spelled coverings are left to the exact count: which ones come first is what the generator cuts
  // its levels by, and the packs are made from that order.
  if (limit == 2 && !spell) {
    const auto answered = [&](const FrontierCount& some) {
      const bool two = some.count == 2 || (some.count == 1 && !some.exact && RewiredCovering(some.solutions.front()));
      if (!two && !some.exact) return false;
      result.count = two ? 2 : some.count;
      result.complete = true;
      result.searched = false;
      result.solutions.clear();
      return true;
    };
    if (result.count == 1 && answered(FrontierCount{1, result.solutions, false})) return result;
    const auto sampled = [&](int width, int firstSide, int lastSide) {
      for (int side = firstSide; side <= lastSide; ++side) {
        if (answered(FrontierCounter::CountSome(puzzle, limit, 1, width, side))) return true;
      }
      return false;
    };
    const auto shortCount = [&](std::uint64_t budget) { return answered(FrontierCounter::Count(puzzle, limit, 0, budget)); };
    if (open) {
      // An exact count of such a board seldom ends within any short budget, so a small one, for the rare
      // board with few coverings, comes only after the narrowest samples.
      for (int width : kOpenBoardSamples) {
        if (sampled(width, 0, 3) || (width == kNarrowSample && shortCount(kOpenBoardShortCountBudget))) return result;
      }
    } else {
      // Between the first narrow samples and the rest, a short exact count: it answers the puzzles with
      // few coverings, on which sampling is only lost time.
      if (sampled(kNarrowSample, 0, 1) || shortCount(kShortCountBudget) || sampled(kNarrowSample, 2, 3) ||
          sampled(kWideSample, 0, 3)) {
        return result;
      }
    }
  }
  FrontierCount exact = FrontierCounter::Count(puzzle, limit, spell ? limit : 0);
  result.count = exact.count;
  result.complete = true;
  result.searched = false;
  result.solutions = std::move(exact.solutions);
  return result;
}

}  // namespace tonepath::levelgen
