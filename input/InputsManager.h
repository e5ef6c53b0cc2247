#pragma once
// InputsManager is the main scene's input controller. It owns the game's InputMaster, receives the
// callbacks of the eight used action maps and switches them by menu state: `EnableActionMap(state)` turns
// on that state's maps (the `UI` map with the menu's own map, `UIInGame` alone in play, none in the editor),
// `DisableActionMaps` turns all off for the length of a menu transition. Its handlers turn touches into the
// board's pointer events, the pause and back keys into one step of the menus, and run the hold-to-repeat of
// the sound-volume buttons from `UpdateMe`, once per frame.

#include <functional>
#include <memory>
#include <optional>

#include "core/GameConst.h"
#include "input/BoardPointerInput.h"
#include "input/InputGuiHub.h"
#include "input/InputMaster.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/InputSystem.h"

namespace platform {
class EventSystem;
}

namespace tonepath {

class InputsManager : public platform::Behaviour,
                      public IUIActions,
                      public IUIMainMenuActions,
                      public IUIOptionsMenuActions,
                      public IUIQuitMenuActions,
                      public IUIPauseMenuActions,
                      public IUIFinishMenuActions,
                      public IUIInfoSubMenuActions,
                      public IUIInGameActions {
 public:
  std::unique_ptr<InputMaster> controls;
  // Set in the scene.
  InputGuiHub* guiManager = nullptr;
  BoardPointerInput* touchDotsCenter = nullptr;
  platform::EventSystem* eventSystem = nullptr;
  // Screen pixels to world points; when empty, the scene's main camera at depth 0 (tests set their own).
  std::function<platform::Vec2(platform::Vec2 screen)> screenToWorld;

  // Volume hold-to-repeat state.
  float repeatScale = 1.0f;
  bool soundPlusStep = false;
  bool soundMinusStep = false;
  bool soundPlusHeld = false;
  bool soundMinusHeld = false;
  float repeatAccumulator = 0.0f;
  float repeatSpeed = 1.0f;

  void Awake() override;
  void OnDisable() override;

  // Devices come and go without the game's notice: the actions follow them by themselves.
  static void OnDeviceChange(platform::InputDevice&, platform::InputDeviceChange) {}

  void EnableActionMap(MenuState menuState);
  void DisableActionMaps();

  void UpdateMe();
  void ButtonSoundPlus();
  void ButtonSoundMinus();
  void SoundVolumeButtonUp();
  void AllowSoundVolumePlus() { soundPlusHeld = true; }
  void AllowSoundVolumeMinus() { soundMinusHeld = true; }
  void OnOptionsChangeSoundVolume(const CallbackContext& context);
  void OnPauseMenuChangeSoundVolume(const CallbackContext& context);
  void AllowMusicVolumePlus() {}
  void AllowMusicVolumeMinus() {}
  void OnOptionsChangeMusicVolume(const CallbackContext&) {}
  void OnPauseMenuChangeMusicVolume(const CallbackContext&) {}

  // UI
  void OnNavigate(const CallbackContext& context) override;
  void OnBack(const CallbackContext& context) override;
  void OnSubmit(const CallbackContext&) override {}
  void OnCancel(const CallbackContext&) override {}
  void OnTakeSnapshot(const CallbackContext& context) override;
  void OnPoint(const CallbackContext&) override {}
  void OnKeyboardPoint(const CallbackContext&) override {}
  void OnGamepadPoint(const CallbackContext&) override {}
  void OnClick(const CallbackContext&) override {}
  void OnScrollWheel(const CallbackContext&) override {}
  void OnMiddleClick(const CallbackContext&) override {}
  void OnRightClick(const CallbackContext&) override {}
  void OnTrackedDevicePosition(const CallbackContext&) override {}
  void OnTrackedDeviceOrientation(const CallbackContext&) override {}
  void OnTrackedDeviceSelect(const CallbackContext&) override {}
  void OnNavigatePages(const CallbackContext&) override {}

  // UIInGame
  void OnInGameClick(const CallbackContext& context) override;
  void OnInGamePoint(const CallbackContext& context) override;
  void OnInGamePauseGame(const CallbackContext& context) override;
  void OnInGameKeyboardPoint(const CallbackContext&) override {}
  void OnInGameGamepadPoint(const CallbackContext&) override {}

  // The small menu maps: stepping back is the `Back` action's alone.
  void OnMainBackToDemo(const CallbackContext&) override {}
  void OnMainSingleplay(const CallbackContext&) override {}
  void OnMainMultiplay(const CallbackContext&) override {}
  void OnMainSettings(const CallbackContext&) override {}
  void OnMainQuit(const CallbackContext&) override {}
  void OnOptionsBackToMain(const CallbackContext&) override {}
  void OnQuitMenuBackToMain(const CallbackContext&) override {}
  void OnQuitMenuConfirm(const CallbackContext&) override {}
  void OnPauseMenuResumeGame(const CallbackContext&) override {}
  void OnPauseMenuRestartGame(const CallbackContext&) override {}
  void OnPauseMenuQuitGame(const CallbackContext&) override {}
  void OnFinishMenuRestartGame(const CallbackContext&) override {}
  void OnFinishMenuQuitGame(const CallbackContext&) override {}
  void OnCloseInfoSubMenu(const CallbackContext&) override {}
  void OnConfirmSubMenu(const CallbackContext&) override {}

  // Handlers of the maps nothing enables; kept so the set of operations matches the description.
  void OnStopDemo(const CallbackContext&) {}
  void OnModeBackToMain(const CallbackContext&) {}
  void OnQuestsBackToMain(const CallbackContext&) {}
  void OnSingleplayerBackToMain(const CallbackContext&) {}
  void OnMultiplayerBackToMain(const CallbackContext&) {}
  void OnControlsBackToMain(const CallbackContext&) {}
  void OnControlsMouseX(const CallbackContext&) {}
  void OnControlsMouseSelect(const CallbackContext&) {}
  void OnControlsKeysWSADLeft(const CallbackContext&) {}
  void OnControlsKeysWSADRight(const CallbackContext&) {}
  void OnControlsKeysWSADSelect(const CallbackContext&) {}
  void OnControlsKeysNumLeft(const CallbackContext&) {}
  void OnControlsKeysNumRight(const CallbackContext&) {}
  void OnControlsKeysNumSelect(const CallbackContext&) {}
  void OnOptionsLanguages(const CallbackContext&) {}
  void OnOptionsMusicState(const CallbackContext&) {}
  void OnOptionsSoundState(const CallbackContext&) {}
  void OnOptionsVehicleSound(const CallbackContext&) {}
  void OnPauseMenuMusicState(const CallbackContext&) {}
  void OnPauseMenuSoundState(const CallbackContext&) {}
  void OnPauseMenuVehicleSound(const CallbackContext&) {}
  void OnP1Point(const CallbackContext&) {}
  void OnP1Navigate(const CallbackContext&) {}
  void OnP1Select(const CallbackContext&) {}
  void OnP2Point(const CallbackContext&) {}
  void OnP2Navigate(const CallbackContext&) {}
  void OnP2Select(const CallbackContext&) {}

 private:
  // The maps in the fixed order every switch visits them.
  std::array<platform::InputActionMap*, 8> Maps() const;
  void RepeatSoundVolumeStep();
  // The current touchscreen's primary touch in world coordinates; none without a touchscreen.
  std::optional<platform::Vec2> TouchWorldPoint() const;
  platform::Vec2 ScreenToWorld(platform::Vec2 screen) const;
  // Moves the board's pointer to `point`, feeding the cells in between first while it is held.
  void MoveBoardPointer(platform::Vec2 point);
  void ClearSelection() const;
  void StopRepeat();

  // The last world point fed to the board since its pointer went down; none while it is up.
  std::optional<platform::Vec2> heldBoardPoint_;
};

}  // namespace tonepath
