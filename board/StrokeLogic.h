#pragma once
// The board's stroke logic: pointer strokes in, path edits on the level model and a list of effects out.
//
// A stroke is one Press, any number of Moves and one Release, each given the board cell under the pointer
// (or none when the pointer is off the cells). Each call edits GameData's paths, ColorData and joined
// flags directly and returns, in order, what the rest of the game has to show or play: links recoloured,
// cell backgrounds cleared, tones, the connect sound of a join, the move counter, the win check, the
// reset of the tone queue. The list is owned by the StrokeLogic and valid until its next call.
// The play board (TouchDotsCenter) and the editor's test board use the same logic; they differ only in
// when a move is counted (StrokeCounting).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "board/BoardCell.h"

namespace tonepath {

class GameData;

namespace stroke {
// Colour of the link of `cell` toward its neighbour on `side`; `colour` indexes GameData.colors.
struct LinkColoured {
  int32_t cell;
  LinkSide side;
  int32_t colour;
  bool operator==(const LinkColoured&) const = default;
};
// The cell's background goes back to colors[0].
struct CellCleared {
  int32_t cell;
  bool operator==(const CellCleared&) const = default;
};
struct ToneStarted {
  int32_t colour;
  int32_t step;
  bool operator==(const ToneStarted&) const = default;
};
// A pair was joined: the connect sound, and the tone of `step` unless simple sounds are on.
struct PairJoined {
  int32_t colour;
  int32_t step;
  bool operator==(const PairJoined&) const = default;
};
// The stroke was counted; `moves` is the new move count to show.
struct MoveCounted {
  int32_t moves;
  bool operator==(const MoveCounted&) const = default;
};
struct WinCheckDue {
  bool operator==(const WinCheckDue&) const = default;
};
struct TonesQueueReset {
  bool operator==(const TonesQueueReset&) const = default;
};
}  // namespace stroke

using StrokeEffect = std::variant<stroke::LinkColoured, stroke::CellCleared, stroke::ToneStarted, stroke::PairJoined,
                                  stroke::MoveCounted, stroke::WinCheckDue, stroke::TonesQueueReset>;

// In play a stroke counts as a move at its first new cell and the count is shown; in the editor's test
// mode a press that starts a stroke counts it, silently, and the first new cell only marks it counted.
enum class StrokeCounting { play, editorTest };

class StrokeLogic {
 public:
  explicit StrokeLogic(StrokeCounting counting = StrokeCounting::play) : counting_(counting) {}

  const std::vector<StrokeEffect>& Press(GameData& model, std::optional<BoardCell> cell);
  const std::vector<StrokeEffect>& Move(GameData& model, std::optional<BoardCell> cell);
  const std::vector<StrokeEffect>& Release(GameData& model);
  // Before every level build. A stroke still held when its level was left (its release went to a menu)
  // ends here too, or the first press on the new board would be taken for a press during a stroke.
  void ResetData(GameData& model);

  // Path edits; their effects are appended to the list (ClearEffects first when calling them alone).
  void AppendPathCell(GameData& model, int32_t colour, int32_t cell);
  void RemovePathCell(GameData& model, int32_t colour, std::size_t position);
  void ClearPath(GameData& model, int32_t colour);
  void ExtendPath(GameData& model);
  const std::vector<StrokeEffect>& effects() const { return effects_; }
  void ClearEffects() { effects_.clear(); }

  // The stroke's own state; -1 in the last-cell fields means none.
  int32_t tx = 0;
  int32_t ty = 0;
  int32_t txLast = 0;
  int32_t tyLast = -1;
  int32_t idLast = -1;
  int32_t cellId = 0;
  bool pairJustLinked = false;
  bool pairJustUnlinked = false;  // the stroke's press took a joined pair apart
  bool strokeCounted = false;

 private:
  bool Pick(const GameData& model, std::optional<BoardCell> cell);
  void ClearLinks(int32_t cell);
  void RemoveLastCell(GameData& model, int32_t colour);

  StrokeCounting counting_;
  std::vector<StrokeEffect> effects_;
};

}  // namespace tonepath
