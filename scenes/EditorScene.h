#pragma once
// The level editor scene as code: the editor's controllers (LevelEditor, DragInEditor and the objects of
// its test mode, input and banner), the drawing grid's container and cell template, the test board, an
// audio manager, and the editor's screen with every panel, button, text and image the controller names,
// each object named after the field that holds it. Its name is GameConst::levelEditorSceneName.

#include "platform/engine/Scene.h"

namespace tonepath {

void BuildEditorScene(platform::Scene& scene);

}  // namespace tonepath
