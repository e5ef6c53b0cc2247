/*
 * Moves the background to its parent's origin on waking; without a renderer nothing happens.
 */
#include "board/ParalaxManager.h"

#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tonepath {

void ParalaxManager::Awake() {
  if (bgSpriteRend) bgSpriteRend->transform().localPosition = platform::Vec3(0.0f, 0.0f, 0.0f);
}

}  // namespace tonepath
