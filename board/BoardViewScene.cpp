/*
 * Assembles the board's scene objects in code and hands back pointers to those a caller needs.
 * BuildBoardView first makes the visible containers and frame, then an inactive set of cell, dot
 * and link templates, and last the LinkDot, which gets pointers to both groups. LinkDot later
 * fills its pools from the templates, so a component or sprite set here reaches the board through
 * the copies.
 */
#include "board/BoardViewScene.h"

#include "board/BoardSprites.h"
#include "board/LinkDot.h"
#include "board/PairRim.h"
#include "board/TouchDots.h"
#include "core/GameConst.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vec3;

namespace {

GameObject& Make(platform::Scene& scene, GameObject* parent, const char* name) {
  return parent ? parent->CreateChild(name) : scene.CreateObject(name);
}

SpriteRenderer& AddSprite(GameObject& object, platform::SpritePtr sprite, int sortingOrder) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> DotAnimatorController() {
  // Built once, on the first call; later calls share the same controller, which is why it is
  // handed out as const.
  static const auto controller = [] {
    auto open = std::make_shared<platform::AnimationClip>();
    open->name = "Open";
    open->length = 0.3f;
    // The last key, 0.9, equals the scale LinkDot::PlaceDot gives a dot, so animated and
    // unanimated dots end at the same size.
    open->curves.push_back({"", platform::ClipProperty::localScale,
                            {{0.0f, Vec3(0, 0, 0)}, {0.2f, Vec3(1.0f, 1.0f, 1.0f)}, {0.3f, Vec3(0.9f, 0.9f, 0.9f)}},
                            {}});
    // Alpha travels in the x component of the keys and is full at 0.15 s, before the scale peaks
    // at 0.2 s.
    open->curves.push_back({"", platform::ClipProperty::colorAlpha, {{0.0f, Vec3(0, 0, 0)}, {0.15f, Vec3(1, 0, 0)}}, {}});
    auto c = std::make_shared<platform::AnimatorController>();
    c->states.push_back({"Idle", nullptr, 1.0f});
    c->states.push_back({"Open", open, 1.0f});
    platform::AnimatorTransition toOpen;
    toOpen.to = "Open";
    toOpen.conditions.push_back({platform::AnimatorCondition::Kind::trigger, GameConst::triggerOpen});
    // Lets a trigger that arrives while "Open" is the current state start it again.
    toOpen.canTransitionToSelf = true;
    c->transitions.push_back(toOpen);
    return std::shared_ptr<const platform::AnimatorController>(c);
  }();
  return controller;
}

BoardViewObjects BuildBoardView(platform::Scene& scene, GameObject* parent) {
  const BoardSprites& sprites = GetBoardSprites();
  BoardViewObjects view;

  GameObject& root = Make(scene, parent, "inGameContainer");
  view.inGameContainer = &root;
  view.frame = &AddSprite(root.CreateChild("gridFrame"), sprites.frame, -2);
  view.overlay = &AddSprite(root.CreateChild("gridBG"), nullptr, -1);
  view.container = &root.CreateChild("container");

  GameObject& templates = Make(scene, parent, "boardTemplates");
  templates.SetActive(false);
  GameObject& cell = templates.CreateChild("bg");
  AddSprite(cell, sprites.cell, 1);
  cell.AddComponent<platform::BoxCollider2D>();
  cell.AddComponent<TouchDots>();
  cell.SetTag(GameConst::gameTileName);
  // The shape needs its SpriteRenderer before this runs, because fill is looked up on it here. The
  // rim starts clear and gets its colour in PairRim::LateUpdate.
  const auto addRim = [&](GameObject& shape, platform::SpritePtr rimSprite) {
    GameObject& child = shape.CreateChild("rim");
    auto& rim = child.AddComponent<PairRim>();
    rim.fill = shape.GetComponent<SpriteRenderer>();
    rim.rim = &AddSprite(child, std::move(rimSprite), 1);
    rim.rim->color = platform::Color::clear();
    rim.board = view.frame;
  };
  GameObject& dot = templates.CreateChild("dot");
  AddSprite(dot, sprites.dot, 3);
  dot.AddComponent<platform::Animator>(DotAnimatorController());
  addRim(dot, sprites.dotRim);
  GameObject& link = templates.CreateChild("link");
  AddSprite(link, sprites.link, 2);
  addRim(link, sprites.linkRim);

  GameObject& owner = Make(scene, parent, "linkDot");
  // Awake copies the source pointers and creates the pools, so waking before the assignments below
  // would leave the templates null and the pools uncreated.
  owner.SetActive(false);  // wakes once wired
  auto& linkDot = owner.AddComponent<LinkDot>();
  linkDot.inGameContainer = &root;
  linkDot.container = view.container;
  linkDot.cellSource = &cell;
  linkDot.dotSource = &dot;
  linkDot.linkSource = &link;
  linkDot.containerGridBG = view.frame;
  linkDot.gridBG = view.overlay;
  // LinkDot picks the overlay by board size minus 5: gridOverlays[2] goes to gridBG6x6Image, third
  // in its table, and so shows when bsize is 7.
  linkDot.gridBG4x4Image = sprites.gridOverlays[0];
  linkDot.gridBG5x5Image = sprites.gridOverlays[1];
  linkDot.gridBG6x6Image = sprites.gridOverlays[2];
  linkDot.gridBG7x7Image = sprites.gridOverlays[3];
  linkDot.gridBG8x8Image = sprites.gridOverlays[4];
  linkDot.gridBG9x9Image = sprites.gridOverlays[5];
  linkDot.gridBG10x10Image = sprites.gridOverlays[6];
  linkDot.gridBG11x11Image = sprites.gridOverlays[7];
  linkDot.gridBG12x12Image = sprites.gridOverlays[8];
  view.linkDot = &linkDot;
  owner.SetActive(true);
  return view;
}

}  // namespace tonepath
