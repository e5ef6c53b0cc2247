// The human-readable summary `generate` and `check` print for a pack: its pair counts and the profile
// of its difficulty (`SolveResult::Difficulty` of each level's proof) from the first level to the last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/PackProfile.h"

namespace tonepath::levelgen {

class PackReport {
 public:
  static std::string Describe(const PackProfile& profile, const std::vector<int>& pairCounts,
                              const std::vector<std::uint64_t>& difficulty);

  // The middle value of the difficulties, 0 for none.
  static std::uint64_t Median(std::vector<std::uint64_t> difficulty);
};

}  // namespace tonepath::levelgen
