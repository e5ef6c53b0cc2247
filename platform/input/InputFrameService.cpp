/*
 * Has the engine run the input update before its own; the captured pointer keeps the feed alive
 * with that function.
 */
#include "platform/input/InputFrameService.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/UiPointerFeed.h"

namespace platform {

int InputFrameService::Attach(Engine& engine) {
  auto feed = std::make_shared<UiPointerFeed>();
  return engine.AddFrameService(ServicePhase::BeforeUpdate, [feed] { InputSystem::Update(); });
}

}  // namespace platform
