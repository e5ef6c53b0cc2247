/*
 * Pins the numeric values of the enumerations and checks that the packs choose their title colours
 * by theme. The enumeration cases compare single members, and the counts separately, so that an
 * insertion or removal shows up as a named mismatch. The colour cases look packs up by difficulty
 * and compare them with the constants.
 */
#include "core/GameConst.h"

#include <gtest/gtest.h>

#include "core/Packs.h"

namespace tonepath {
namespace {

// The numbers matter: menu states index the input-action maps, and unused states keep their slots.
TEST(GameConst, EnumerationNumbersFollowDeclarationOrder) {
  struct Case {
    const char* name;
    std::int32_t actual;
    std::int32_t expected;
  };
  // The cases are samples from each enumeration. A member inserted before a sampled one shifts its
  // number and fails that case by name. Where the expected value is a count minus one, the member
  // has to stay the last: with 19 menu states, editorMainMenu is 18.
  const Case cases[] = {
      {"MenuState::inGameMenu", ToInt(MenuState::inGameMenu), 3},
      {"MenuState::settingsMenu", ToInt(MenuState::settingsMenu), 11},
      {"MenuState::finishMenu", ToInt(MenuState::finishMenu), 13},
      {"MenuState::exitMenu", ToInt(MenuState::exitMenu), 16},
      {"MenuState::editorMainMenu", ToInt(MenuState::editorMainMenu), kMenuStateCount - 1},
      {"MenuTransition::inGameMenuStartGame", ToInt(MenuTransition::inGameMenuStartGame), 8},
      {"MenuTransition::pauseMenu", ToInt(MenuTransition::pauseMenu), 20},
      {"MenuTransition::editorMainMenu", ToInt(MenuTransition::editorMainMenu), kMenuTransitionCount - 1},
      {"SoundId::SliderClick", ToInt(SoundId::SliderClick), 21},
      {"SoundId::gameStarted", ToInt(SoundId::gameStarted), 27},
      {"SoundId::winner3Star", ToInt(SoundId::winner3Star), kSoundIdCount - 1},
      {"BottomMenuMode::WatchAd", ToInt(BottomMenuMode::WatchAd), 3},
      {"EditorDialog::TextInfoInEditor", ToInt(EditorDialog::TextInfoInEditor), 5},
      {"AfterInterstitial::ExitGame", ToInt(AfterInterstitial::ExitGame), 3},
      {"LevelDataSource::SaveToClipboard", ToInt(LevelDataSource::SaveToClipboard), 4},
      {"LevelDataStatus::OK", ToInt(LevelDataStatus::OK), 5},
      {"AchievementId::ach_12_win_all_battlefields", ToInt(AchievementId::ach_12_win_all_battlefields), 11},
      {"AchievementId::ach_18_complete_all_quests", ToInt(AchievementId::ach_18_complete_all_quests),
       kAchievementIdCount - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  // The counts are pinned as plain numbers because the cases above use them on the expected side.
  // A member added at the end together with its count would otherwise pass unnoticed.
  EXPECT_EQ(kMenuStateCount, 19);
  EXPECT_EQ(kMenuTransitionCount, 25);
  EXPECT_EQ(kSoundIdCount, 35);
  EXPECT_EQ(kAchievementIdCount, 18);
}

TEST(GameConst, DayThemeUsesDarkTitleColourAndNightTheLightOne) {
  struct Case {
    std::int32_t difficulty;
    platform::Color32 light;
    platform::Color32 dark;
  };
  const Case cases[] = {
      {0, GameConst::titleLightBeginner, GameConst::titleDarkBeginner},
      {3, GameConst::titleLightAdvanced, GameConst::titleDarkAdvanced},
      {5, GameConst::titleLightMaster, GameConst::titleDarkMaster},
      {GameConst::customDifficulty, GameConst::titleLightCustom, GameConst::titleDarkCustom},
  };
  for (const Case& c : cases) {
    // TitleColor takes true for the day theme, which gives the dark colour. The lookup is asserted
    // first because the next lines dereference the pack.
    const Pack* pack = FindPack(c.difficulty);
    ASSERT_NE(pack, nullptr) << c.difficulty;
    EXPECT_EQ(pack->TitleColor(true), c.dark) << c.difficulty;
    EXPECT_EQ(pack->TitleColor(false), c.light) << c.difficulty;
  }
  // One literal colour guards the constant itself; the loop would still pass if the constant and
  // the pack changed together.
  EXPECT_EQ(FindPack(0)->titleDark, (platform::Color32{116, 109, 87, 255}));
}

}  // namespace
}  // namespace tonepath
