/*
 * Registers a canvas while it is enabled and unregisters it on disable or destruction.
 */
#include "platform/engine/ui/Canvas.h"

#include "platform/engine/ui/UiDrawList.h"

namespace platform {

void Canvas::OnEnable() { RegisterCanvas(this); }
void Canvas::OnDisable() { UnregisterCanvas(this); }
void Canvas::OnDestroy() { UnregisterCanvas(this); }

}  // namespace platform
