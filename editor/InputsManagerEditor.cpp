/*
 * Turns the UI map's callbacks and the slot buttons into calls on the drawing grid, the test board
 * and the level editor. Awake has to run before the maps can be switched, because it makes the
 * wrapper and registers this object as its listener. A press or move becomes a world point and
 * goes to one of two receivers, chosen by GameData's isTesting at that moment. Slot buttons only
 * set flags, which the per-frame repeat functions turn into steps. Clicks, moves, the back key and
 * UpdateMe do their work only in editorMainMenu.
 */
#include "editor/InputsManagerEditor.h"

#include <array>

#include "core/GameData.h"
#include "core/GlobalState.h"
#include "editor/DragInEditor.h"
#include "editor/LevelEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "input/BoardPointerFill.h"
#include "platform/engine/Camera.h"
#include "platform/input/InputDevice.h"

namespace tonepath {

void InputsManagerEditor::Awake() {
  // A second call keeps the wrapper and its callbacks and just switches the map on again.
  if (!controls) {
    controls = std::make_unique<InputMaster>();
    controls->UI().SetCallbacks(this);
  }
  controls->UI().Enable();
}

void InputsManagerEditor::EnableActionMap(MenuState state) {
  // Any other state leaves the maps exactly as they are; it does not switch them off.
  if (state != MenuState::editorMainMenu || !controls) return;
  if (!controls->UI().IsEnabled()) controls->UI().Enable();
  for (platform::InputActionMap* map :
       {&controls->UIInGame().Get(), &controls->UIMainMenu().Get(), &controls->UIOptionsMenu().Get(),
        &controls->UIQuitMenu().Get(), &controls->UIPauseMenu().Get(), &controls->UIFinishMenu().Get(),
        &controls->UIInfoSubMenu().Get()}) {
    if (map->enabled()) map->Disable();
  }
}

void InputsManagerEditor::DisableActionMap() {
  if (!controls) return;
  for (platform::InputActionMap* map :
       {&controls->UI().Get(), &controls->UIInGame().Get(), &controls->UIMainMenu().Get(),
        &controls->UIOptionsMenu().Get(), &controls->UIQuitMenu().Get(), &controls->UIPauseMenu().Get(),
        &controls->UIFinishMenu().Get(), &controls->UIInfoSubMenu().Get()}) {
    if (map->enabled()) map->Disable();
  }
}

// ---- The slot steppers ----

void InputsManagerEditor::Press(bool plus, Stepper s) {
  // A repeated press of a button already held is ignored, so it cannot add a step. A new press
  // raises its step flag at once and takes the hold from the opposite button; the accumulator and
  // speed carry over unless Release came in between.
  bool& held = plus ? s.plusHeld : s.minusHeld;
  if (held) return;
  (plus ? s.plusStep : s.minusStep) = true;
  held = true;
  (plus ? s.minusHeld : s.plusHeld) = false;
}

void InputsManagerEditor::Release(Stepper s) {
  s.plusHeld = s.minusHeld = false;
  // Starting at 1.0 lets the first Repeat of the next hold pass the threshold at once, given a
  // positive rate. That lands on the flag Press has already raised, so both together make one
  // step, not two. Releasing one stepper also restarts the rhythm of the other, as they share
  // these values.
  repeatAccumulator = 1.0f;
  repeatSpeed = 1.0f;
}

int InputsManagerEditor::Repeat(Stepper s) {
  bool* due = s.plusHeld ? &s.plusStep : s.minusHeld ? &s.minusStep : nullptr;
  if (due != nullptr) {
    repeatAccumulator += repeatSpeed * GameConst::editorRepeatRate;
    // The test is strict, so a sum of exactly 1.0 waits one more frame. The excess is dropped
    // afterwards, because the accumulator restarts at 0.
    if (repeatAccumulator > 1.0f) {
      *due = true;
      // Growth stops once the speed is 4 or more, but the last multiplication may carry it past 4:
      // a factor of 1.5 would give 1, 1.5, 2.25, 3.375, 5.0625 and stay there.
      if (repeatSpeed < 4.0f) repeatSpeed *= GameConst::editorRepeatSpeedUp;
      repeatAccumulator = 0.0f;
    }
  }
  // One call makes at most one step. With both flags up, plus goes first and minus waits for the
  // next call.
  if (s.plusStep) {
    s.plusStep = false;
    return 1;
  }
  if (s.minusStep) {
    s.minusStep = false;
    return -1;
  }
  return 0;
}

void InputsManagerEditor::LevelLoadPlusButton() { Press(true, LoadStepper()); }
void InputsManagerEditor::LevelLoadMinusButton() { Press(false, LoadStepper()); }
void InputsManagerEditor::LevelLoadPlusMinusButtonUp() { Release(LoadStepper()); }
void InputsManagerEditor::LevelSavePlusButton() { Press(true, SaveStepper()); }
void InputsManagerEditor::LevelSaveMinusButton() { Press(false, SaveStepper()); }
void InputsManagerEditor::LevelSavePlusMinusButtonUp() { Release(SaveStepper()); }

void InputsManagerEditor::RepeatLoadPositionStep() {
  // Repeat runs before the null test, so a pending step is used up even with no level editor to
  // receive it.
  const int step = Repeat(LoadStepper());
  if (levelEditor == nullptr) return;
  if (step > 0) levelEditor->PlusLoadPosition();
  if (step < 0) levelEditor->MinusLoadPosition();
}

void InputsManagerEditor::RepeatSavePositionStep() {
  const int step = Repeat(SaveStepper());
  if (levelEditor == nullptr) return;
  if (step > 0) levelEditor->PlusSavePosition();
  if (step < 0) levelEditor->MinusSavePosition();
}

void InputsManagerEditor::UpdateMe() {
  if (GlobalState::menuState != MenuState::editorMainMenu) return;
  // LevelEditor::Update makes the same two calls. Running both in one frame would advance the
  // shared accumulator twice as often and quicken the repeat.
  RepeatLoadPositionStep();
  RepeatSavePositionStep();
}

// ---- Touch and the back key ----

bool InputsManagerEditor::Testing() const { return GameData::Instance().isTesting; }

std::optional<platform::Vec2> InputsManagerEditor::TouchWorldPoint() const {
  const platform::Touchscreen* touchscreen = platform::Touchscreen::current();
  if (touchscreen == nullptr) return std::nullopt;
  const platform::Vec2 screen = touchscreen->primaryTouchPosition();
  if (screenToWorld) return screenToWorld(screen);
  const platform::Camera* camera = platform::Camera::main();
  // Without a main camera the screen position is returned unconverted.
  return camera != nullptr ? camera->ScreenToWorldPoint(platform::Vec3(screen, 0.0f)).xy() : screen;
}

void InputsManagerEditor::OnClick(const CallbackContext& context) {
  // A release, or a press called off by a map switch, ends the held pointer, so no later position is
  // filled in from where that stroke was.
  if (!context.performed() || context.ReadValueFloat() <= 0.5f) heldPoint_.reset();
  // The reset above comes before this test, so a release clears the held point in any menu state.
  if (!context.performed() || GlobalState::menuState != MenuState::editorMainMenu) return;
  const std::optional<platform::Vec2> point = TouchWorldPoint();
  if (!point) return;
  const bool press = context.ReadValueFloat() > 0.5f;
  if (Testing() && touchDotsCenterEditor != nullptr) {
    if (press) {
      touchDotsCenterEditor->OnMouseDownNew(*point);
    } else {
      touchDotsCenterEditor->OnMouseUpNew(*point);
    }
  } else if (!Testing() && dragInEditor != nullptr) {
    if (press) {
      dragInEditor->OnMouseDownNew(*point);
    } else {
      dragInEditor->OnMouseUpNew(*point);
    }
  }
  // Stored after the receiver has handled the press, so the stroke's first move can be filled in
  // from the press point.
  if (press) heldPoint_ = point;
}

void InputsManagerEditor::OnPoint(const CallbackContext& context) {
  if (!context.performed() || GlobalState::menuState != MenuState::editorMainMenu) return;
  const std::optional<platform::Vec2> point = TouchWorldPoint();
  if (!point) return;
  if (Testing()) {
    if (TouchDotsCenterEditor* board = touchDotsCenterEditor) {
      // Without a held point the grid is withheld too, so a move with no press before it has no
      // start to fill from.
      FeedPointerMove(heldPoint_ ? board->PointerGrid() : std::nullopt, heldPoint_, *point,
                      [board](platform::Vec2 p) { board->OnMouseOverNew(p); });
    }
  } else if (DragInEditor* drag = dragInEditor) {
    FeedPointerMove(heldPoint_ ? drag->PointerGrid() : std::nullopt, heldPoint_, *point,
                    [drag](platform::Vec2 p) { drag->OnMouseDragNew(p); });
  }
}

void InputsManagerEditor::OnBack(const CallbackContext& context) {
  if (!context.performed() || GlobalState::menuState != MenuState::editorMainMenu || levelEditor == nullptr) return;
  const bool testing = Testing();
  // The open panel and the mode decide together. The grid size and clean questions are cancelled
  // only while editing, the quit question in both modes. Otherwise back calls ExitEditorButton,
  // from the load panel while editing and from the save or text panel while testing; the remaining
  // pairs do nothing.
  switch (GlobalState::editorDialog) {
    case EditorDialog::GridChangeInEditor:
      if (!testing) levelEditor->GridSizeNextCancel();
      break;
    case EditorDialog::QuitInEditor: levelEditor->ExitEditorCancel(); break;
    case EditorDialog::CleanInEditor:
      if (!testing) levelEditor->GridCleanCancel();
      break;
    case EditorDialog::LoadInEditor:
      if (!testing) levelEditor->ExitEditorButton();
      break;
    case EditorDialog::SaveInEditor:
    case EditorDialog::TextInfoInEditor:
      if (testing) levelEditor->ExitEditorButton();
      break;
  }
}

}  // namespace tonepath
