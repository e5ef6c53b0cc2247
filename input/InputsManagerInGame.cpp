// The board pointer and the pause key, live while a level is played.

#include "core/GlobalState.h"
#include "input/BoardPointerFill.h"
#include "input/InputsManager.h"
#include "platform/input/InputDevice.h"

namespace tonepath {

std::optional<platform::Vec2> InputsManager::TouchWorldPoint() const {
  // Only a touchscreen moves the board, whatever device performed the action.
  const platform::Touchscreen* touchscreen = platform::Touchscreen::current();
  if (touchscreen == nullptr) return std::nullopt;
  return ScreenToWorld(touchscreen->primaryTouchPosition());
}

void InputsManager::OnInGameClick(const CallbackContext& context) {
  // A release, or a press called off by a map switch, ends the held pointer wherever the release goes, so
  // no later position is filled in from where that stroke was.
  if (!context.performed() || context.ReadValueFloat() <= 0.5f) heldBoardPoint_.reset();
  if (!context.performed() || GlobalState::menuState != MenuState::inGameMenu) return;
  const std::optional<platform::Vec2> point = TouchWorldPoint();
  if (!point || touchDotsCenter == nullptr) return;
  if (context.ReadValueFloat() > 0.5f) {
    touchDotsCenter->OnMouseDownNew(*point);
    heldBoardPoint_ = point;
  } else {
    touchDotsCenter->OnMouseUpNew();
  }
}

void InputsManager::OnInGamePoint(const CallbackContext& context) {
  if (!context.performed() || GlobalState::menuState != MenuState::inGameMenu) return;
  const std::optional<platform::Vec2> point = TouchWorldPoint();
  if (!point || touchDotsCenter == nullptr) return;
  MoveBoardPointer(*point);
}

void InputsManager::MoveBoardPointer(platform::Vec2 point) {
  BoardPointerInput* board = touchDotsCenter;
  FeedPointerMove(heldBoardPoint_ ? board->PointerGrid() : std::nullopt, heldBoardPoint_, point,
                  [board](platform::Vec2 p) { board->OnMouseOverNew(p); });
}

void InputsManager::OnInGamePauseGame(const CallbackContext& context) {
  if (!context.performed() || GlobalState::menuState != MenuState::inGameMenu || guiManager == nullptr) return;
  switch (GlobalState::bottomMenuMode) {
    case BottomMenuMode::InGame: guiManager->QuitToLevelsMenu(true); break;
    case BottomMenuMode::QuitGame: guiManager->QuitToLevelsMenuCanceled(true); break;
    case BottomMenuMode::RestartGame: guiManager->RestartGameCanceled(true); break;
    case BottomMenuMode::WatchAd: guiManager->WatchAdButtonCanceled(true); break;
  }
}

}  // namespace tonepath
