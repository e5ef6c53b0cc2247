#include "tools/levelgen/Generator.h"

#include <algorithm>
#include <array>

#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/Solver.h"

namespace tonepath::levelgen {
namespace {

using Path = std::vector<int>;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

class Grid {
 public:
  explicit Grid(int size) : size_(size), owner_(At(size * size), -1) {}

  int size() const { return size_; }
  int& owner(int cell) { return owner_[At(cell)]; }

  int Neighbours(int cell, std::array<int, 4>& out) const {
    const int x = cell % size_;
    const int y = cell / size_;
    int count = 0;
    if (x > 0) out[At(count++)] = cell - 1;
    if (x + 1 < size_) out[At(count++)] = cell + 1;
    if (y > 0) out[At(count++)] = cell - size_;
    if (y + 1 < size_) out[At(count++)] = cell + size_;
    return count;
  }

  int EmptyNeighbours(int cell) const {
    std::array<int, 4> around{};
    const int count = Neighbours(cell, around);
    int empty = 0;
    for (int i = 0; i < count; ++i) empty += owner_[At(around[At(i)])] < 0 ? 1 : 0;
    return empty;
  }

  // The walk of path `k` standing on `head` may step onto `next` when that cell is free and touches no
  // other cell of the walk.
  bool CanStep(int k, int head, int next) const {
    if (owner_[At(next)] >= 0) return false;
    std::array<int, 4> around{};
    const int count = Neighbours(next, around);
    for (int i = 0; i < count; ++i) {
      if (around[At(i)] != head && owner_[At(around[At(i)])] == k) return false;
    }
    return true;
  }

