/*
 * Runs the pack rules over pack texts and gathers the breaches as messages instead of stopping at
 * the first. CheckPack goes row by row; a row that yields no usable puzzle is reported and
 * skipped, while the others also feed the lists of pair counts and difficulties. CheckFolder calls
 * it for the profiles in their listed order, takes a median from those difficulties and compares
 * it with the last one it got, so that order matters.
 */
#include "tools/levelgen/PackChecker.h"

#include <map>

#include "core/LevelText.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/LevelRules.h"
#include "tools/levelgen/PackReport.h"
#include "tools/levelgen/Solver.h"
#include "tools/levelgen/Symmetry.h"
#include "tools/levelgen/TextFile.h"

namespace tonepath::levelgen {

PackCheck PackChecker::CheckPack(const PackProfile& profile, std::string_view packText) {
  PackCheck check;
  std::vector<std::string> rows = LevelText::SplitRows(packText);
  // A final newline leaves one empty piece after the last level; that is how a text file ends.
  if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
  const std::string pack = "pack " + std::to_string(profile.pack);
  if (rows.size() != static_cast<std::size_t>(profile.levels)) {
    check.problems.push_back(pack + ": " + std::to_string(rows.size()) + " rows, expected " + std::to_string(profile.levels));
  }
  std::map<std::vector<int>, std::size_t> seen;
  std::uint64_t previous = 0;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string where = pack + " row " + std::to_string(row) + ": ";
    const auto report = [&](const std::string& problem) { check.problems.push_back(where + problem); };
    std::string error;
    const std::optional<LevelData> level = LevelCodec::Read(rows[row], &error);
    if (!level) {
      report(error);
      // An unreadable row leaves `previous` and the result lists as they were, so the next usable
      // row is compared with the last one measured.
      continue;
    }
    const Solution& solution = level->solution;
    const int pairs = static_cast<int>(solution.paths.size());
    if (solution.size != profile.size) report("board size " + std::to_string(solution.size) + ", expected " + std::to_string(profile.size));
    if (pairs < profile.minPairs || pairs > profile.maxPairs) {
      report(std::to_string(pairs) + " pairs, outside " + std::to_string(profile.minPairs) + " to " + std::to_string(profile.maxPairs));
    }
    for (const std::string& problem : LevelRules::Problems(solution)) report(problem);
    // Lengths are compared first, so the loop only indexes lists of equal length; three paths need
    // exactly the colours 1, 2, 3.
    bool coloursInOrder = level->colours.size() == solution.paths.size();
    for (std::size_t k = 0; coloursInOrder && k < level->colours.size(); ++k) {
      coloursInOrder = level->colours[k] == static_cast<int>(k + 1);
    }
    if (!coloursInOrder) report("the colour list is not 1 to " + std::to_string(pairs) + " in path order");
    if (LevelCodec::Write(solution) != rows[row]) report("not in the writer's compact form");

    const Puzzle puzzle = PuzzleOf(solution);
    // This must come before the solver: Count returns a default result for a puzzle that Problem
    // rejects, which would hide the reason.
    if (const std::string problem = Solver::Problem(puzzle); !problem.empty()) {
      report(problem);
      continue;
    }
    const SolveResult result = Solver::Count(puzzle, 2);
    if (result.count != 1) {
      report(result.count == 0 ? "the dots allow no covering" : "the dots allow more than one covering");
    }
    // emplace keeps the first row stored under a key, so a third copy is also reported against the
    // earliest row.
    const auto [other, inserted] = seen.emplace(Symmetry::CanonicalKey(puzzle), row);
    if (!inserted) report("the same level as row " + std::to_string(other->second) + " up to symmetry");
    if (result.Difficulty() < previous) {
      report("difficulty " + std::to_string(result.Difficulty()) + " falls below the row before (" + std::to_string(previous) + ")");
    }
    // Taken even after a fall, so difficulties 5, 9, 7, 8 give one problem, at the 7; equal
    // neighbours pass.
    previous = result.Difficulty();
    check.pairCounts.push_back(pairs);
    check.difficulty.push_back(result.Difficulty());
  }
  return check;
}

std::vector<std::string> PackChecker::CheckFolder(const std::filesystem::path& folder, std::vector<std::string>* reports) {
  std::vector<std::string> problems;
  std::uint64_t previousMedian = 0;
  for (const PackProfile& profile : kPackProfiles) {
    const std::filesystem::path file = folder / std::to_string(profile.pack);
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
      problems.push_back("pack " + std::to_string(profile.pack) + ": cannot read " + file.string());
      continue;
    }
    PackCheck check = CheckPack(profile, *text);
    problems.insert(problems.end(), check.problems.begin(), check.problems.end());
    const std::uint64_t median = PackReport::Median(check.difficulty);
    // Equal medians are a problem here, unlike equal difficulties within a pack. A pack with no
    // measured level has median 0 and so is reported too, except pack 0, which has nothing before
    // it.
    if (profile.pack > 0 && median <= previousMedian) {
      problems.push_back("pack " + std::to_string(profile.pack) + ": median difficulty " + std::to_string(median) +
                         " is not above the pack before (" + std::to_string(previousMedian) + ")");
    }
    previousMedian = median;
    if (reports != nullptr) reports->push_back(PackReport::Describe(profile, check.pairCounts, check.difficulty));
  }
  return problems;
}

}  // namespace tonepath::levelgen
