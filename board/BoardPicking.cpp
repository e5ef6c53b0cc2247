#include "board/BoardPicking.h"

#include "board/TouchDots.h"
#include "core/GameConst.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"

namespace tonepath {

std::optional<BoardCell> PickBoardCell(platform::Vec2 worldPoint) {
  const platform::RaycastHit2D hit = platform::Physics2D::Raycast(worldPoint, {0.0f, 0.0f});
  if (!hit || !hit.gameObject()->CompareTag(GameConst::gameTileName)) return std::nullopt;
  const auto* marker = hit.gameObject()->GetComponent<TouchDots>();
  if (!marker) return std::nullopt;
  return BoardCell{marker->tx, marker->ty};
}

}  // namespace tonepath
