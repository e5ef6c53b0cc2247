/*
 * Reaches the transform through the owning object, so requires attachment.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform& Component::transform() const { return gameObject_->transform(); }

}  // namespace platform
