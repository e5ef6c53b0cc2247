#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace platform {

class GameObject;
class Graphic;
class PointerHandler;

// The user interface's pointer routing and current selection. Pointer positions are in canvas
// coordinates (reference pixels, y up). A press goes to the topmost drawn widget under the pointer that
// is a raycast target and that no canvas group lets through; the handler is the first pointer handler
// (a button or a text field) on that widget or its ancestors. A press selects the handler's object, and
// takes the keyboard from a text field that has it unless the press is on that field.
class EventSystem : public Behaviour {
 public:
  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_; }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  // The topmost graphic under the point, or none.
  static Graphic* RaycastTopmost(Vec2 canvasPoint);

  void PointerDown(Vec2 canvasPoint);
  void PointerMove(Vec2 canvasPoint);
  void PointerUp(Vec2 canvasPoint);
  // Drops every reference to a handler and its object; widgets call it when they are switched off.
  void Forget(PointerHandler* handler, const GameObject* object);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static GameObject* HandlerObject(Graphic* hit, PointerHandler** handler);

  GameObject* selected_ = nullptr;
  PointerHandler* hovered_ = nullptr;
  GameObject* hoveredObject_ = nullptr;
  PointerHandler* pressed_ = nullptr;
};

}  // namespace platform
