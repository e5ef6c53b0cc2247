// `levelgen solve FILE`: one output line per level text of the file, "ROW COUNT MS" separated by single
// spaces (the row from 0; the number of coverings as 0, 1 or 2+; the milliseconds the count took), so
// scripts can read it. A row that holds no puzzle prints "ROW invalid" and its reason goes to `errors`.
// Only each path's first and last point are used, so paths may hold just their dots.
//
// Every puzzle the solver can take gets its answer: `Solver::Decide` falls back to the frontier counter
// where the search would take long. With `countAll`, COUNT is the exact number of coverings instead,
// in decimal: open boards with few pairs have far more than 64 bits can hold.
#pragma once

#include <ostream>
#include <string_view>

namespace tonepath::levelgen {

class SolveCommand {
 public:
  // Returns false when some row held no puzzle. A final newline does not make an extra row.
  static bool Run(std::string_view fileText, std::ostream& out, std::ostream& errors, bool countAll = false);
};

}  // namespace tonepath::levelgen