 private:
  int size_;
  std::vector<int> owner_;
};

bool Adjacent(int a, int b, int size) {
  return (a / size == b / size && (a - b == 1 || b - a == 1)) || a - b == size || b - a == size;
}

// The path made by joining two paths end to end, or nothing when no ends meet or the result touches itself.
std::optional<Path> Joined(const Path& p, const Path& q, int size, Rng& rng) {
  std::array<Path, 4> ways;
  int count = 0;
  const auto add = [&](const Path& first, const Path& second, bool reverseFirst, bool reverseSecond) {
    Path joined = first;
    if (reverseFirst) std::reverse(joined.begin(), joined.end());
    Path tail = second;
    if (reverseSecond) std::reverse(tail.begin(), tail.end());
    if (!Adjacent(joined.back(), tail.front(), size)) return;
    joined.insert(joined.end(), tail.begin(), tail.end());
    if (!LevelRules::TouchesItself(joined, size)) ways[At(count++)] = std::move(joined);
  };
  add(p, q, false, false);
  add(p, q, false, true);
  add(p, q, true, false);
  add(p, q, true, true);
  if (count == 0) return std::nullopt;
  return ways[At(rng.Below(count))];
}

void GrowWalk(Grid& grid, int k, Path& path, int goal, Rng& rng) {
  bool turned = false;
  while (static_cast<int>(path.size()) < goal) {
    std::array<int, 4> around{};
    const int count = grid.Neighbours(path.back(), around);
    std::array<int, 4> steps{};
    int stepCount = 0;
    for (int i = 0; i < count; ++i) {
      if (grid.CanStep(k, path.back(), around[At(i)])) steps[At(stepCount++)] = around[At(i)];
    }
    if (stepCount == 0) {
      if (turned) return;
      turned = true;
      std::reverse(path.begin(), path.end());
      continue;
    }
    int pick = rng.Below(stepCount);
    if (rng.Chance(60)) {
      // Hugging walls and other paths leaves fewer stranded cells behind.
      for (int i = 0; i < stepCount; ++i) {
        if (grid.EmptyNeighbours(steps[At(i)]) < grid.EmptyNeighbours(steps[At(pick)])) pick = i;
      }
    }
    grid.owner(steps[At(pick)]) = k;
    path.push_back(steps[At(pick)]);
  }
}

// Ways to place a short path `s`: joined end to end onto another path, or spliced onto another path's
// side, which cuts that path there and leaves its far part as a path of its own.
struct Placement {
  std::size_t target = 0;
  Path joined;
  Path rest;  // empty for an end-to-end join
};

std::vector<Placement> Placements(const std::vector<Path>& paths, std::size_t s, int size, Rng& rng) {
  std::vector<Placement> found;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    if (p == s) continue;
    if (auto joined = Joined(paths[p], paths[s], size, rng)) found.push_back({p, std::move(*joined), {}});
  }
  if (!found.empty()) return found;
  Path forward = paths[s];
  Path backward(forward.rbegin(), forward.rend());
  for (std::size_t p = 0; p < paths.size(); ++p) {
    if (p == s) continue;
    const Path& other = paths[p];
    for (std::size_t i = 0; i < other.size(); ++i) {
      for (const Path* piece : {&forward, &backward}) {
        // other[0..i] then the piece, leaving other[i+1..]; or the piece then other[i..], leaving other[0..i-1].
        if (Adjacent(other[i], piece->front(), size) && i + 1 < other.size()) {
          Path joined(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(i + 1));
          joined.insert(joined.end(), piece->begin(), piece->end());
          if (!LevelRules::TouchesItself(joined, size)) {
            found.push_back({p, std::move(joined), Path(other.begin() + static_cast<std::ptrdiff_t>(i + 1), other.end())});
          }
        }
        if (Adjacent(piece->back(), other[i], size) && i > 0) {
          Path joined = *piece;
          joined.insert(joined.end(), other.begin() + static_cast<std::ptrdiff_t>(i), other.end());
          if (!LevelRules::TouchesItself(joined, size)) {
            found.push_back({p, std::move(joined), Path(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(i))});
          }
        }
      }
    }
  }
  // Prefer splices that leave no new short path behind.
  const auto longEnough = [](const Placement& placement) {
    return placement.rest.size() >= static_cast<std::size_t>(LevelRules::kMinPathCells);
  };
  if (std::any_of(found.begin(), found.end(), longEnough)) {
    found.erase(std::remove_if(found.begin(), found.end(), [&](const Placement& pl) { return !longEnough(pl); }), found.end());
  }
  return found;
}

// Places every path shorter than three cells onto its neighbours; false when one cannot be placed.
bool AbsorbShortPaths(std::vector<Path>& paths, int size, Rng& rng) {
  const auto isShort = [](const Path& p) { return p.size() < static_cast<std::size_t>(LevelRules::kMinPathCells); };
  for (int round = 0; round < 4 * size * size; ++round) {
    const auto shortPath = std::find_if(paths.begin(), paths.end(), isShort);
    if (shortPath == paths.end()) return true;
    const auto s = static_cast<std::size_t>(shortPath - paths.begin());
    std::vector<Placement> placements = Placements(paths, s, size, rng);
    if (placements.empty()) return false;
    Placement& chosen = placements[At(rng.Below(static_cast<int>(placements.size())))];
    paths[chosen.target] = std::move(chosen.joined);
    if (chosen.rest.empty()) {
      paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(s));
    } else {
      paths[s] = std::move(chosen.rest);
    }
  }
  return false;
}

// Joins random pairs of paths whose ends meet until only `target` are left or no join is possible.
void JoinDown(std::vector<Path>& paths, std::size_t target, int size, Rng& rng) {
  while (paths.size() > target) {
    std::vector<std::pair<std::size_t, std::size_t>> options;
    for (std::size_t p = 0; p < paths.size(); ++p) {
      for (std::size_t q = p + 1; q < paths.size(); ++q) {
        if (Joined(paths[p], paths[q], size, rng)) options.emplace_back(p, q);
      }
    }
    if (options.empty()) return;
    const auto [p, q] = options[At(rng.Below(static_cast<int>(options.size())))];
    paths[p] = *Joined(paths[p], paths[q], size, rng);
    paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(q));
  }
}

