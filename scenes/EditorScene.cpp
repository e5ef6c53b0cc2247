/*
 * Assembles the editor scene in one pass and joins its parts by raw pointers. The controllers are
 * created first, then the editing and testing layers, then the pointers between them are set, and
 * last an EditorSceneBuilder makes the templates, the background and the screen on the canvas.
 * LevelEditor is the hub: the builder's methods store what they create in its fields, and the
 * other controllers reach it through their levelEditor pointer. World positions and screen pixels
 * are tied by the scale of 100 pixels to a unit, which the camera, the container and the test
 * board share.
 */
#include "scenes/EditorScene.h"

#include "audio/AudioRig.h"
#include "board/BoardSprites.h"
#include "board/BoardViewScene.h"
#include "board/LinkDot.h"
#include "board/TouchDots.h"
#include "core/GameConst.h"
#include "editor/AdMobManagerEditor.h"
#include "editor/DragInEditor.h"
#include "editor/InputsManagerEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "editor/UseHelpEditor.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "scenes/EditorSceneBuilder.h"
#include "services/ScreenshotHandler.h"

namespace tonepath {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// The frame of the grid, as the editor computes it at start from the board area: the largest square
// inside the area less the margin on every side.
float FrameSide(const LevelEditor& editor) {
  // 1080 is the width of the reference screen. The board area is 920 high (1920 - 390 - 610), so
  // the height decides: a margin of 10 gives 1060 by 900, and a side of 900.
  const float w = 1080 - 2 * editor.frameMargin;
  const float h = kEditorBoardAreaHeight - 2 * editor.frameMargin;
  return w < h ? w : h;
}

}  // namespace

// Makes the originals for a grid cell and a type dot under a parent that is switched off, and
// leaves pointers to them in the editor. The cell is three objects deep: the collider and
// TouchDots on the outside, the colour in "gridin", the marker in "gridinin".
void EditorSceneBuilder::BuildGridTemplates() {
  GameObject& templates = scene.CreateObject("editorTemplates");
  templates.SetActive(false);

  GameObject& cell = templates.CreateChild("gridSpOri");
  cell.SetTag(GameConst::gameTileName);
  cell.AddComponent<platform::BoxCollider2D>();
  cell.AddComponent<TouchDots>();
  GameObject& inner = cell.CreateChild("gridin");
  auto& colour = inner.AddComponent<platform::SpriteRenderer>();
  colour.sprite = editorSprites.gridCell;
  colour.sortingOrder = 1;
  GameObject& dot = inner.CreateChild("gridinin");
  // The scale sits on the innermost object, so the marker shrinks to 0.56 while the cell's colour
  // and collider keep their size.
  dot.transform().localScale = Vec3(0.56f, 0.56f, 1.0f);
  auto& marker = dot.AddComponent<platform::SpriteRenderer>();
  marker.sprite = editorSprites.gridDot;
  marker.sortingOrder = 2;
  // The marker starts hidden; its sorting order of 2 puts it above the cell's colour at 1.
  marker.enabled = false;
  editor.gridSpOri = &cell;

  GameObject& typedot = templates.CreateChild("typedotOri");
  typedot.AddComponent<platform::SpriteRenderer>().sprite = editorSprites.gridDot;
  editor.typedotOri = &typedot;
}

void BuildEditorScene(platform::Scene& scene) {
  // The world's origin shows at the centre of the board area.
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  // The board area's centre is at 1070 pixels and the screen's at 960, so the camera goes down by
  // 110 / 100 = 1.1 units, which moves the origin up on the screen.
  cameraObject.transform().localPosition = {0.0f, -(kEditorBoardAreaCentreY - 960) / kReferencePixelsPerUnit, -10.0f};
  cameraObject.AddComponent<platform::Camera>();
  cameraObject.AddComponent<ScreenshotHandler>();

  LevelEditor& editor = scene.CreateObject("LevelEditor").AddComponent<LevelEditor>();
  auto& drag = scene.CreateObject("DragInEditor").AddComponent<DragInEditor>();
  auto& touch = scene.CreateObject("TouchDotsCenterEditor").AddComponent<TouchDotsCenterEditor>();
  auto& inputs = scene.CreateObject("InputsManagerEditor").AddComponent<InputsManagerEditor>();
  auto& help = scene.CreateObject("UseHelpEditor").AddComponent<UseHelpEditor>();
  auto& ads = scene.CreateObject("AdMobManagerEditor").AddComponent<AdMobManagerEditor>();
  BuildAudioManager(scene);
  scene.CreateObject("EventSystem").AddComponent<platform::EventSystem>();

  // The editing layer: the grid's container, in reference pixels.
  GameObject& editingLayer = scene.CreateObject("editorScene");
  GameObject& container = editingLayer.CreateChild("container");
  // Lets cells be placed in pixels: a cell at x = 250 lies 2.5 units from the container's origin.
  container.transform().localScale = Vec3(1 / kReferencePixelsPerUnit, 1 / kReferencePixelsPerUnit, 1.0f);
  editor.editorScene = &editingLayer;
  editor.container = &container;

  // The testing layer: the ordinary board view, its frame as wide as the editor's.
  GameObject& testingLayer = scene.CreateObject("testScene");
  const BoardViewObjects board = BuildBoardView(scene, &testingLayer);
  // Pixels become units, then a factor on the board's own frame width: a side of 900 is 9 units,
  // divided by kBoardFrameUnits. The margin is read once here, so a later change of frameMargin
  // does not resize the test board.
  const float boardScale = FrameSide(editor) / kReferencePixelsPerUnit / kBoardFrameUnits;
  board.inGameContainer->transform().localScale = Vec3(boardScale, boardScale, 1.0f);
  board.linkDot->gameObject().SetName("linkdotgame");
  editor.testScene = &testingLayer;
  editor.linkdotgame = &board.linkDot->gameObject();

  editor.touchDotsCenterEditor = &touch;
  editor.inputsManagerEditor = &inputs;
  editor.adMobManagerEditor = &ads;
  editor.useHelpEditor = &help;
  drag.levelEditor = &editor;
  drag.container = &container;
  touch.levelEditor = &editor;
  touch.linkDot = board.linkDot;
  inputs.dragInEditor = &drag;
  inputs.levelEditor = &editor;
  inputs.touchDotsCenterEditor = &touch;
  // Help and touch input must share the same linkDot, the one of the test board built above.
  help.linkDot = board.linkDot;
  help.touchDotsCenterEditor = &touch;
  help.tContainer = board.container;
  ads.levelEditor = &editor;

  EditorSceneBuilder b{scene, editor, GetMenuSprites(), GetEditorSprites()};
  // The templates and the background are built while b.canvas is still null; the three parts below
  // come after it is set.
  b.BuildGridTemplates();
  b.BuildBackground();
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.transform().Stretch();
  canvas.AddComponent<platform::Canvas>();
  editor.editorCanvasGroup = &canvas.AddComponent<platform::CanvasGroup>();
  b.canvas = &canvas;
  b.BuildTopPart();
  b.BuildBoardArea();
  b.BuildBottomPart();
  const LoadingPanelParts loading = AddLoadingPanel(canvas);
  editor.loadingPanel = loading.panel;
  editor.loadingBar = loading.bar;
  editor.loadingText = loading.text;
}

}  // namespace tonepath
