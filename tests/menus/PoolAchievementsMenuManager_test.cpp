// The achievement rows' pool owner: rows copied at the top level with the template's name and scale, no
// copies ahead, and an Instance() that follows the components as scenes come and go.
#include "menus/PoolAchievementsMenuManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace tonepath {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kFrame = 1.0f / 30.0f;

// A scene with the row template and `owners` components, on objects named "rows1", "rows2"...
void BuildRowsScene(platform::Scene& scene, int owners) {
  GameObject& templates = scene.CreateObject("templates");
  templates.SetActive(false);
  GameObject& row = templates.CreateChild("achievementMenuLine");
  // An uneven scale shows whether a copy keeps the template's own scale; a copy left at one in
  // each axis would not match.
  row.transform().localScale = Vec3(2, 3, 1);
  for (int i = 1; i <= owners; ++i) {
    // Owners are made in number order and share one template, so with two of them rows2 is the one
    // that wakes last.
    scene.CreateObject("rows" + std::to_string(i)).AddComponent<PoolAchievementsMenuManager>().achievementMenuLine = &row;
  }
}

std::string InstanceName() {
  PoolAchievementsMenuManager* instance = PoolAchievementsMenuManager::Instance();
  return instance != nullptr ? instance->gameObject().name() : "no instance";
}

class PoolAchievementsMenuManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SceneManager::RegisterScene("Empty", [](platform::Scene&) {});
    platform::SceneManager::RegisterScene("OneOwner", [](platform::Scene& s) { BuildRowsScene(s, 1); });
    platform::SceneManager::RegisterScene("TwoOwners", [](platform::Scene& s) { BuildRowsScene(s, 2); });
  }
  void Load(const std::string& scene) {
    // A failed ASSERT here leaves only Load, not the calling test, which runs on. The step lets a
    // frame pass before the test looks at the scene.
    ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
    engine.Step(kFrame);
  }

  platform::Engine engine;
};

TEST_F(PoolAchievementsMenuManagerTest, AFreshOwnerMakesTheRowListOnTheFirstAskAndGrowsByOne) {
  Load("OneOwner");
  PoolAchievementsMenuManager& owner = *PoolAchievementsMenuManager::Instance();
  const GameObject& templ = *owner.achievementMenuLine;
  EXPECT_EQ(owner.pools.copiesMade(), 0) << "no copies made ahead";

  GameObject* first = owner.GetAchievementMenuLine();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "the caller shows it";
  EXPECT_EQ(first->name(), "achievementMenuLine");
  EXPECT_EQ(first->parent(), nullptr) << "at the top level of the scene";
  EXPECT_EQ(first->transform().localScale, Vec3(2, 3, 1)) << "the template's own scale";
  EXPECT_EQ(owner.pools.SlotCount(templ), 1u);
  // The pool tells a free row by its being hidden, so a caller that does not show a row gets the
  // same one on its next ask.
  EXPECT_EQ(owner.GetAchievementMenuLine(), first) << "still hidden, so still free";

  first->SetActive(true);
  GameObject* second = owner.GetAchievementMenuLine();
  EXPECT_NE(second, first);
  EXPECT_EQ(owner.pools.SlotCount(templ), 2u);
  second->SetActive(true);
  // Both rows are shown now, yet after ResetPool the first one is handed out again. The count
  // stays at 2, so the reset makes rows free without new copies.
  owner.ResetPool();
  EXPECT_EQ(owner.GetAchievementMenuLine(), first);
  EXPECT_EQ(owner.pools.copiesMade(), 2);
}

TEST_F(PoolAchievementsMenuManagerTest, WithoutATemplateThereIsNoRow) {
  auto& owner = engine.activeScene().CreateObject("bare").AddComponent<PoolAchievementsMenuManager>();
  // A missing template gives null instead of a row and leaves the copy count at 0, so callers need
  // to check the result.
  EXPECT_EQ(owner.GetAchievementMenuLine(), nullptr);
  EXPECT_EQ(owner.pools.copiesMade(), 0);
}

TEST_F(PoolAchievementsMenuManagerTest, InstanceIsTheOwnerWokenLastAndNeverOneThatIsGone) {
  struct Case {
    const char* what;
    const char* first;
    std::function<void()> then;
    const char* instance;
  };
  // The returned action keeps the pointer, not a copy of the name, which is fine for the string
  // literals passed here since they live as long as the program.
  const auto load = [this](const char* scene) { return [this, scene] { Load(scene); }; };
  // In the second case rows1 is still in the scene, yet Instance() becomes null: it does not fall
  // back to an older owner once the latest is gone.
  const Case cases[] = {
      {"two owners in one scene", "TwoOwners", [] {}, "rows2"},
      {"the later of two destroyed", "TwoOwners",
       [this] {
         platform::Destroy(*platform::FindObjectByName("rows2"));
         engine.Step(kFrame);
       },
       "none"},
      {"to a scene without an owner", "OneOwner", load("Empty"), "none"},
      {"to a scene with its own owner", "TwoOwners", load("OneOwner"), "rows1"},
      {"the same scene loaded again", "OneOwner", load("OneOwner"), "rows1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading the empty scene first removes the owners of the case before, so each case starts
    // with no instance.
    Load("Empty");
    EXPECT_EQ(PoolAchievementsMenuManager::Instance(), nullptr) << "empty until an owner wakes";
    Load(c.first);
    ASSERT_NE(PoolAchievementsMenuManager::Instance(), nullptr);
    c.then();
    // A gone owner is never read through: "none" is checked on the pointer alone.
    if (std::string(c.instance) == "none") {
      EXPECT_EQ(PoolAchievementsMenuManager::Instance(), nullptr);
    } else {
      EXPECT_EQ(InstanceName(), c.instance);
    }
  }
}

}  // namespace
}  // namespace tonepath