// Cuts one path where `other` differs from `solution`, so the dots pin that place; false when no path
// there is long enough to cut into two of at least three cells.
bool CutWhereAmbiguous(Solution& solution, const Solution& other, Rng& rng) {
  const std::vector<int> mine = OwnerGrid(solution);
  const std::vector<int> theirs = OwnerGrid(other);
  std::vector<int> differing;
  for (std::size_t cell = 0; cell < mine.size(); ++cell) {
    if (mine[cell] != theirs[cell]) differing.push_back(static_cast<int>(cell));
  }
  const int minCells = LevelRules::kMinPathCells;
  const std::size_t offset = differing.empty() ? 0 : At(rng.Below(static_cast<int>(differing.size())));
  for (std::size_t n = 0; n < differing.size(); ++n) {
    const int cell = differing[(n + offset) % differing.size()];
    Path& path = solution.paths[At(mine[At(cell)])];
    const int length = static_cast<int>(path.size());
    if (length < 2 * minCells) continue;
    const int where = static_cast<int>(std::find(path.begin(), path.end(), cell) - path.begin());
    // Cut just before or after the differing cell, kept inside the range that leaves both halves long
    // enough, and a cell further in when there is room, since three-cell paths are dull.
    const int margin = length >= 2 * minCells + 2 ? minCells + 1 : minCells;
    const int cut = std::clamp(where + rng.Below(2), margin, length - margin);
    Path tail(path.begin() + cut, path.end());
    path.resize(At(cut));
    solution.paths.push_back(std::move(tail));
    return true;
  }
  return false;
}

// A path of three cells, or a straight one, is drawn at a glance.
bool IsDull(const Path& path) {
  if (path.size() <= static_cast<std::size_t>(LevelRules::kMinPathCells)) return true;
  const int step = path[1] - path[0];
  for (std::size_t i = 2; i < path.size(); ++i) {
    if (path[i] - path[i - 1] != step) return false;
  }
  return true;
}

bool TooDull(const Solution& solution) {
  const auto dull = std::count_if(solution.paths.begin(), solution.paths.end(), [](const Path& p) { return IsDull(p); });
  return dull > static_cast<std::ptrdiff_t>(solution.paths.size()) / Generator::kPairsPerDullPath;
}

// Writes the paths in reading order of their first dot, each from its lower-numbered dot, so a level's
// text and colours do not depend on the order the walks happened to be made in.
void PutInReadingOrder(Solution& solution) {
  for (Path& path : solution.paths) {
    if (path.back() < path.front()) std::reverse(path.begin(), path.end());
  }
  std::sort(solution.paths.begin(), solution.paths.end(), [](const Path& a, const Path& b) { return a.front() < b.front(); });
}

// A level's difficulty is the search's work to prove it, so a covering the frontier counter proved unique
// is searched again within the proof budget; false when the search needs more.
bool Graded(const Solution& solution, SolveResult& proof) {
  if (proof.searched) return true;
  proof = Solver::Count(PuzzleOf(solution), 2, Generator::kProofBudget);
  return proof.complete;
}

}  // namespace

std::optional<Solution> Generator::RandomCover(int size, int targetPairs, Rng& rng) {
  Grid grid(size);
  std::vector<Path> paths;
  const int cells = size * size;
  const int longest = std::max(4, 2 * cells / std::max(1, targetPairs));
  for (;;) {
    // Start where the board is tightest, so corners and pockets are not left stranded.
    std::vector<int> starts;
    int fewest = 5;
    for (int cell = 0; cell < cells; ++cell) {
      if (grid.owner(cell) >= 0) continue;
      const int free = grid.EmptyNeighbours(cell);
      if (free < fewest) {
        fewest = free;
        starts.clear();
      }
      if (free == fewest) starts.push_back(cell);
    }
    if (starts.empty()) break;
    const int k = static_cast<int>(paths.size());
    Path path{starts[At(rng.Below(static_cast<int>(starts.size())))]};
    grid.owner(path.front()) = k;
    GrowWalk(grid, k, path, rng.Between(LevelRules::kMinPathCells, longest), rng);
    paths.push_back(std::move(path));
  }
  if (!AbsorbShortPaths(paths, size, rng)) return std::nullopt;
  JoinDown(paths, At(targetPairs), size, rng);
  return Solution{size, std::move(paths)};
}

