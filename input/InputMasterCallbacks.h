#pragma once
// The callback interfaces of the eight action maps the game uses, one operation per action in the map's
// order, named "On" + the action. Each runs on every phase change of its action (started, performed,
// canceled); the context tells which and reads the value. A handler implements the interfaces of the maps
// it listens to and attaches itself with the map view's SetCallbacks (InputMaster.h).

#include "platform/input/InputAction.h"

namespace tonepath {

using CallbackContext = platform::InputAction::CallbackContext;

class IUIMainMenuActions {
 public:
  virtual ~IUIMainMenuActions() = default;
  virtual void OnMainBackToDemo(const CallbackContext& context) = 0;
  virtual void OnMainSingleplay(const CallbackContext& context) = 0;
  virtual void OnMainMultiplay(const CallbackContext& context) = 0;
  virtual void OnMainSettings(const CallbackContext& context) = 0;
  virtual void OnMainQuit(const CallbackContext& context) = 0;
};

class IUIOptionsMenuActions {
 public:
  virtual ~IUIOptionsMenuActions() = default;
  virtual void OnOptionsBackToMain(const CallbackContext& context) = 0;
};

class IUIQuitMenuActions {
 public:
  virtual ~IUIQuitMenuActions() = default;
  virtual void OnQuitMenuBackToMain(const CallbackContext& context) = 0;
  virtual void OnQuitMenuConfirm(const CallbackContext& context) = 0;
};

class IUIPauseMenuActions {
 public:
  virtual ~IUIPauseMenuActions() = default;
  virtual void OnPauseMenuResumeGame(const CallbackContext& context) = 0;
  virtual void OnPauseMenuRestartGame(const CallbackContext& context) = 0;
  virtual void OnPauseMenuQuitGame(const CallbackContext& context) = 0;
};

class IUIFinishMenuActions {
 public:
  virtual ~IUIFinishMenuActions() = default;
  virtual void OnFinishMenuRestartGame(const CallbackContext& context) = 0;
  virtual void OnFinishMenuQuitGame(const CallbackContext& context) = 0;
};

class IUIInfoSubMenuActions {
 public:
  virtual ~IUIInfoSubMenuActions() = default;
  virtual void OnCloseInfoSubMenu(const CallbackContext& context) = 0;
  virtual void OnConfirmSubMenu(const CallbackContext& context) = 0;
};

class IUIInGameActions {
 public:
  virtual ~IUIInGameActions() = default;
  virtual void OnInGamePauseGame(const CallbackContext& context) = 0;
  virtual void OnInGamePoint(const CallbackContext& context) = 0;
  virtual void OnInGameKeyboardPoint(const CallbackContext& context) = 0;
  virtual void OnInGameGamepadPoint(const CallbackContext& context) = 0;
  virtual void OnInGameClick(const CallbackContext& context) = 0;
};

class IUIActions {
 public:
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const CallbackContext& context) = 0;
  virtual void OnSubmit(const CallbackContext& context) = 0;
  virtual void OnCancel(const CallbackContext& context) = 0;
  virtual void OnBack(const CallbackContext& context) = 0;
  virtual void OnTakeSnapshot(const CallbackContext& context) = 0;
  virtual void OnPoint(const CallbackContext& context) = 0;
  virtual void OnKeyboardPoint(const CallbackContext& context) = 0;
  virtual void OnGamepadPoint(const CallbackContext& context) = 0;
  virtual void OnClick(const CallbackContext& context) = 0;
  virtual void OnScrollWheel(const CallbackContext& context) = 0;
  virtual void OnMiddleClick(const CallbackContext& context) = 0;
  virtual void OnRightClick(const CallbackContext& context) = 0;
  virtual void OnTrackedDevicePosition(const CallbackContext& context) = 0;
  virtual void OnTrackedDeviceOrientation(const CallbackContext& context) = 0;
  virtual void OnTrackedDeviceSelect(const CallbackContext& context) = 0;
  virtual void OnNavigatePages(const CallbackContext& context) = 0;
};

}  // namespace tonepath
