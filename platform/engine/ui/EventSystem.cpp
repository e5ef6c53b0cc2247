/*
 * Turns pointer positions into enter, exit, press, release and click calls on buttons and text
 * fields. Each event first runs PointerMove, which finds the topmost graphic, climbs to its
 * handler and updates hovered_; press and release then work from hovered_ and pressed_. Handlers
 * are held as plain pointers, so a widget must call Forget before it goes away.
 */
#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UiDrawList.h"

namespace platform {
namespace {
EventSystem* g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

void EventSystem::OnEnable() { g_current = this; }

void EventSystem::OnDisable() {
  // Another event system may have been enabled since; its claim is left alone.
  if (g_current == this) g_current = nullptr;
}

Graphic* EventSystem::RaycastTopmost(Vec2 canvasPoint) {
  const std::vector<UiDrawItem> items = CollectUiDrawItems();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const Graphic* g = it->graphic;
    if (!g->raycastTarget || !it->rect.Contains(canvasPoint)) continue;
    // A graphic whose groups let the pointer through is skipped, and the search goes on to what
    // lies beneath it.
    if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
    return const_cast<Graphic*>(g);
  }
  return nullptr;
}

GameObject* EventSystem::HandlerObject(Graphic* hit, PointerHandler** handler) {
  *handler = nullptr;
  if (hit == nullptr) return nullptr;
  for (GameObject* o = &hit->gameObject(); o != nullptr; o = o->parent()) {
    // A disabled button is climbed past, but an enabled one that is not interactable still takes
    // the hit and ignores it itself.
    if (Button* b = o->GetComponent<Button>(); b != nullptr && b->enabled()) {
      *handler = b;
      return o;
    }
    if (InputField* f = o->GetComponent<InputField>(); f != nullptr && f->enabled()) {
      *handler = f;
      return o;
    }
  }
  return nullptr;
}

void EventSystem::Forget(PointerHandler* handler, const GameObject* object) {
  if (hovered_ == handler) {
    hovered_ = nullptr;
    hoveredObject_ = nullptr;
  }
  if (pressed_ == handler) pressed_ = nullptr;
  if (selected_ == object) selected_ = nullptr;
}

void EventSystem::PointerMove(Vec2 canvasPoint) {
  PointerHandler* handler = nullptr;
  GameObject* object = HandlerObject(RaycastTopmost(canvasPoint), &handler);
  // Moving between two graphics of the same button raises no exit and enter.
  if (handler == hovered_) return;
  if (hovered_ != nullptr) hovered_->OnPointerExit();
  hovered_ = handler;
  hoveredObject_ = object;
  if (hovered_ != nullptr) hovered_->OnPointerEnter();
}

void EventSystem::PointerDown(Vec2 canvasPoint) {
  PointerMove(canvasPoint);
  // A press anywhere but on the field that has the keyboard takes the keyboard from it.
  if (InputField* field = InputField::focused(); field != nullptr && hovered_ != field) field->DeactivateInputField();
  // Set before the call, so that a handler switched off by its own press is cleared again by
  // Forget.
  pressed_ = hovered_;
  if (pressed_ != nullptr) pressed_->OnPointerDown();
}

void EventSystem::PointerUp(Vec2 canvasPoint) {
  PointerMove(canvasPoint);
  PointerHandler* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) return;
  pressed->OnPointerUp();
  // hovered_ is read after the release call: a handler that was switched off there has been
  // forgotten and gets no click.
  if (pressed == hovered_) pressed->OnPointerClick();
}

}  // namespace platform
