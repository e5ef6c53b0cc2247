#pragma once
// The bridge through which the events at the ends of the bars' slide clips reach the transition
// controller, the hub and the editor. One component serves clips in both scenes: each handler does
// nothing when the reference it needs is empty.
#include <string>

#include "platform/engine/AnimationEventReceiver.h"
#include "platform/engine/Behaviour.h"

namespace tonepath {

class GUIManager;

// What the editor scene's controller answers at the end of its slide-out; the editor library sits above
// the menus, so it implements this rather than the menus naming it.
class EditorSlideOutReceiver {
 public:
  virtual ~EditorSlideOutReceiver() = default;
  virtual void ExitEditorConfirmAnimFinished() = 0;
};

class SlidingMenuEvents : public platform::Cloneable<SlidingMenuEvents, platform::Behaviour>,
                          public platform::AnimationEventReceiver {
 public:
  EditorSlideOutReceiver* levelEditor = nullptr;
  GUIManager* guiManager = nullptr;

  void BottomMenuSlideOutFinished();
  void BottomMenuSlideInFinished();
  void LoadEditorBottomMenuSlideOutFinished();
  void EditorBottomMenuSlideOutFinished();

  bool OnAnimationEvent(const std::string& name) override;
};

}  // namespace tonepath
