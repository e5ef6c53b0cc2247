/*
 * Counts the coverings of each row's puzzle and prints one result line per row. A row passes
 * through the reader and then Solver::Problem, and a failure in either leaves its text in the one
 * `error` string that decides whether the row is solved. A bad row does not stop the rows after
 * it.
 */
#include "tools/levelgen/SolveCommand.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelText.h"
#include "tools/levelgen/FrontierCounter.h"
#include "tools/levelgen/LevelCodec.h"
#include "tools/levelgen/Solver.h"

namespace tonepath::levelgen {

bool SolveCommand::Run(std::string_view fileText, std::ostream& out, std::ostream& errors, bool countAll) {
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
    // Reading and checking are done by now, so the time covers only the count.
    const auto started = std::chrono::steady_clock::now();
    std::string count;
    if (countAll) {
      count = FrontierCounter::CountAll(puzzle).ToString();
    } else {
      // The limit of 2 ends the count at the second covering, so 2 means two or more.
      const int found = Solver::Decide(puzzle, 2).count;
      count = found >= 2 ? "2+" : std::to_string(found);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // Formatted apart from `out`, whose own number settings stay unchanged.
    char milliseconds[32];
    std::snprintf(milliseconds, sizeof milliseconds, "%.3f", ms);
    out << row << ' ' << count << ' ' << milliseconds << std::endl;  // a script may read each row as it comes
  }
  return allRead;
}

}  // namespace tonepath::levelgen
