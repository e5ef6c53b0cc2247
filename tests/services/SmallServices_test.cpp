// The achievements holder with its empty table, the desktop store's hooks, and the atlas listeners'
// subscriptions to the engine's late-binding events.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteAtlasManager.h"
#include "services/AchievementsManager.h"
#include "services/AtlasLoader.h"
#include "services/AtlasRegistrationListener.h"
#include "services/SteamScript.h"
#include "tests/services/ServicesFixture.h"

namespace tonepath {
namespace {

using platform::SpriteAtlasManager;

// One scene with one object for each service, built anew for every test because gtest makes a
// fresh fixture each time. The pointers are borrowed: the scene owns the components, so a test
// must not use one after destroying its object.
class SmallServicesTest : public test::ServicesFixture {
 protected:
  void SetUp() override {
    Load([this](platform::Scene& scene) {
      achievements = &scene.CreateObject("AchievementsManager").AddComponent<AchievementsManager>();
      steam = &scene.CreateObject("SteamScript").AddComponent<SteamScript>();
      // Linked while the scene is being built, so the reference is in place before the frame that
      // Load steps.
      achievements->steamManager = steam;
      loader = &scene.CreateObject("AtlasLoader").AddComponent<AtlasLoader>();
      listener = &scene.CreateObject("AtlasRegistrationListener").AddComponent<AtlasRegistrationListener>();
    });
  }

  AchievementsManager* achievements = nullptr;
  SteamScript* steam = nullptr;
  AtlasLoader* loader = nullptr;
  AtlasRegistrationListener* listener = nullptr;
};

TEST_F(SmallServicesTest, TheEmptyTableAnswersEveryIndexWithItsFallback) {
  EXPECT_EQ(achievements->GetAchievementsTotalCount(), 0);
  EXPECT_EQ(achievements->GetAchievementsUnlockedCount(), 0);
  // With no rows even index 0 is out of range. The list adds a negative index, one well past the
  // end and both ends of the 32-bit range, where index arithmetic could overflow.
  for (const std::int32_t index : {0, -1, 17, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(achievements->GetAchievementUnlockedBool(index)) << index;
    EXPECT_EQ(achievements->GetAchievementNameText(index), "") << index;
    EXPECT_EQ(achievements->GetAchievementDescText(index), "") << index;
    EXPECT_EQ(achievements->GetAchievementTotalValueToUnlock(index), -1) << index;
    EXPECT_FALSE(achievements->IsAchievementHidden(index)) << index;
  }
  // Nothing is expected of this call except that it returns with an empty table.
  achievements->FinishedGame();
  EXPECT_EQ(steam->GetSteamUserName(), "");
  EXPECT_FALSE(steam->StatsValid());
  EXPECT_EQ(steam->GetSteamGameLanguage(), 0);
  EXPECT_FALSE(steam->GetIsSteamLogged());
}

TEST_F(SmallServicesTest, ARowInTheTableIsReadOnlyAtItsOwnIndex) {
  // The row goes straight into the table, and both counts must follow it without any further call.
  achievements->m_Achievements.push_back({AchievementId::ach_02_brave_3, "Brave", "Three in a row", 3, true, true, false});
  EXPECT_EQ(achievements->GetAchievementsTotalCount(), 1);
  EXPECT_EQ(achievements->GetAchievementsUnlockedCount(), 1);
  EXPECT_EQ(achievements->GetAchievementNameText(0), "Brave");
  EXPECT_EQ(achievements->GetAchievementDescText(0), "Three in a row");
  EXPECT_EQ(achievements->GetAchievementTotalValueToUnlock(0), 3);
  EXPECT_TRUE(achievements->IsAchievementHidden(0));
  // With one row, 1 is the first index past the end and -1 the last before the start, so both must
  // fall back as in the empty table.
  EXPECT_EQ(achievements->GetAchievementNameText(1), "");
  EXPECT_EQ(achievements->GetAchievementTotalValueToUnlock(-1), -1);
}

TEST_F(SmallServicesTest, AtlasListenersAreSubscribedOnlyWhileEnabledAndSupplyNothing) {
  // The counts are static, not part of the scene, so a subscription left by an earlier test would
  // show here as 2.
  EXPECT_EQ(SpriteAtlasManager::atlasRequestedCount(), 1);
  EXPECT_EQ(SpriteAtlasManager::atlasRegisteredCount(), 1);
  int bound = 0;
  SpriteAtlasManager::RequestAtlas("Menus", [&](const platform::SpriteAtlas&) { ++bound; });
  SpriteAtlasManager::RegisterAtlas(platform::SpriteAtlas("Menus"));
  EXPECT_EQ(bound, 0) << "a late-bound atlas is not supplied";

  // Enabling again after a missed unsubscribe would read 2 instead of 1. The second round shows
  // that the counts do not drift.
  for (int round = 0; round < 2; ++round) {
    loader->SetEnabled(false);
    listener->SetEnabled(false);
    EXPECT_EQ(SpriteAtlasManager::atlasRequestedCount(), 0) << round;
    EXPECT_EQ(SpriteAtlasManager::atlasRegisteredCount(), 0) << round;
    loader->SetEnabled(true);
    listener->SetEnabled(true);
    EXPECT_EQ(SpriteAtlasManager::atlasRequestedCount(), 1) << round;
    EXPECT_EQ(SpriteAtlasManager::atlasRegisteredCount(), 1) << round;
  }
  // Here the components stay enabled and only their objects go inactive, which must end the
  // subscriptions too.
  loader->gameObject().SetActive(false);
  listener->gameObject().SetActive(false);
  EXPECT_EQ(SpriteAtlasManager::atlasRequestedCount(), 0);
  EXPECT_EQ(SpriteAtlasManager::atlasRegisteredCount(), 0);
  // Active again first, so that the loader is destroyed from its working state; destroyed while
  // inactive, it would have had nothing to remove.
  loader->gameObject().SetActive(true);
  platform::Destroy(loader->gameObject());
  // A frame passes before the count is read, so a destruction put off to the frame's end has
  // happened.
  Frames(1, 0.1f);
  EXPECT_EQ(SpriteAtlasManager::atlasRequestedCount(), 0) << "a destroyed loader leaves nothing behind";
}

}  // namespace
}  // namespace tonepath