Solution Generator::RandomWindingCover(int size, int pieces, int moves, Rng& rng) {
  Path path;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) path.push_back(y * size + ((y & 1) != 0 ? size - 1 - x : x));
  }
  // A backbite: the end steps onto a neighbour further along the path, and the part between them turns
  // round, so the path keeps visiting every cell once.
  Grid grid(size);
  std::vector<int> at(At(size * size));
  for (int move = 0; move < moves; ++move) {
    if (rng.Chance(50)) std::reverse(path.begin(), path.end());
    for (std::size_t i = 0; i < path.size(); ++i) at[At(path[i])] = static_cast<int>(i);
    std::array<int, 4> around{};
    const int count = grid.Neighbours(path.front(), around);
    const int next = at[At(around[At(rng.Below(count))])];
    if (next >= 2) std::reverse(path.begin(), path.begin() + next);
  }
  const int cells = size * size;
  const int wanted = std::clamp(pieces, 1, cells / LevelRules::kMinPathCells);
  // Spare cells beyond the shortest pieces, spread at random over the cuts.
  const int spare = cells - wanted * LevelRules::kMinPathCells;
  std::vector<int> cuts;
  for (int i = 0; i + 1 < wanted; ++i) cuts.push_back(rng.Between(0, spare));
  std::sort(cuts.begin(), cuts.end());
  for (int i = 0; i + 1 < wanted; ++i) cuts[At(i)] += (i + 1) * LevelRules::kMinPathCells;
  cuts.push_back(cells);
  Solution solution{size, {}};
  int from = 0;
  for (int cut : cuts) {
    solution.paths.emplace_back(path.begin() + from, path.begin() + cut);
    from = cut;
  }
  return solution;
}

std::optional<GeneratedLevel> Generator::Make(const PackProfile& profile, std::uint64_t seed) {
  Rng rng(seed);
  const int target = rng.Between(profile.minPairs, profile.maxPairs);
  std::optional<Solution> cover = RandomCover(profile.size, target, rng);
  if (!cover) return std::nullopt;
  Solution solution = std::move(*cover);
  SolveResult proof;
  for (;;) {
    const int pairs = static_cast<int>(solution.paths.size());
    if (pairs < profile.minPairs || pairs > profile.maxPairs) return std::nullopt;
    // The solver's path is fixed by the order of the pairs, so prove the level in the order it is written.
    PutInReadingOrder(solution);
    proof = Solver::Decide(PuzzleOf(solution), 2, true);
    if (proof.count == 0) return std::nullopt;
    if (proof.count == 1) break;
    const std::vector<int> mine = OwnerGrid(solution);
    const auto other = std::find_if(proof.solutions.begin(), proof.solutions.end(),
                                    [&](const Solution& s) { return OwnerGrid(s) != mine; });
    if (other == proof.solutions.end() || !CutWhereAmbiguous(solution, *other, rng)) return std::nullopt;
  }
  if (!Graded(solution, proof)) return std::nullopt;
  // Cutting may have left more pairs than drawn, and dull paths: join neighbouring paths again while the
  // covering stays unique, which gives fewer and longer paths. Once the drawn count is reached, only joins
  // that take up a dull path are tried, and only while there are too many of those.
  for (;;) {
    const int pairs = static_cast<int>(solution.paths.size());
    const bool overTarget = pairs > target;
    if (!overTarget && (pairs <= profile.minPairs || !TooDull(solution))) break;
    std::vector<std::pair<std::size_t, std::size_t>> options;
    for (std::size_t p = 0; p < solution.paths.size(); ++p) {
      for (std::size_t q = p + 1; q < solution.paths.size(); ++q) {
        if (!overTarget && !IsDull(solution.paths[p]) && !IsDull(solution.paths[q])) continue;
        if (Joined(solution.paths[p], solution.paths[q], profile.size, rng)) options.emplace_back(p, q);
      }
    }
    bool joinedOne = false;
    for (int attempt = 0; attempt < kJoinAttempts && !options.empty() && !joinedOne; ++attempt) {
      const std::size_t pick = At(rng.Below(static_cast<int>(options.size())));
      const auto [p, q] = options[pick];
      options.erase(options.begin() + static_cast<std::ptrdiff_t>(pick));
      Solution trial = solution;
      trial.paths[p] = *Joined(trial.paths[p], trial.paths[q], profile.size, rng);
      trial.paths.erase(trial.paths.begin() + static_cast<std::ptrdiff_t>(q));
      PutInReadingOrder(trial);
      SolveResult result = Solver::Decide(PuzzleOf(trial), 2);
      if (result.count == 1 && Graded(trial, result)) {
        solution = std::move(trial);
        proof = std::move(result);
        joinedOne = true;
      }
    }
    if (!joinedOne) break;
  }
  if (TooDull(solution)) return std::nullopt;
  // A level the obvious moves alone solve asks nothing of the player.
  if (proof.Difficulty() == 0) return std::nullopt;
  return GeneratedLevel{std::move(solution), proof.Difficulty(), proof.nodes};
}

}  // namespace tonepath::levelgen
