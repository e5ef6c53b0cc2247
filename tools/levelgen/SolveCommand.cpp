#include "tools/levelgen/SolveCommand.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/Solver.h"

namespace tonepath::levelgen {

bool SolveCommand::Run(std::string_view fileText, std::ostream& out, std::ostream& errors, std::uint64_t nodeBudget) {
  std::vector<std::string> rows = LevelText::SplitRows(fileText);
  if (!rows.empty() && rows.back().empty()) rows.pop_back();
  bool allRead = true;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::string error;
    const std::optional<LevelData> level = LevelCodec::Read(rows[row], &error);
    const Puzzle puzzle = level ? PuzzleOf(level->solution) : Puzzle{};
    if (level) error = Solver::Problem(puzzle);
    if (!error.empty()) {
      out << row << " invalid\n";
      errors << "row " << row << ": " << error << "\n";
      allRead = false;
      continue;
    }
    const auto started = std::chrono::steady_clock::now();
    const SolveResult result = Solver::Count(puzzle, 2, nodeBudget);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const char* count = !result.complete ? "?" : result.count >= 2 ? "2+" : result.count == 1 ? "1" : "0";
    char line[64];
    std::snprintf(line, sizeof line, "%zu %s %.3f", row, count, ms);
    out << line << std::endl;  // a script may read each row as it comes
    if (!result.complete) {
      errors << "row " << row << ": gave up after " << result.nodes << " search positions, " << result.count
             << " coverings found\n";
      allRead = false;
    }
  }
  return allRead;
}

}  // namespace tonepath::levelgen
