/*
 * Turns a pack's measured numbers into text and supplies the median. The difficulties must arrive
 * in pack order, since the tenths and the first and last values are read by position.
 */
#include "tools/levelgen/PackReport.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace tonepath::levelgen {

// Sorts its own copy, so the caller's pack order survives. An even count gives the upper middle:
// 3, 5, 8, 9 gives 8.
std::uint64_t PackReport::Median(std::vector<std::uint64_t> difficulty) {
  if (difficulty.empty()) return 0;
  std::sort(difficulty.begin(), difficulty.end());
  return difficulty[difficulty.size() / 2];
}

std::string PackReport::Describe(const PackProfile& profile, const std::vector<int>& pairCounts,
                                 const std::vector<std::uint64_t>& difficulty) {
  std::ostringstream out;
  out << "pack " << profile.pack << " (" << profile.size << " x " << profile.size << "): " << difficulty.size()
      << " levels, pairs";
  std::map<int, int> byPairs;
  for (int pairs : pairCounts) ++byPairs[pairs];
  for (const auto& [pairs, count] : byPairs) out << ' ' << pairs << ':' << count;
  out << "\n  difficulty by tenth of the pack (mean of each tenth):";
  const std::size_t n = difficulty.size();
  for (std::size_t tenth = 0; tenth < 10 && n > 0; ++tenth) {
    const std::size_t from = tenth * n / 10;
    // With fewer than ten levels a tenth can be empty; taking at least one level avoids dividing
    // by zero. For n = 5 the second tenth is level 0 again.
    const std::size_t to = std::max(from + 1, (tenth + 1) * n / 10);
    std::uint64_t sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += difficulty[i];
    out << ' ' << sum / (to - from);
  }
  if (n > 0) {
    out << "\n  first " << difficulty.front() << ", median " << Median(difficulty) << ", last " << difficulty.back();
  }
  out << '\n';
  return out.str();
}

}  // namespace tonepath::levelgen
