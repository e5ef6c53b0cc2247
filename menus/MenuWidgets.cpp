/*
 * Small components that switch, place or lock their own menu object, mostly in answer to animation
 * events. Menu keeps its panel's open state in the animator's bool, so IsOpen reports what was
 * last asked for, even while the panel is still moving.
 */
#include "menus/MenuWidgets.h"

#include "core/GameConst.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "menus/GUIManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace tonepath {
namespace {

// Turning off raycast blocking as well lets presses reach what lies behind the panel.
void Lock(platform::CanvasGroup* group) {
  if (group == nullptr) return;
  group->interactable = false;
  group->blocksRaycasts = false;
}

}  // namespace

void Menu::Awake() {
  menuAnimator = gameObject().GetComponent<platform::Animator>();
  menuCanvasGrp = gameObject().GetComponent<platform::CanvasGroup>();
  Lock(menuCanvasGrp);
  // Moving both offsets by the same amount shifts the rectangle without resizing it.
  transform().offsetMin = platform::Vec2{0, 1100};
  transform().offsetMax = platform::Vec2{0, 1100};
}

void Menu::OnDisable() { Lock(menuCanvasGrp); }

// A menu without an animator counts as closed.
bool Menu::IsOpen() const { return menuAnimator != nullptr && menuAnimator->GetBool(GameConst::triggerOpen); }

void Menu::SetIsOpen(bool open) {
  if (menuAnimator != nullptr) menuAnimator->SetBool(GameConst::triggerOpen, open);
}

void MenuDisabler::MenuClosed() { gameObject().SetActive(false); }
void MenuDisabler::MenuOpened() { gameObject().SetActive(true); }

void MenuSetPosition::Awake() {
  transform().offsetMin = platform::Vec2{0, 0};
  transform().offsetMax = platform::Vec2{0, 0};
}

void CursorDisabler::CursorGOEnable() { gameObject().SetActive(true); }
void CursorDisabler::CursorGODisable() { gameObject().SetActive(false); }

void IntroCompanyDisabler::IntroCompanyAnimFinished() { gameObject().SetActive(false); }

// Prepares the players before the intro has ended, provided the whole chain of managers is set.
void IntroCompanyDisabler::IntroCompanyAnimAlmostFinished() {
  if (guiManager != nullptr && guiManager->gameManager != nullptr && guiManager->gameManager->levelManager != nullptr) {
    guiManager->gameManager->levelManager->PreparePlayers(true);
  }
}

}  // namespace tonepath
