/*
 * Turns pointer events on board cells into changes of the paths in GameData and a list of effects
 * for the caller to carry out. Press starts or reopens a path, Move extends it, shortens it or
 * cuts into another, and Release ends the stroke and may ask for a win check. Each of the three
 * begins by clearing the shared effect list, so the caller must use the returned reference before
 * the next call. Pick screens the cells for Press and Move and stores the accepted one in tx, ty
 * and cellId.
 */
#include "board/StrokeLogic.h"

#include <cstdlib>

#include "core/GameData.h"

namespace tonepath {

namespace {

std::size_t Index(int32_t i) { return static_cast<std::size_t>(i); }

// A colour the model has a path and joined flag for. A colour outside the arrays (a damaged level) is
// treated as no colour, so nothing is ever indexed out of range.
bool HasColour(const GameData& model, int32_t colour) {
  return colour > 0 && Index(colour) < model.paths.size() && Index(colour) < model.linkedVorkets.size();
}

// The caller must have checked the colour with HasColour. recordedVorkets may be shorter, so it
// has its own check.
void SetJoined(GameData& model, int32_t colour, int32_t joined) {
  model.linkedVorkets[Index(colour)] = joined;
  if (Index(colour) < model.recordedVorkets.size()) model.recordedVorkets[Index(colour)] = joined;
}

int32_t PathLength(const GameData& model, int32_t colour) {
  return static_cast<int32_t>(model.paths[Index(colour)].size());
}

}  // namespace

// Accepts a cell that is on the board, covered by both colour arrays and different from the last
// accepted one, so repeated events on one cell do nothing.
bool StrokeLogic::Pick(const GameData& model, std::optional<BoardCell> cell) {
  if (!cell) return false;
  const int32_t n = model.bsize;
  if (cell->x < 0 || cell->y < 0 || cell->x >= n || cell->y >= n) return false;
  tx = cell->x;
  ty = cell->y;
  cellId = CellId(*cell, n);
  if (Index(cellId) >= model.ColorData.size() || Index(cellId) >= model.DotColorData.size()) return false;
  if (cellId == idLast) return false;
  txLast = tx;
  tyLast = ty;
  idLast = cellId;
  return true;
}

const std::vector<StrokeEffect>& StrokeLogic::Press(GameData& model, std::optional<BoardCell> cell) {
  ClearEffects();
  if (model.isWin || model.isHolding) return effects_;
  if (!Pick(model, cell)) return effects_;

  const int32_t dot = model.DotColorData[Index(cellId)];
  const int32_t pathColour = model.ColorData[Index(cellId)];
  const int32_t pressed = dot != 0 ? dot : pathColour;
  // Has to be read before the path is cleared below, which sets the flag to 0; Release needs it to
  // report a broken join.
  pairJustUnlinked = HasColour(model, pressed) && model.linkedVorkets[Index(pressed)] == 1;
  if (dot != 0) {
    if (!HasColour(model, dot)) return effects_;
    effects_.push_back(stroke::ToneStarted{dot, 0});
    // Pressing a dot drops the pair's whole path, even one begun at the other dot, and starts
    // again from this cell.
    ClearPath(model, dot);
    model.pickColor = dot;
    model.ColorData[Index(cellId)] = dot;
    model.paths[Index(dot)].clear();
    AppendPathCell(model, dot, cellId);
  } else if (HasColour(model, pathColour)) {
    model.pickColor = pathColour;
    model.linkedVorkets[Index(pathColour)] = 0;
    auto& path = model.paths[Index(pathColour)];
    while (path.size() > 1 && path.back() != cellId) RemoveLastCell(model, pathColour);
    // The step counts from 0 at the path's first cell: pressing the third cell of a five-cell path
    // leaves three cells and gives step 2.
    effects_.push_back(stroke::ToneStarted{pathColour, PathLength(model, pathColour) - 1});
  } else {
    return effects_;
  }
  // An editor test counts a stroke at the press; in play it is counted at the first accepted cell
  // in Move, so a mere tap costs nothing.
  if (counting_ == StrokeCounting::editorTest) ++model.triesCount;
  model.isHolding = true;
  model.lasttx = tx;
  model.lastty = ty;
  return effects_;
}

const std::vector<StrokeEffect>& StrokeLogic::Move(GameData& model, std::optional<BoardCell> cell) {
  ClearEffects();
  if (model.isWin || !model.isHolding) return effects_;
  if (!Pick(model, cell)) return effects_;

  if (!strokeCounted) {
    // Set in both counting modes, because Release also uses it to tell a stroke from a tap.
    strokeCounted = true;
    if (counting_ == StrokeCounting::play) {
      ++model.triesCount;
      effects_.push_back(stroke::MoveCounted{model.triesCount});
    }
  }
  const int32_t pick = model.pickColor;
  if (!HasColour(model, pick)) return effects_;

  const int32_t dot = model.DotColorData[Index(cellId)];
  const int32_t pathColour = model.ColorData[Index(cellId)];
  // One step along a row or column from the last cell of the stroke; diagonals and jumps do not
  // count.
  const bool neighbour = (std::abs(tx - model.lasttx) == 1 && ty == model.lastty) ||
                         (tx == model.lasttx && std::abs(ty - model.lastty) == 1);
  auto& held = model.paths[Index(pick)];

  // A dot of the held colour is the partner unless the path starts on it; returning to the start
  // is handled as going back.
  const bool partnerDot = dot == pick && (held.empty() || held.front() != cellId);
  if ((dot == 0 && pathColour == 0) || partnerDot) {
    if (neighbour) ExtendPath(model);
    return effects_;
  }
  if (pathColour == 0 || !neighbour) return effects_;

  if (pathColour == pick) {
    // Going back, or closing a loop, cuts the path to the cell entered: with bsize 5, path 0, 1,
    // 6, 5 and a move to 0 leave just 0.
    while (!held.empty() && held.back() != cellId) {
      RemoveLastCell(model, pick);
      model.lasttx = tx;
      model.lastty = ty;
    }
    if (!held.empty()) effects_.push_back(stroke::ToneStarted{pick, PathLength(model, pick) - 1});
    return effects_;
  }

  // Another colour's path: cut it back before this cell; the held path enters on the next move event.
  txLast = -1;
  tyLast = -1;
  // Pick would otherwise refuse this cell as a repeat, and the held path could not enter it on the
  // next event.
  idLast = -1;
  if (dot != 0 || !HasColour(model, pathColour)) return effects_;
  auto& other = model.paths[Index(pathColour)];
  while (!other.empty()) {
    // Read before the removal erases it. The crossed cell goes too: path 7, 8, 9, 10 cut at 9
    // keeps 7 and 8.
    const int32_t removed = other.back();
    RemoveLastCell(model, pathColour);
    if (removed == cellId) break;
  }
  return effects_;
}

// Ends the stroke but leaves the paths and joined flags alone. Forgetting the last cell lets the
// next press land on the same one.
void StrokeLogic::ResetData(GameData& model) {
  model.isHolding = false;
  strokeCounted = false;
  pairJustLinked = false;
  pairJustUnlinked = false;
  txLast = -1;
  tyLast = -1;
  idLast = -1;
}

const std::vector<StrokeEffect>& StrokeLogic::Release(GameData& model) {
  ClearEffects();
  // A press that undid a join changes the progress shown even when the stroke went nowhere.
  if ((model.isHolding && strokeCounted) || pairJustLinked || pairJustUnlinked)
    effects_.push_back(stroke::WinCheckDue{});
  // Must follow the test above, which reads the flags this clears.
  ResetData(model);
  effects_.push_back(stroke::TonesQueueReset{});
  return effects_;
}

// A link belongs to the cell the path leaves, so the first cell colours none. With bsize 5, a step
// from 7 to 12 differs by 5 and colours the up link of 7. Callers pass neighbours, as the
// difference alone cannot tell a row's end from the next row's start.
void StrokeLogic::AppendPathCell(GameData& model, int32_t colour, int32_t cell) {
  if (!HasColour(model, colour)) return;
  auto& path = model.paths[Index(colour)];
  path.push_back(cell);
  if (path.size() < 2) return;
  const int32_t prev = path[path.size() - 2];
  const int32_t d = cell - prev;
  const int32_t n = model.bsize;
  if (d == -1) {
    effects_.push_back(stroke::LinkColoured{prev, LinkSide::left, colour});
  } else if (d == 1) {
    effects_.push_back(stroke::LinkColoured{prev, LinkSide::right, colour});
  } else if (d == n) {
    effects_.push_back(stroke::LinkColoured{prev, LinkSide::up, colour});
  } else if (d == -n) {
    effects_.push_back(stroke::LinkColoured{prev, LinkSide::down, colour});
  }
}

void StrokeLogic::ClearLinks(int32_t cell) {
  for (LinkSide side : {LinkSide::right, LinkSide::left, LinkSide::up, LinkSide::down})
    effects_.push_back(stroke::LinkColoured{cell, side, 0});
}

void StrokeLogic::RemovePathCell(GameData& model, int32_t colour, std::size_t position) {
  if (!HasColour(model, colour)) return;
  auto& path = model.paths[Index(colour)];
  if (position >= path.size()) return;
  ClearLinks(path[position]);
  path.erase(path.begin() + static_cast<std::ptrdiff_t>(position));
  // The link leading into the removed cell belongs to the one before it, so that cell's links are
  // cleared as well.
  if (position > 0) ClearLinks(path[position - 1]);
  SetJoined(model, colour, 0);
}

// Needs a valid colour and a path that is not empty. ColorData is zeroed even on a dot's cell,
// while DotColorData keeps the dot.
void StrokeLogic::RemoveLastCell(GameData& model, int32_t colour) {
  auto& path = model.paths[Index(colour)];
  const int32_t cell = path.back();
  effects_.push_back(stroke::CellCleared{cell});
  if (Index(cell) < model.ColorData.size()) model.ColorData[Index(cell)] = 0;
  RemovePathCell(model, colour, path.size() - 1);
}

void StrokeLogic::ClearPath(GameData& model, int32_t colour) {
  if (!HasColour(model, colour)) return;
  while (!model.paths[Index(colour)].empty()) RemoveLastCell(model, colour);
  SetJoined(model, colour, 0);
}

void StrokeLogic::ExtendPath(GameData& model) {
  const int32_t pick = model.pickColor;
  if (!HasColour(model, pick) || Index(cellId) >= model.ColorData.size()) return;
  AppendPathCell(model, pick, cellId);
  model.ColorData[Index(cellId)] = pick;
  const int32_t step = PathLength(model, pick) - 1;
  if (model.DotColorData[Index(cellId)] == pick && step > 0) {
    effects_.push_back(stroke::PairJoined{pick, step});
    SetJoined(model, pick, 1);
    // With no held colour and no hold, further Move calls return at once until a new press;
    // pairJustLinked still makes Release ask for the win check.
    model.pickColor = 0;
    model.isHolding = false;
    pairJustLinked = true;
  } else {
    effects_.push_back(stroke::ToneStarted{pick, step});
  }
  model.lasttx = tx;
  model.lastty = ty;
}

}  // namespace tonepath
