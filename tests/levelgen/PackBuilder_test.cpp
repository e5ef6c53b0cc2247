#include "tools/levelgen/PackBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>

#include "tools/levelgen/Symmetry.h"
#include "tools/levelgen/TextFile.h"

namespace tonepath::levelgen {
namespace {

constexpr PackProfile kSmall{0, 6, 15, 5, 7};

TEST(PackBuilder, TheSameSeedGivesTheSamePackOnAnyNumberOfThreads) {
  const BuiltPack alone = PackBuilder::Build(kSmall, 99, 1);
  const BuiltPack shared = PackBuilder::Build(kSmall, 99, 5);
  ASSERT_EQ(alone.levels.size(), 15u);
  ASSERT_EQ(shared.levels.size(), 15u);
  for (std::size_t i = 0; i < alone.levels.size(); ++i) {
    EXPECT_EQ(alone.levels[i].solution.paths, shared.levels[i].solution.paths) << i;
  }
  EXPECT_EQ(alone.candidates, shared.candidates);
  const BuiltPack other = PackBuilder::Build(kSmall, 100, 5);
  EXPECT_NE(other.levels[7].solution.paths, alone.levels[7].solution.paths);
}

TEST(PackBuilder, APackRisesInDifficultyAndHoldsNoRepeats) {
  const BuiltPack pack = PackBuilder::Build(kSmall, 7, 3);
  std::set<std::vector<int>> keys;
  for (std::size_t i = 0; i < pack.levels.size(); ++i) {
    if (i > 0) {
      EXPECT_LE(pack.levels[i - 1].difficulty, pack.levels[i].difficulty);
    }
    keys.insert(Symmetry::CanonicalKey(PuzzleOf(pack.levels[i].solution)));
  }
  EXPECT_EQ(keys.size(), pack.levels.size());
  EXPECT_EQ(pack.candidates - pack.rejected - pack.repeats, pack.levels.size() * PackBuilder::kPoolFactor);
  // The pool is sampled from its easiest to its hardest level.
  EXPECT_LT(pack.levels.front().difficulty, pack.levels.back().difficulty);
}

// The shipped packs are what `levelgen generate` makes from its default seed, byte for byte: nobody
// edited them by hand, and a change to the generator cannot land without the packs it makes.
TEST(PackBuilder, TheShippedPacksAreTheDefaultSeedsOutput) {
  const std::filesystem::path shipped = std::filesystem::path(TONEPATH_SOURCE_DIR) / "data" / "levels";
  const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  for (const PackProfile& profile : kPackProfiles) {
    SCOPED_TRACE("pack " + std::to_string(profile.pack));
    const std::optional<std::string> text = ReadTextFile(shipped / std::to_string(profile.pack));
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == PackBuilder::Text(PackBuilder::Build(profile, PackBuilder::kDefaultSeed, threads)));
  }
}

}  // namespace
}  // namespace tonepath::levelgen
