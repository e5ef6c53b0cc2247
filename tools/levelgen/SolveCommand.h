// `levelgen solve FILE`: one output line per level text of the file, "ROW COUNT MS" separated by single
// spaces (the row from 0; the number of coverings as 0, 1 or 2+; the milliseconds the count took), so
// scripts can read it. A row that holds no puzzle prints "ROW invalid" and its reason goes to `errors`.
// Only each path's first and last point are used, so paths may hold just their dots.
//
// Levels are proven in well under a million search positions, but dots thrown onto a large open board
// (one pair on 12 x 12, say) can send an exact count through far more. Such a row prints "ROW ? MS"
// after `nodeBudget` positions, the count found so far goes to `errors`, and the next row follows.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

namespace tonepath::levelgen {

class SolveCommand {
 public:
  static constexpr std::uint64_t kNodeBudget = 1'000'000;

  // Returns false when some row held no puzzle or was given up. A final newline does not make an extra
  // row.
  static bool Run(std::string_view fileText, std::ostream& out, std::ostream& errors, std::uint64_t nodeBudget = kNodeBudget);
};

}  // namespace tonepath::levelgen
