/*
 * Ties the two scene names to the functions that build them, and calls the three sprite getters
 * for their side effect alone, dropping the sets they return.
 */
#include "scenes/GameScenes.h"

#include "board/BoardSprites.h"
#include "core/GameConst.h"
#include "platform/engine/SceneManager.h"
#include "scenes/EditorScene.h"
#include "scenes/EditorSprites.h"
#include "scenes/MainScene.h"
#include "scenes/MenuSprites.h"

namespace tonepath {

void RegisterGameScenes() {
  platform::SceneManager::RegisterScene(kMainSceneName, BuildMainScene);
  platform::SceneManager::RegisterScene(GameConst::levelEditorSceneName, BuildEditorScene);
}

void MakeGameSprites() {
  GetMenuSprites();
  GetBoardSprites();
  GetEditorSprites();
}

}  // namespace tonepath
