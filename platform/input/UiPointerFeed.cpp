/*
 * Listens to the primary touch through an action map built from the JSON below and passes it on to
 * the current event system. The press callback keeps `pressed_`, which the position callback reads
 * so that only moves during a press go through.
 */
#include "platform/input/UiPointerFeed.h"

#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

namespace platform {
namespace {

constexpr const char* kPointerMap = R"json({"name": "UiPointer", "maps": [{"name": "Pointer",
  "actions": [{"name": "Press", "type": "PassThrough"}, {"name": "Position", "type": "PassThrough"}],
  "bindings": [{"path": "<Touchscreen>/primaryTouch/press", "action": "Press"},
               {"path": "<Touchscreen>/primaryTouch/position", "action": "Position"}]}]})json";

// Scales each axis on its own: on a screen 540 wide, x 270 becomes 540 of the 1080 reference
// units. A device that is not a touchscreen gives the origin.
Vec2 CanvasPoint(const InputAction::CallbackContext& context) {
  const auto* touchscreen = dynamic_cast<const Touchscreen*>(context.device());
  const Vec2 screen = touchscreen != nullptr ? touchscreen->primaryTouchPosition() : Vec2{};
  return {screen.x * static_cast<float>(Screen::kReferenceWidth) / static_cast<float>(Screen::width()),
          screen.y * static_cast<float>(Screen::kReferenceHeight) / static_cast<float>(Screen::height())};
}

}  // namespace

UiPointerFeed::UiPointerFeed() : asset_(InputActionAsset::FromJson(kPointerMap)) {
  InputActionMap& map = *asset_->FindActionMap("Pointer", true);
  map.FindAction("Press", true)->performed.Add([this](const InputAction::CallbackContext& context) {
    EventSystem* events = EventSystem::current();
    // Kept up to date even with no event system, so one that appears later meets the right state.
    pressed_ = context.ReadValueFloat() > 0.5f;
    if (events == nullptr) return;
    if (pressed_) {
      events->PointerDown(CanvasPoint(context));
    } else {
      events->PointerUp(CanvasPoint(context));
    }
  });
  map.FindAction("Position", true)->performed.Add([this](const InputAction::CallbackContext& context) {
    EventSystem* events = EventSystem::current();
    if (pressed_ && events != nullptr) events->PointerMove(CanvasPoint(context));
  });
  map.Enable();
}

}  // namespace platform
