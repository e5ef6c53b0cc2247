#include "scenes/GameScenes.h"

#include "core/GameConst.h"
#include "platform/engine/SceneManager.h"
#include "scenes/EditorScene.h"
#include "scenes/MainScene.h"

namespace tonepath {

void RegisterGameScenes() {
  platform::SceneManager::RegisterScene(kMainSceneName, BuildMainScene);
  platform::SceneManager::RegisterScene(GameConst::levelEditorSceneName, BuildEditorScene);
}

}  // namespace tonepath
