/*
 * Both functions read the live scene objects on every call and keep nothing, so an answer holds
 * only for the board as it stands at that moment.
 */
#include "board/BoardPicking.h"

#include "board/LinkDot.h"
#include "board/TouchDots.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "input/BoardPointerFill.h"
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

std::optional<BoardPointerGrid> BoardViewPointerGrid(const LinkDot* linkDot) {
  const int32_t n = GameData::Instance().bsize;
  // One cell would make both corners the same object, leaving no distance to derive a spacing
  // from. With n = 5 the corners are (0, 0) and (4, 4), four cell steps apart.
  if (linkDot == nullptr || n < 2) return std::nullopt;
  const platform::GameObject* low = linkDot->GetBgGO(0, 0);
  const platform::GameObject* high = linkDot->GetBgGO(n - 1, n - 1);
  if (low == nullptr || high == nullptr || !low->activeInHierarchy() || !high->activeInHierarchy()) return std::nullopt;
  return BoardPointerGridOfCorners(low->transform().position().xy(), high->transform().position().xy(), n);
}

}  // namespace tonepath
