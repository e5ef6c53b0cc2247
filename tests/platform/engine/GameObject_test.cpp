/*
 * Exercises the object tree of a scene: lookup by name, path, tag and id, re-parenting, sibling
 * order, copying and component search. Each test gets its own engine and builds its objects in the
 * active scene, then checks results straight after each call, because tree changes take effect at
 * once. Destruction is the exception: it needs an engine step before its effect shows. Where wake
 * and enable calls matter, a recorder component writes them to the fixture's log and the whole log
 * is compared, so a surplus call fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace platform {
namespace {

using testing::Log;
using testing::Recorder;

// A component that points at a child of its own object and at something outside the copied tree.
class Label : public Cloneable<Label, Component> {
 public:
  GameObject* icon = nullptr;
  GameObject* outside = nullptr;
  int value = 0;
  // Only `icon` goes through the map, so a copied label points at the copied child. `outside` is
  // left alone and goes on naming the same object as the template's label does.
  void RemapReferences(const CloneMap& map) override { icon = map.Map(icon); }
};

class GameObjectTest : public ::testing::Test {
 protected:
  Log log;  // before the engine: the engine's teardown still writes to it
  Engine engine;
  // Must stay below `engine`: members are initialised in declaration order, and this reference is
  // taken from the engine.
  Scene& scene = engine.activeScene();
};

TEST_F(GameObjectTest, FindChildByNameAndPath) {
  GameObject& root = scene.CreateObject("Canvas");
  GameObject& panel = root.CreateChild("Panel");
  GameObject& button = panel.CreateChild("Button");
  // With the panel off, lookups that start from a known object or from the scene must still reach
  // it and its button. Only the global search by name skips them.
  panel.SetActive(false);
  EXPECT_EQ(root.FindChild("Panel"), &panel);
  EXPECT_EQ(root.FindChild("Panel/Button"), &button);
  EXPECT_EQ(root.FindChild("Button"), nullptr) << "names are direct children only";
  EXPECT_EQ(root.FindChild("Panel/Missing"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Panel/Button"), &button);
  EXPECT_EQ(FindObjectByName("Button"), nullptr) << "inactive objects are not found by name";
  panel.SetActive(true);
  EXPECT_EQ(FindObjectByName("Button"), &button);
  EXPECT_FALSE(button.activeInHierarchy() && !panel.activeSelf());
}

TEST_F(GameObjectTest, FindByTagTakesTheFirstActiveObjectDepthFirst) {
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.SetTag("GameCanvas");
  // The hidden object comes first in the scene and carries the tag, so a search that ignored the
  // active state would answer it instead of `child`.
  hidden.SetActive(false);
  GameObject& root = scene.CreateObject("Root");
  GameObject& child = root.CreateChild("Child");
  child.SetTag("GameCanvas");
  GameObject& later = scene.CreateObject("Later");
  later.SetTag("GameCanvas");
  EXPECT_EQ(FindGameObjectWithTag("GameCanvas"), &child);
  // `child` keeps its own active flag but is no longer active in the hierarchy, so the search
  // moves on to `later`.
  root.SetActive(false);
  EXPECT_EQ(FindGameObjectWithTag("GameCanvas"), &later);
  EXPECT_EQ(FindGameObjectWithTag("Untagged"), nullptr) << "no active object is left untagged";
}

TEST_F(GameObjectTest, InstanceIdsAreUniqueAndForgottenWhenDestroyed) {
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B");
  EXPECT_NE(a.instanceId(), b.instanceId());
  EXPECT_EQ(GameObject::FindByInstanceId(b.instanceId()), &b);
  // The id is copied out first because `a` refers to a dead object once the step has run.
  const int id = a.instanceId();
  Destroy(a);
  engine.Step(0.1f);
  EXPECT_EQ(GameObject::FindByInstanceId(id), nullptr);
}

TEST_F(GameObjectTest, SetParentKeepsWorldPlacementOrLocalValues) {
  GameObject& holder = scene.CreateObject("Holder");
  holder.transform().localPosition = {10.0f, 20.0f, 0.0f};
  holder.transform().localScale = {2.0f, 2.0f, 1.0f};
  holder.transform().localEulerZ = 90.0f;

  GameObject& kept = scene.CreateObject("Kept");
  kept.transform().localPosition = {12.0f, 20.0f, 0.0f};
  kept.SetParent(&holder, true);
  EXPECT_NEAR(kept.transform().position().x, 12.0f, 1e-4f);
  EXPECT_NEAR(kept.transform().position().y, 20.0f, 1e-4f);
  // The holder is turned by 90 degrees and scaled by 2, so an unchanged world angle of 0 and world
  // scale of 1 mean that the local values were rewritten to cancel both.
  EXPECT_NEAR(kept.transform().eulerZ(), 0.0f, 1e-4f);
  EXPECT_NEAR(kept.transform().lossyScale().x, 1.0f, 1e-5f);
  // (2, 0) from the holder, rotated back by 90 degrees and halved: (0, -1).
  EXPECT_NEAR(kept.transform().localPosition.x, 0.0f, 1e-4f);
  EXPECT_NEAR(kept.transform().localPosition.y, -1.0f, 1e-4f);

  GameObject& local = scene.CreateObject("Local");
  local.transform().localPosition = {1.0f, 0.0f, 0.0f};
  local.SetParent(&holder, false);
  EXPECT_EQ(local.transform().localPosition, (Vec3{1.0f, 0.0f, 0.0f}));
  // Here the local values stay and the world placement changes: (1, 0) doubled is (2, 0), turned
  // by 90 degrees is (0, 2), and added to (10, 20) gives (10, 22).
  EXPECT_NEAR(local.transform().position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(local.transform().position().y, 22.0f, 1e-4f);

  // A null parent makes the object a root again, placed last among the roots. Having no parent,
  // its local position now equals the world position it kept, hence y = 22.
  local.SetParent(nullptr, true);
  EXPECT_EQ(local.parent(), nullptr);
  EXPECT_NEAR(local.transform().localPosition.y, 22.0f, 1e-4f);
  EXPECT_EQ(scene.roots().back().get(), &local);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
  GameObject& hidden = scene.CreateObject("Hidden");
  hidden.SetActive(false);
  GameObject& object = scene.CreateObject("O");
  // The object is still active here, so the recorder wakes and is enabled at once. The move under
  // the hidden parent then adds just the OnDisable.
  object.AddComponent<Recorder>(log);
  object.SetParent(&hidden, false);
  EXPECT_EQ(log, (Log{"O.Awake", "O.OnEnable", "O.OnDisable"}));
  EXPECT_FALSE(object.activeInHierarchy());
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
  GameObject& parent = scene.CreateObject("P");
  GameObject& a = parent.CreateChild("a");
  GameObject& b = parent.CreateChild("b");
  GameObject& c = parent.CreateChild("c");
  // The order goes from a, b, c to c, a, b, and after the next move to c, b, a. `b` ends at index
  // 1 without being moved itself.
  c.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &c);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(2), &a);
  EXPECT_EQ(b.siblingIndex(), 1);
  EXPECT_EQ(parent.GetChild(3), nullptr);
}

TEST_F(GameObjectTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
  GameObject& other = scene.CreateObject("Other");
  GameObject& templ = scene.CreateObject("Cell");
  templ.SetTag("GameTile");
  templ.transform().localPosition = {3.0f, 4.0f, 0.0f};
  GameObject& icon = templ.CreateChild("Icon");
  // The child's own flag is copied as it stands, while the flag of the copy's top object comes
  // from the last argument of Instantiate.
  icon.SetActive(false);
  auto& label = templ.AddComponent<Label>();
  label.icon = &icon;
  label.outside = &other;
  label.value = 7;

  GameObject& container = scene.CreateObject("Container");
  container.transform().localPosition = {100.0f, 0.0f, 0.0f};
  // The template is active and the argument is false, so the hidden result shows that the argument
  // wins over the template's own state.
  GameObject& copy = Instantiate(templ, &container, false);

  EXPECT_NE(copy.instanceId(), templ.instanceId());
  EXPECT_EQ(copy.name(), "Cell");
  EXPECT_EQ(copy.tag(), "GameTile");
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_EQ(copy.parent(), &container);
  // The local position is carried over, not the world one: under the container the copy stands at
  // x = 103, while its local x stays 3.
  EXPECT_EQ(copy.transform().localPosition, templ.transform().localPosition);
  GameObject* copiedIcon = copy.FindChild("Icon");
  ASSERT_NE(copiedIcon, nullptr);
  EXPECT_NE(copiedIcon, &icon);
  EXPECT_FALSE(copiedIcon->activeSelf());
  auto* copiedLabel = copy.GetComponent<Label>();
  ASSERT_NE(copiedLabel, nullptr);
  EXPECT_EQ(&copiedLabel->gameObject(), &copy);
  EXPECT_EQ(copiedLabel->icon, copiedIcon);
  EXPECT_EQ(copiedLabel->outside, &other);
  EXPECT_EQ(copiedLabel->value, 7);
}

TEST_F(GameObjectTest, HiddenCopyWakesOnlyWhenShown) {
  GameObject& templ = scene.CreateObject("T");
  templ.SetActive(false);
  templ.AddComponent<Recorder>(log);
  GameObject& hidden = Instantiate(templ, nullptr, false);
  EXPECT_TRUE(log.empty());
  hidden.SetActive(true);
  GameObject& shown = Instantiate(templ, nullptr, true);
  // One pair comes from `hidden` when it is shown and one from `shown` when it is made. The
  // template itself stays inactive and adds nothing.
  EXPECT_EQ(log, (Log{"T.Awake", "T.OnEnable", "T.Awake", "T.OnEnable"}));
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_EQ(&shown.root(), &shown);
}

TEST_F(GameObjectTest, ComponentQueriesSearchChildrenAndParents) {
  GameObject& root = scene.CreateObject("R");
  GameObject& child = root.CreateChild("C");
  GameObject& grandchild = child.CreateChild("G");
  // The deeper label is added first, so the later result `mid` must come from the order of the
  // tree and not from the order of creation.
  auto& deep = grandchild.AddComponent<Label>();
  auto& mid = child.AddComponent<Label>();
  EXPECT_EQ(root.GetComponent<Label>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Label>(), &mid);
  // The upward search begins with the object itself, so it answers `deep` before it gets to `mid`
  // on the parent.
  EXPECT_EQ(grandchild.GetComponentInParent<Label>(), &deep);
  EXPECT_EQ(root.GetComponentsInChildren<Label>().size(), 2u);
  // Switching off the middle object takes both labels out of the default searches, and passing
  // true brings them back.
  child.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Label>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Label>(true), &mid);
  EXPECT_EQ(FindObjectsOfType<Label>(true).size(), 2u);
  EXPECT_EQ(FindObjectOfType<Label>(), nullptr);
}

}  // namespace
}  // namespace platform
