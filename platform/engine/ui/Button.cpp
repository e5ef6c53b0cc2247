/*
 * Combines pointer events, the selection and the canvas groups above into one state, tints the
 * target graphic to match and raises the press, release and click events. The pointer handlers
 * keep two flags, CurrentState ranks them with the rest, and ApplyTint hands a change on to the
 * graphic. Update repeats this because interactability and selection can change without a call to
 * the button.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Button::State Button::CurrentState() const {
  // The order is a ranking: a held button stays Pressed when the pointer slides off it, and
  // Selected shows only once the pointer has left.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  const EventSystem* events = EventSystem::current();
  if (events != nullptr && events->currentSelectedGameObject() == &gameObject()) return State::Selected;
  return State::Normal;
}

Color Button::StateColor(State state) const {
  Color c = colors.normalColor;
  switch (state) {
    case State::Normal: c = colors.normalColor; break;
    case State::Highlighted: c = colors.highlightedColor; break;
    case State::Pressed: c = colors.pressedColor; break;
    case State::Selected: c = colors.selectedColor; break;
    case State::Disabled: c = colors.disabledColor; break;
  }
  const float m = colors.colorMultiplier;
  return Color{c.r * m, c.g * m, c.b * m, c.a * m};
}

void Button::ApplyTint(bool instant) {
  const State state = CurrentState();
  // Without this test the call from Update would restart the fade each frame.
  if (tintKnown_ && state == shownState_ && !instant) return;
  shownState_ = state;
  tintKnown_ = true;
  if (targetGraphic != nullptr) targetGraphic->CrossFadeTint(StateColor(state), instant ? 0 : colors.fadeDuration);
}

void Button::OnEnable() { ApplyTint(true); }

void Button::OnDisable() {
  if (EventSystem* events = EventSystem::current()) events->Forget(this, &gameObject());
  // Forget sends no exit or release, so the flags are cleared here.
  pressed_ = false;
  pointerInside_ = false;
  tintKnown_ = false;
}

void Button::Update() { ApplyTint(false); }

void Button::OnPointerDown() {
  if (!IsInteractable()) return;
  pressed_ = true;
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
  onPointerDown.Invoke();
  ApplyTint(false);
}

void Button::OnPointerUp() {
  // A press refused in OnPointerDown left pressed_ false, so it raises no release; a button locked
  // while held still lets go.
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (wasPressed) onPointerUp.Invoke();
  ApplyTint(false);
}

void Button::OnPointerEnter() {
  pointerInside_ = true;
  ApplyTint(false);
}

void Button::OnPointerExit() {
  pointerInside_ = false;
  ApplyTint(false);
}

void Button::OnPointerClick() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace platform
