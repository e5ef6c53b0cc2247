#pragma once
// The main scene as code. The builder makes every object the game's code names, with that name, and sets
// the references between them that a scene file would hold. Each subsystem adds its objects here.

#include "core/GameConst.h"
#include "platform/engine/Scene.h"

namespace tonepath {

inline constexpr const char* kMainSceneName = GameConst::mainSceneName;

void BuildMainScene(platform::Scene& scene);

}  // namespace tonepath
