/*
 * Matches the name of an animation event to its handler and passes it on: the plain slide events
 * go to the transition controller held by the hub, the load-editor one to the hub itself, and the
 * exit-editor one to the editor's receiver.
 */
#include "menus/SlidingMenuEvents.h"

#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"

namespace tonepath {

bool SlidingMenuEvents::OnAnimationEvent(const std::string& name) {
  if (name == "BottomMenuSlideOutFinished") {
    BottomMenuSlideOutFinished();
  } else if (name == "BottomMenuSlideInFinished") {
    BottomMenuSlideInFinished();
  } else if (name == "LoadEditorBottomMenuSlideOutFinished") {
    LoadEditorBottomMenuSlideOutFinished();
  } else if (name == "EditorBottomMenuSlideOutFinished") {
    EditorBottomMenuSlideOutFinished();
  } else {
    // False means the name matched none of the handlers; a known name yields true even when its
    // handler found no receiver to tell.
    return false;
  }
  return true;
}

void SlidingMenuEvents::BottomMenuSlideOutFinished() {
  if (guiManager != nullptr && guiManager->screenFader != nullptr) guiManager->screenFader->BottomMenuAnimSlideOutFinished();
}

void SlidingMenuEvents::BottomMenuSlideInFinished() {
  if (guiManager != nullptr && guiManager->screenFader != nullptr) guiManager->screenFader->BottomMenuAnimSlideInFinished();
}

void SlidingMenuEvents::LoadEditorBottomMenuSlideOutFinished() {
  if (guiManager != nullptr) guiManager->LoadEditorAnimFinished();
}

void SlidingMenuEvents::EditorBottomMenuSlideOutFinished() {
  if (levelEditor != nullptr) levelEditor->ExitEditorConfirmAnimFinished();
}

}  // namespace tonepath
