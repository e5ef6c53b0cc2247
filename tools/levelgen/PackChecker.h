// `levelgen check`: every rule of the built-in packs, run over the pack files as shipped.
//
// Per level: the game's validity test, the pack's board size and pair range, the solution rules of
// `LevelRules`, colours 1..n in path order, the writer's compact form byte for byte, and a covering that
// the solver proves unique from the dots alone. Per pack: the level count, no two levels alike up to
// symmetry and colour renaming, difficulty never falling from one level to the next. Across packs: each
// pack's median difficulty above the one before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levelgen/PackProfile.h"

namespace tonepath::levelgen {

struct PackCheck {
  std::vector<std::string> problems;          // "pack P row R: what is wrong", empty when all is well
  std::vector<int> pairCounts;                // per readable level, in row order
  std::vector<std::uint64_t> difficulty;      // per readable level, in row order
};

class PackChecker {
 public:
  static PackCheck CheckPack(const PackProfile& profile, std::string_view packText);

  // Checks the files "0" to "5" of the folder; `reports` (when given) receives one summary per pack.
  static std::vector<std::string> CheckFolder(const std::filesystem::path& folder, std::vector<std::string>* reports = nullptr);
};

}  // namespace tonepath::levelgen
