#pragma once
// InputMaster is the typed wrapper of the game's input-action description (input/InputMaster.json, built
// into the program). Constructing one builds a fresh asset from it and finds all 14 maps and their 52
// actions by name; a missing one makes construction throw `platform::InputError`. No map starts enabled.
// Each used map has a light view made per use by its accessor:
//   InputMaster controls;
//   controls.UI().SetCallbacks(this);   // this implements IUIActions
//   controls.UI().Enable();
// A view's SetCallbacks first detaches the map's previous receiver from every action, then attaches the
// new one (or none) to the started, performed and canceled events of each action in the map's order.

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "input/InputMasterCallbacks.h"
#include "platform/input/InputActionAsset.h"

namespace tonepath {

class InputMaster;

// Which map of the description an interface belongs to, and its operations in the map's action order.
template <class Interface>
struct InputMapTraits;

template <class Interface>
class InputMapView {
 public:
  explicit InputMapView(InputMaster& wrapper) : wrapper_(&wrapper) {}

  platform::InputActionMap& Get() const;
  bool IsEnabled() const { return Get().enabled(); }
  void Enable() const { Get().Enable(); }
  void Disable() const { Get().Disable(); }
  void SetCallbacks(Interface* receiver) const;

 private:
  InputMaster* wrapper_;
};

using UIMainMenuActions = InputMapView<IUIMainMenuActions>;
using UIOptionsMenuActions = InputMapView<IUIOptionsMenuActions>;
using UIQuitMenuActions = InputMapView<IUIQuitMenuActions>;
using UIPauseMenuActions = InputMapView<IUIPauseMenuActions>;
using UIFinishMenuActions = InputMapView<IUIFinishMenuActions>;
using UIInfoSubMenuActions = InputMapView<IUIInfoSubMenuActions>;
using UIInGameActions = InputMapView<IUIInGameActions>;
using UIActions = InputMapView<IUIActions>;

class InputMaster {
 public:
  static constexpr int kMapCount = 14;

  InputMaster();
  // The same wrapper over another description text; throws `platform::InputError` when it lacks a map or
  // action the game names.
  explicit InputMaster(std::string_view json);
  ~InputMaster();
  InputMaster(const InputMaster&) = delete;
  InputMaster& operator=(const InputMaster&) = delete;

  // The built-in description's JSON text.
  static std::string_view DescriptionJson();
  // Map names in the order of the description, and each map's action names in order.
  static const std::array<std::string_view, kMapCount>& MapNames();
  static const std::vector<std::string_view>& ActionNames(int map);

  platform::InputActionAsset& asset() const { return *asset_; }
  // Disables every map at once.
  void Disable() { asset_->Disable(); }
  // The asset's actions, map by map in the description's order.
  std::vector<platform::InputAction*> GetEnumerator() const { return asset_->actions(); }
  // Destroys the asset ahead of the wrapper, which is then no longer usable; the destructor does the same.
  void Dispose();

  UIMainMenuActions UIMainMenu() { return UIMainMenuActions(*this); }
  UIOptionsMenuActions UIOptionsMenu() { return UIOptionsMenuActions(*this); }
  UIQuitMenuActions UIQuitMenu() { return UIQuitMenuActions(*this); }
  UIPauseMenuActions UIPauseMenu() { return UIPauseMenuActions(*this); }
  UIFinishMenuActions UIFinishMenu() { return UIFinishMenuActions(*this); }
  UIInfoSubMenuActions UIInfoSubMenu() { return UIInfoSubMenuActions(*this); }
  UIInGameActions UIInGame() { return UIInGameActions(*this); }
  UIActions UI() { return UIActions(*this); }

 private:
  template <class Interface>
  friend class InputMapView;

  struct MapSlot {
    platform::InputActionMap* map = nullptr;
    std::vector<platform::InputAction*> actions;
    const void* receiver = nullptr;
    // Per action, the listener handles of the receiver on started, performed and canceled.
    std::vector<std::array<int, 3>> handles;
  };

