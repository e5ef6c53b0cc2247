// The plain means the solver's tests check it by: a brute-force count of coverings, and a check that a
// solution found really is a covering of its puzzle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/levelgen/Puzzle.h"

namespace tonepath::levelgen {

// Counts every covering by the plainest search there is: walk each pair's path in turn through free
// cells, count the walks that leave no cell empty. Slow, but with nothing in it to get wrong.
class BruteForce {
 public:
  explicit BruteForce(const Puzzle& puzzle) : puzzle_(puzzle), owner_(Cells(), kFree) {
    for (const auto& dots : puzzle.dots) {
      for (int cell : dots) owner_[static_cast<std::size_t>(cell)] = kDot;
    }
  }

  long Count() {
    count_ = 0;
    StartPair(0);
    return count_;
  }

 private:
  static constexpr int kFree = -1;
  static constexpr int kDot = -2;

  std::size_t Cells() const { return static_cast<std::size_t>(puzzle_.size * puzzle_.size); }

  void StartPair(std::size_t pair) {
    if (pair == puzzle_.dots.size()) {
      if (std::none_of(owner_.begin(), owner_.end(), [](int o) { return o == kFree; })) ++count_;
      return;
    }
    Walk(pair, puzzle_.dots[pair][0]);
  }

  void Walk(std::size_t pair, int cell) {
    const int n = puzzle_.size;
    const int x = cell % n;
    const int y = cell / n;
    const int around[4] = {x > 0 ? cell - 1 : -1, x + 1 < n ? cell + 1 : -1, y > 0 ? cell - n : -1, y + 1 < n ? cell + n : -1};
    for (int next : around) {
      if (next < 0) continue;
      if (next == puzzle_.dots[pair][1]) {
        StartPair(pair + 1);
      } else if (owner_[static_cast<std::size_t>(next)] == kFree) {
        owner_[static_cast<std::size_t>(next)] = static_cast<int>(pair);
        Walk(pair, next);
        owner_[static_cast<std::size_t>(next)] = kFree;
      }
    }
  }

  const Puzzle& puzzle_;
  std::vector<int> owner_;
  long count_ = 0;
};

inline void ExpectSolutionsCover(const Puzzle& puzzle, const std::vector<Solution>& solutions) {
  for (const Solution& solution : solutions) {
    ASSERT_EQ(solution.paths.size(), puzzle.dots.size());
    std::vector<int> seen(static_cast<std::size_t>(puzzle.size * puzzle.size), 0);
    for (std::size_t k = 0; k < solution.paths.size(); ++k) {
      const auto& path = solution.paths[k];
      EXPECT_EQ(path.front(), puzzle.dots[k][0]);
      EXPECT_EQ(path.back(), puzzle.dots[k][1]);
      for (std::size_t i = 0; i < path.size(); ++i) {
        ++seen[static_cast<std::size_t>(path[i])];
        if (i > 0) {
          const int dx = std::abs(path[i] % puzzle.size - path[i - 1] % puzzle.size);
          const int dy = std::abs(path[i] / puzzle.size - path[i - 1] / puzzle.size);
          EXPECT_EQ(dx + dy, 1);
        }
      }
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
  }
}

}  // namespace tonepath::levelgen
