#pragma once
// The null-tolerant steps the two turning cards share: the scene may leave a face or the wrapper unset.
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace tonepath::card_steps {

inline void PutSprite(platform::SpriteRenderer* renderer, platform::SpritePtr sprite) {
  if (renderer != nullptr) renderer->sprite = std::move(sprite);
}
inline void ShowWrap(platform::Transform* wrap, bool shown) {
  if (wrap != nullptr) wrap->gameObject().SetActive(shown);
}

}  // namespace tonepath::card_steps
