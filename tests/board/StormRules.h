#pragma once
// Why a board under a pointer storm (tests/support/PointerStorm.h) disagrees with the stroke rules after an
// event, or empty: the level model is consistent (ModelFault, HoldFault), the dots keep their colours, the
// recorded joins are the joins, a won board has every pair joined and a release with every pair joined
// wins, the move count never falls and is the one shown, the board view colours exactly the links of the
// paths' steps; and the board follows the pointer: a release ends the stroke, a press takes hold exactly
// on a dot or a path, and a drag from the held path's end over free cells in a line draws each of them.
// The play board and the editor's test board share the rules; each says how its view shows a link and
// the move count.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardCell.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/board/BoardModelFixture.h"
#include "tests/support/PointerStorm.h"

namespace tonepath::test {

class StormRules {
 public:
  // At the start of a level: the dots as the level placed them.
  void Begin(const GameData& model) {
    dots_ = model.DotColorData;
    moves_ = 0;
    lengths_.assign(model.paths.size(), 0);
    Remember(model, 0);
  }

  // What the storm reached, so a storm that never gets to the interesting cases fails.
  struct Reached {
    int strokes = 0;  // presses that took a path
    int joins = 0;
    int cuts = 0;  // another colour's path shortened by a held stroke
    int lines = 0;  // drags over two free cells or more in one event
  };
  const Reached& reached() const { return reached_; }

  // The colour the view shows on the link of a cell toward one side; none when it has no such link.
  using LinkColour = std::function<std::optional<platform::Color>(BoardCell cell, LinkSide side)>;

  // `movesShown` is the move count on screen, none where the board shows none.
  std::string Fault(const GameData& model, const StormEvent& event, const StormBoard& board,
                    const LinkColour& linkColour, const std::optional<std::string>& movesShown) {
    std::string fault = ModelFault(model);
    if (fault.empty()) fault = HoldFault(model);
    if (!fault.empty()) return fault;
    if (model.DotColorData != dots_) return "a dot changed its colour";
    if (model.recordedVorkets != model.linkedVorkets) return "the recorded joins differ from the joins";
    int joined = 0;
    for (const std::int32_t flag : model.linkedVorkets) joined += flag == 1;
    if (model.isWin && joined < model.winLinkCount) return "won with a pair not joined";
    const bool released = event.kind == StormEvent::Kind::release;
    // Every join ends a stroke whose release runs the win check: once released, all joined means won.
    if (released && !model.isWin && joined >= model.winLinkCount) return "every pair joined, released, and not won";
    if (model.triesCount < moves_) return "the move count fell";
    if (movesShown && *movesShown != std::to_string(model.triesCount)) return "the moves shown are " + *movesShown;
    if (!before_.won) fault = FollowFault(model, event, board);
    if (fault.empty()) fault = LinkFault(model, linkColour);
    Count(model, joined);
    Remember(model, joined);
    return fault;
  }

 private:
  struct State {
    bool won = false;
    bool holding = false;
    std::int32_t pick = 0;
    std::vector<std::int32_t> held;  // the held path
    std::vector<std::int32_t> colours;
    int joined = 0;
  };

  std::string FollowFault(const GameData& model, const StormEvent& event, const StormBoard& board) const {
    const int32_t n = model.bsize;
    const auto id = [n](StormCell c) { return c.first + c.second * n; };
    const auto free = [&](int32_t cell) {
      return dots_[static_cast<std::size_t>(cell)] == 0 && before_.colours[static_cast<std::size_t>(cell)] == 0;
    };
    switch (event.kind) {
      case StormEvent::Kind::release:
        return model.isHolding ? "released, yet a stroke is still held" : "";
      case StormEvent::Kind::press: {
        const std::optional<StormCell> cell = board.CellUnder(event.to);
        if (!cell || model.isHolding != free(id(*cell))) return {};
        return model.isHolding ? "a press on a free cell took hold" : "a press on a dot or a path took no hold";
      }
      case StormEvent::Kind::motion: {
        const std::optional<StormCell> a = board.CellUnder(event.from);
        const std::optional<StormCell> b = board.CellUnder(event.to);
        if (!before_.holding || before_.held.empty() || !a || !b || id(*a) != before_.held.back() || *a == *b) return {};
        if (a->first != b->first && a->second != b->second) return {};
        // The cells of the line after the end, in order; all free, they all join the held path.
        std::vector<std::int32_t> expected = before_.held;
        const int dx = (b->first > a->first) - (b->first < a->first);
        const int dy = (b->second > a->second) - (b->second < a->second);
        for (StormCell c = *a; c != *b;) {
          c = {c.first + dx, c.second + dy};
          if (!free(id(c))) return {};
          expected.push_back(id(c));
        }
        if (model.isHolding && model.pickColor == before_.pick &&
            model.paths[static_cast<std::size_t>(before_.pick)] == expected) {
          return {};
        }
        return "a drag from the held path's end over " + std::to_string(expected.size() - before_.held.size()) +
               " free cells in a line did not draw them";
      }
      case StormEvent::Kind::none: return {};
    }
    return {};
  }

