/*
 * Keeps at most one panel as the current one, together with its MenuPanel component, and switches
 * panels by firing animator triggers whose names OnEnable must have set beforehand.
 */
#include "core/ScreenManager.h"

#include "core/GameConst.h"
#include "core/MenuPanel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"

namespace tonepath {

void ScreenManager::OnEnable() {
  openTriggerId = GameConst::triggerOpen;
  closeTriggerId = GameConst::triggerClose;
}

void ScreenManager::OpenPanel(platform::Animator* panel) {
  if (panel == nullptr || panel == currentPanel) return;
  panel->gameObject().SetActive(true);
  // Runs while currentPanel still points to the old panel; after the assignment below, the close
  // trigger would go to the panel being opened.
  CloseCurrent();
  currentPanel = panel;
  currentMenu = panel->gameObject().GetComponent<MenuPanel>();
  panel->SetTrigger(openTriggerId);
}

void ScreenManager::CloseCurrent() {
  if (currentPanel == nullptr) return;
  if (currentMenu != nullptr) currentMenu->MenuDeInteractable();
  currentPanel->SetTrigger(closeTriggerId);
  // currentMenu keeps its old value, which is why EnableCurrent and DisableCurrent test
  // currentPanel too.
  currentPanel = nullptr;
}

void ScreenManager::EnableCurrent() {
  if (currentPanel != nullptr && currentMenu != nullptr) currentMenu->MenuInteractable();
}

void ScreenManager::DisableCurrent() {
  if (currentPanel != nullptr && currentMenu != nullptr) currentMenu->MenuDeInteractable();
}

}  // namespace tonepath