  // Detaches the slot's receiver; then, when `receiver` is set, attaches calls of `operation(i)` to action i.
  using Operation = std::function<void(std::size_t action, const CallbackContext&)>;
  void SetCallbacks(int map, const void* receiver, const Operation& operation);

  std::unique_ptr<platform::InputActionAsset> asset_;
  std::array<MapSlot, kMapCount> maps_;
};

// Map indices follow the description's order (see InputMaster::MapNames).
template <>
struct InputMapTraits<IUIMainMenuActions> {
  static constexpr int map = 0;
  static constexpr std::array operations = {
      &IUIMainMenuActions::OnMainBackToDemo, &IUIMainMenuActions::OnMainSingleplay,
      &IUIMainMenuActions::OnMainMultiplay, &IUIMainMenuActions::OnMainSettings, &IUIMainMenuActions::OnMainQuit};
};
template <>
struct InputMapTraits<IUIOptionsMenuActions> {
  static constexpr int map = 2;
  static constexpr std::array operations = {&IUIOptionsMenuActions::OnOptionsBackToMain};
};
template <>
struct InputMapTraits<IUIQuitMenuActions> {
  static constexpr int map = 5;
  static constexpr std::array operations = {&IUIQuitMenuActions::OnQuitMenuBackToMain,
                                            &IUIQuitMenuActions::OnQuitMenuConfirm};
};
template <>
struct InputMapTraits<IUIPauseMenuActions> {
  static constexpr int map = 6;
  static constexpr std::array operations = {&IUIPauseMenuActions::OnPauseMenuResumeGame,
                                            &IUIPauseMenuActions::OnPauseMenuRestartGame,
                                            &IUIPauseMenuActions::OnPauseMenuQuitGame};
};
template <>
struct InputMapTraits<IUIFinishMenuActions> {
  static constexpr int map = 7;
  static constexpr std::array operations = {&IUIFinishMenuActions::OnFinishMenuRestartGame,
                                            &IUIFinishMenuActions::OnFinishMenuQuitGame};
};
template <>
struct InputMapTraits<IUIInfoSubMenuActions> {
  static constexpr int map = 8;
  static constexpr std::array operations = {&IUIInfoSubMenuActions::OnCloseInfoSubMenu,
                                            &IUIInfoSubMenuActions::OnConfirmSubMenu};
};
template <>
struct InputMapTraits<IUIInGameActions> {
  static constexpr int map = 12;
  static constexpr std::array operations = {
      &IUIInGameActions::OnInGamePauseGame, &IUIInGameActions::OnInGamePoint, &IUIInGameActions::OnInGameKeyboardPoint,
      &IUIInGameActions::OnInGameGamepadPoint, &IUIInGameActions::OnInGameClick};
};
template <>
struct InputMapTraits<IUIActions> {
  static constexpr int map = 13;
  static constexpr std::array operations = {
      &IUIActions::OnNavigate,       &IUIActions::OnSubmit,
      &IUIActions::OnCancel,         &IUIActions::OnBack,
      &IUIActions::OnTakeSnapshot,   &IUIActions::OnPoint,
      &IUIActions::OnKeyboardPoint,  &IUIActions::OnGamepadPoint,
      &IUIActions::OnClick,          &IUIActions::OnScrollWheel,
      &IUIActions::OnMiddleClick,    &IUIActions::OnRightClick,
      &IUIActions::OnTrackedDevicePosition, &IUIActions::OnTrackedDeviceOrientation,
      &IUIActions::OnTrackedDeviceSelect,   &IUIActions::OnNavigatePages};
};

template <class Interface>
platform::InputActionMap& InputMapView<Interface>::Get() const {
  return *wrapper_->maps_[InputMapTraits<Interface>::map].map;
}

template <class Interface>
void InputMapView<Interface>::SetCallbacks(Interface* receiver) const {
  wrapper_->SetCallbacks(InputMapTraits<Interface>::map, receiver,
                         [receiver](std::size_t action, const CallbackContext& context) {
                           (receiver->*InputMapTraits<Interface>::operations[action])(context);
                         });
}

}  // namespace tonepath
