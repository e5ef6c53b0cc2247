#pragma once
// The editor scene's input. It owns its own copy of the game's input-action wrapper and listens to the
// "UI" map only: touches go to the drawing grid (DragInEditor) while editing and to the test board
// (TouchDotsCenterEditor) while testing, a fast move reaching either cell by cell; the back key steps
// back from the open bottom panel; and it repeats the load-slot and save-slot steppers while they are
// held, sooner and sooner, counting frames in 32-bit floats (the frames steps fall on depend on the exact
// float sums). The two repeaters share one accumulator and one speed.

#include <functional>
#include <memory>
#include <optional>

#include "core/GameConst.h"
#include "input/InputMaster.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace tonepath {

class DragInEditor;
class LevelEditor;
class TouchDotsCenterEditor;

class InputsManagerEditor : public platform::Behaviour, public IUIActions {
 public:
  std::unique_ptr<InputMaster> controls;
  // Set in the scene.
  DragInEditor* dragInEditor = nullptr;
  LevelEditor* levelEditor = nullptr;
  TouchDotsCenterEditor* touchDotsCenterEditor = nullptr;
  // Screen pixels to world points; when empty, the scene's main camera at depth 0 (tests set their own).
  std::function<platform::Vec2(platform::Vec2 screen)> screenToWorld;

  bool loadPlusHeld = false;
  bool loadMinusHeld = false;
  bool loadPlusStep = false;
  bool loadMinusStep = false;
  float repeatAccumulator = 1.0f;
  float repeatSpeed = 1.0f;
  bool savePlusHeld = false;
  bool saveMinusHeld = false;
  bool savePlusStep = false;
  bool saveMinusStep = false;

  // Makes the wrapper (once) and switches its "UI" map on.
  void Awake() override;

  // Only editorMainMenu switches maps: "UI" on, the other seven off.
  void EnableActionMap(MenuState state);
  void DisableActionMap();

  // The steppers' presses and releases. A release stops the repeat; a step its press made due is still
  // made, so a press and release within one frame (a tap) steps once.
  void LevelLoadPlusButton();
  void LevelLoadMinusButton();
  void LevelLoadPlusMinusButtonUp();
  void LevelSavePlusButton();
  void LevelSaveMinusButton();
  void LevelSavePlusMinusButtonUp();
  // Once per frame each, load first, while the editor is in its main state.
  void RepeatLoadPositionStep();
  void RepeatSavePositionStep();
  void UpdateMe();

  // UI
  void OnNavigate(const CallbackContext&) override {}
  void OnSubmit(const CallbackContext&) override {}
  void OnCancel(const CallbackContext&) override {}
  void OnBack(const CallbackContext& context) override;
  void OnTakeSnapshot(const CallbackContext&) override {}
  void OnPoint(const CallbackContext& context) override;
  void OnKeyboardPoint(const CallbackContext&) override {}
  void OnGamepadPoint(const CallbackContext&) override {}
  void OnClick(const CallbackContext& context) override;
  void OnScrollWheel(const CallbackContext&) override {}
  void OnMiddleClick(const CallbackContext&) override {}
  void OnRightClick(const CallbackContext&) override {}
  void OnTrackedDevicePosition(const CallbackContext&) override {}
  void OnTrackedDeviceOrientation(const CallbackContext&) override {}
  void OnTrackedDeviceSelect(const CallbackContext&) override {}
  void OnNavigatePages(const CallbackContext&) override {}

 private:
  struct Stepper {
    bool& plusHeld;
    bool& minusHeld;
    bool& plusStep;
    bool& minusStep;
  };
  Stepper LoadStepper() { return {loadPlusHeld, loadMinusHeld, loadPlusStep, loadMinusStep}; }
  Stepper SaveStepper() { return {savePlusHeld, saveMinusHeld, savePlusStep, saveMinusStep}; }
  void Press(bool plus, Stepper s);
  void Release(Stepper s);
  // Raises the due step of the held button as the accumulator fills; answers +1, -1 or 0 for the step to
  // make now, clearing its flag.
  int Repeat(Stepper s);

  // The current touchscreen's primary touch in world coordinates; none without a touchscreen.
  std::optional<platform::Vec2> TouchWorldPoint() const;
  bool Testing() const;

  // The last world point fed to the grid or the board since the pointer went down; none while it is up.
  std::optional<platform::Vec2> heldPoint_;
};

}  // namespace tonepath
