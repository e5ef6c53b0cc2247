// The scripted session the crash harness runs (tools/killrun): after every save its note holds exactly what
// the store file holds, a save that fails is never noted as made, and the session's actions reach the
// records a next run reads.
#include "app/DevSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

#include "core/GameData.h"
#include "core/SaveStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/json/JsonNode.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string>;

// The keys and values of a store file or a note; none when the file is missing or no object of strings.
std::optional<Values> ValuesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  const std::optional<platform::JsonNode> root = platform::JsonNode::Parse(text.str());
  if (!root || !root->IsObject()) return std::nullopt;
  Values values;
  for (std::size_t i = 0; i < root->Keys().size(); ++i) {
    if (!root->Items()[i].IsString()) return std::nullopt;
    values[root->Keys()[i]] = root->Items()[i].AsText();
  }
  return values;
}

class DevSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders_.emplace("session");
    platform::InputSystem::Reset();
    GameData::Instance() = GameData();
  }
  void TearDown() override {
    platform::InputSystem::Reset();
    folders_.reset();
  }

  fs::path notes() const { return folders_->root() / "notes"; }
  fs::path store() const { return platform::PlayerPrefs::Shared().file(); }

  void LoadGame() {
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    // As main() opens it, before the session.
    platform::PlayerPrefs::Shared();
  }

  std::optional<test::GameFolders> folders_;
  platform::Engine engine_;
};

TEST_F(DevSessionTest, EverySaveIsNotedAsTheStoreHoldsItAndTheActionsReachTheNextRun) {
  LoadGame();
  DevSession session(notes(), 7);
  session.Install(engine_);
  for (int frame = 0; frame < 400 && session.saves() < 40; ++frame) {
    engine_.Step(1.0f / 60.0f);
    if (session.saves() == 0) continue;
    ASSERT_FALSE(fs::exists(notes() / "pending.json")) << "frame " << frame << ": a save left unconfirmed";
    ASSERT_EQ(ValuesOf(notes() / "saved.json"), ValuesOf(store())) << "frame " << frame;
  }
  ASSERT_GE(session.saves(), 40);
  EXPECT_EQ(session.failedSaves(), 0);
  const std::optional<Values> start = ValuesOf(notes() / "start.json");
  ASSERT_TRUE(start);
  EXPECT_TRUE(start->contains(SaveStore::progressKey)) << "the loads' records, as the session began";

  const int savesBeforeQuit = session.saves();
  engine_.Shutdown();
  EXPECT_EQ(session.saves(), savesBeforeQuit + 1) << "the quit's save is noted";
  EXPECT_EQ(ValuesOf(notes() / "saved.json"), ValuesOf(store()));

  // A next run reads wins, a changed setting and filled custom slots, each slot a level the game plays.
  const auto settings = [] {
    return std::tuple(SaveStore::savedDayMode, SaveStore::soundEnabled, SaveStore::soundVolume, SaveStore::simpleSounds,
                      SaveStore::levelGridBG);
  };
  const auto settingsAtQuit = settings();
  test::GameFolders::Relaunch();
  ASSERT_NE(settings(), settingsAtQuit) << "the session changed no setting";
  SaveStore::LoadAll();
  int stars = 0;
  for (int pack = 0; pack <= 5; ++pack) {
    for (const std::int32_t s : *SaveStore::LevelStates(pack)) stars += s;
  }
  EXPECT_GT(stars, 0);
  EXPECT_EQ(settings(), settingsAtQuit);
  int slots = 0;
  for (int slot = 0; slot < GameConst::customLevelSlots; ++slot) {
    if (!SaveStore::customSlotUsed[static_cast<std::size_t>(slot)]) continue;
    ++slots;
    EXPECT_TRUE(GameData::IsValidLevel(SaveStore::LoadCustomLevel(slot))) << "slot " << slot;
  }
  EXPECT_GT(slots, 0);
}

TEST_F(DevSessionTest, ASaveThatFailsIsNeverNotedAsMade) {
  // Another store holds the folder first, as a running game would: this run saves nothing.
  const platform::PlayerPrefs holder(folders_->root() / platform::PlayerPrefs::fileName);
  LoadGame();
  ASSERT_TRUE(platform::PlayerPrefs::Shared().savesNothing());
  DevSession session(notes(), 7);
  session.Install(engine_);
  for (int frame = 0; frame < 400 && session.failedSaves() < 20; ++frame) engine_.Step(1.0f / 60.0f);
  ASSERT_GE(session.failedSaves(), 20);
  engine_.Shutdown();
  EXPECT_EQ(session.saves(), 0);
  EXPECT_FALSE(fs::exists(notes() / "saved.json"));
  EXPECT_FALSE(fs::exists(notes() / "pending.json"));
  EXPECT_FALSE(fs::exists(store()));
}

}  // namespace
}  // namespace tonepath