  // Exactly the links of the paths' steps are coloured, each in its path's colour.
  static std::string LinkFault(const GameData& model, const LinkColour& linkColour) {
    const int32_t n = model.bsize;
    std::vector<int32_t> expected(static_cast<std::size_t>(n * n * 4), 0);
    for (std::size_t c = 1; c < model.paths.size(); ++c) {
      const auto& path = model.paths[c];
      for (std::size_t i = 1; i < path.size(); ++i) {
        const int32_t d = path[i] - path[i - 1];
        const LinkSide side = d == 1 ? LinkSide::right : d == -1 ? LinkSide::left : d == n ? LinkSide::up : LinkSide::down;
        expected[static_cast<std::size_t>(path[i - 1] * 4 + static_cast<int>(side))] = static_cast<int32_t>(c);
      }
    }
    for (int32_t cell = 0; cell < n * n; ++cell) {
      for (const LinkSide side : {LinkSide::right, LinkSide::left, LinkSide::up, LinkSide::down}) {
        const std::optional<platform::Color> shown = linkColour(CellAt(cell, n), side);
        if (!shown) return "no link shown at cell " + std::to_string(cell);
        const int32_t colour = expected[static_cast<std::size_t>(cell * 4 + static_cast<int>(side))];
        if (*shown != platform::Color(model.colors[static_cast<std::size_t>(colour)])) {
          return "link " + std::to_string(static_cast<int>(side)) + " of cell " + std::to_string(cell) +
                 " is not in colour " + std::to_string(colour);
        }
      }
    }
    return {};
  }

  void Count(const GameData& model, int joined) {
    reached_.strokes += model.isHolding && !before_.holding;
    reached_.joins += joined > before_.joined;
    if (model.isHolding && model.pickColor == before_.pick) {
      reached_.lines += model.paths[static_cast<std::size_t>(model.pickColor)].size() >= before_.held.size() + 2;
    }
    for (std::size_t c = 1; c < model.paths.size(); ++c) {
      const std::size_t length = model.paths[c].size();
      reached_.cuts += model.isHolding && static_cast<int32_t>(c) != model.pickColor && length < lengths_[c];
      lengths_[c] = length;
    }
  }

  void Remember(const GameData& model, int joined) {
    moves_ = model.triesCount;
    before_.won = model.isWin;
    before_.holding = model.isHolding;
    before_.pick = model.pickColor;
    before_.held = model.isHolding ? model.paths[static_cast<std::size_t>(model.pickColor)] : std::vector<std::int32_t>{};
    before_.colours = model.ColorData;
    before_.joined = joined;
  }

  std::vector<std::int32_t> dots_;
  std::int32_t moves_ = 0;
  std::vector<std::size_t> lengths_;
  State before_;
  Reached reached_;
};

// The link colours a board view shows.
inline StormRules::LinkColour LinkColourOf(const LinkDot& view) {
  return [&view](BoardCell cell, LinkSide side) -> std::optional<platform::Color> {
    const platform::GameObject* link = view.GetLinkGO(cell, side);
    const auto* renderer = link != nullptr ? link->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) return std::nullopt;
    return renderer->color;
  };
}

// The cells of the level model where a press takes hold: a dot's or a path's (StormBoard::pressable).
inline std::vector<StormCell> CellsThatTakeAPress() {
  const GameData& model = GameData::Instance();
  const int32_t n = model.bsize;
  std::vector<StormCell> cells;
  for (int32_t cell = 0; cell < n * n; ++cell) {
    const auto i = static_cast<std::size_t>(cell);
    if (model.DotColorData[i] != 0 || model.ColorData[i] != 0) cells.emplace_back(cell % n, cell / n);
  }
  return cells;
}

// Whether a drawn stroke has entered the cell (PointerStorm::Drag): a path runs through it.
inline bool PathEntered(StormCell c) {
  const GameData& model = GameData::Instance();
  return model.ColorData[static_cast<std::size_t>(c.first + c.second * model.bsize)] != 0;
}

}  // namespace tonepath::test
