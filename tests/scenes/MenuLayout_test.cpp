// Where the menus' texts and marks sit relative to each other: nothing that a player reads as two things
// may run into its neighbour. Text rectangles are checked together with their alignment and shrinking,
// which keep the drawn letters inside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/GUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

using platform::Rect;

class MenuLayoutTest : public ::testing::Test {
 protected:
  MenuLayoutTest() {
    RegisterGameScenes();
    platform::SceneManager::LoadScene(kMainSceneName);
    engine.Step(1.0f / 30.0f);
  }

  GUIManager& gui() const { return *platform::FindObjectByName("GUIManager")->GetComponent<GUIManager>(); }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  test::GameFolders folders_{"layout"};
  platform::Engine engine;
};

TEST_F(MenuLayoutTest, TheHudsBottomRowKeepsEachCaptionApartFromItsValue) {
  const GUIManager& g = gui();
  const std::vector<std::pair<platform::Text*, platform::Text*>> groups{
      {g.text_gui_level_complete_title, g.text_gui_level_complete_count},
      {g.text_gui_help_used_title, g.text_gui_help_used_count},
      {g.text_gui_level_stars3_separer, g.text_gui_level_stars3_count},
      {g.text_gui_level_stars2_separer, g.text_gui_level_stars2_count},
      {g.text_gui_level_stars1_separer, g.text_gui_level_stars1_count},
  };
  std::vector<Rect> all;
  for (const auto& [caption, value] : groups) {
    ASSERT_TRUE(caption != nullptr && value != nullptr);
    const std::string name = caption->gameObject().name();
    // The caption's letters end at its right edge and the value's start at its left edge.
    EXPECT_EQ(caption->alignment, platform::TextAlignment::Right) << name;
    EXPECT_EQ(value->alignment, platform::TextAlignment::Left) << name;
    EXPECT_TRUE(caption->shrinkToFit && value->shrinkToFit) << name;
    const Rect c = caption->transform().worldRect();
    const Rect v = value->transform().worldRect();
    EXPECT_GE(v.x - (c.x + c.width), 10.0f) << name << " runs into its value";
    all.push_back(c);
    all.push_back(v);
  }
  const Rect bar = g.inGameTopHUD->transform().worldRect();
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_GE(all[i].x, bar.x + 30) << i;
    EXPECT_LE(all[i].x + all[i].width, bar.x + bar.width - 30) << i;
    for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_FALSE(Overlap(all[i], all[j])) << i << " and " << j;
  }
}

}  // namespace
}  // namespace tonepath
