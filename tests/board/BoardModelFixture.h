#pragma once
// Puts a small level straight into the level model, with no level text: pair k gets colour k + 1.

#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardCell.h"
#include "core/GameData.h"

namespace tonepath::test {

struct Pair {
  BoardCell first;
  BoardCell last;
};

inline GameData& ResetModel(int32_t size, const std::vector<Pair>& pairs) {
  auto& model = GameData::Instance();
  const auto cells = static_cast<std::size_t>(size * size);
  model.bsize = size;
  model.ColorData.assign(cells, 0);
  model.DotColorData.assign(cells, 0);
  model.paths.assign(17, {});
  model.linkedVorkets.assign(17, 0);
  model.recordedVorkets.assign(17, 0);
  model.winLinkCount = static_cast<int32_t>(pairs.size());
  model.isWin = false;
  model.isHolding = false;
  model.pickColor = -1;
  model.lasttx = -1;
  model.lastty = -1;
  model.triesCount = 0;
  model.tipUsed = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto colour = static_cast<int32_t>(k + 1);
    model.DotColorData[static_cast<std::size_t>(CellId(pairs[k].first, size))] = colour;
    model.DotColorData[static_cast<std::size_t>(CellId(pairs[k].last, size))] = colour;
  }
  return model;
}

}  // namespace tonepath::test

namespace tonepath::test {

// Why the model is inconsistent, or empty when it is consistent: every path runs from a dot of its own
// colour through distinct 4-neighbouring cells, ColorData names exactly the cells of the paths (a laid
// hint path keeps 0 on its first cell), and a pair is joined exactly when its path ends on its partner.
inline std::string ModelFault(const GameData& model, bool hintStartDotsUncoloured = false) {
  const int32_t n = model.bsize;
  const auto cells = static_cast<std::size_t>(n * n);
  if (model.ColorData.size() != cells || model.DotColorData.size() != cells) return "cell arrays";
  std::vector<int32_t> owner(cells, 0);
  for (std::size_t c = 1; c < model.paths.size(); ++c) {
    const auto& path = model.paths[c];
    const auto colour = static_cast<int32_t>(c);
    for (std::size_t i = 0; i < path.size(); ++i) {
      const int32_t cell = path[i];
      if (cell < 0 || static_cast<std::size_t>(cell) >= cells) return "cell outside the board";
      auto& o = owner[static_cast<std::size_t>(cell)];
      if (o != 0) return "cell in two paths or twice in one";
      o = colour;
      if (i == 0) {
        if (model.DotColorData[static_cast<std::size_t>(cell)] != colour) return "path does not start at its dot";
        continue;
      }
      const BoardCell a = CellAt(path[i - 1], n);
      const BoardCell b = CellAt(cell, n);
      if (std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1) return "path not contiguous";
    }
    const bool joined = path.size() > 1 && model.DotColorData[static_cast<std::size_t>(path.back())] == colour;
    if (c < model.linkedVorkets.size() && (model.linkedVorkets[c] == 1) != joined)
      return "joined flag of colour " + std::to_string(c);
  }
  for (std::size_t cell = 0; cell < cells; ++cell) {
    int32_t expected = owner[cell];
    const bool firstOfPath = expected != 0 && model.paths[static_cast<std::size_t>(expected)].front() ==
                                                  static_cast<int32_t>(cell);
    if (hintStartDotsUncoloured && firstOfPath && model.ColorData[cell] == 0) continue;
    if (model.ColorData[cell] != expected) return "ColorData disagrees with paths at " + std::to_string(cell);
  }
  return {};
}

// Why a held stroke is inconsistent, or empty: while a stroke is held, its colour's path exists and ends at
// the stroke's end cell.
inline std::string HoldFault(const GameData& model) {
  if (!model.isHolding) return {};
  if (model.pickColor <= 0 || static_cast<std::size_t>(model.pickColor) >= model.paths.size()) return "held colour";
  const auto& held = model.paths[static_cast<std::size_t>(model.pickColor)];
  if (held.empty()) return "holding an empty path";
  if (held.back() != model.lasttx + model.lastty * model.bsize) return "the stroke's end is not the held path's end";
  return {};
}

}  // namespace tonepath::test
