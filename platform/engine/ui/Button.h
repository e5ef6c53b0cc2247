#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/ColorBlock.h"
#include "platform/engine/ui/UiEvent.h"

namespace platform {

class Graphic;

// Receives the pointer events that the event system routes to the topmost widget under the pointer.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerClick() {}
};

// A pressable widget. It tints its target graphic by state (normal, highlighted while the pointer is
// over it, pressed, selected, disabled) with its colour block, and raises onClick when a press is
// released over it. It reacts only while it is interactable and every canvas group above allows it.
class Button : public Cloneable<Button, Behaviour>, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable = true;
  ColorBlock colors;
  Graphic* targetGraphic = nullptr;
  UiEvent<> onClick;
  UiEvent<> onPointerDown;  // raised on press, also when not interactable the press is ignored
  UiEvent<> onPointerUp;

  bool IsInteractable() const;
  State CurrentState() const;

  void RemapReferences(const CloneMap& map) override { targetGraphic = map.Map(targetGraphic); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  void OnPointerClick() override;

 private:
  void ApplyTint(bool instant);
  Color StateColor(State state) const;

  bool pointerInside_ = false;
  bool pressed_ = false;
  bool tintKnown_ = false;
  State shownState_ = State::Normal;
};

}  // namespace platform
