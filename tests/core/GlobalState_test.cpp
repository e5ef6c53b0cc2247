/*
 * Sets the static game flags through their operations and by direct assignment, then checks the
 * results and the values a reset brings back. Because the state is shared by the whole process,
 * the tests end with a reset.
 */
#include "core/GlobalState.h"

#include <gtest/gtest.h>

namespace tonepath {
namespace {

TEST(GlobalState, PauseAndFinishOperationsSetTheirFlags) {
  GlobalState::ResetForTests();
  GlobalState::SetPaused();
  EXPECT_TRUE(GlobalState::gamePaused);
  GlobalState::ClearPaused();
  EXPECT_FALSE(GlobalState::gamePaused);
  GlobalState::SetFinished();
  EXPECT_TRUE(GlobalState::gameFinished);
  EXPECT_EQ(GlobalState::GetLanguageName(), "English");
  GlobalState::ResetForTests();
}

TEST(GlobalState, ResetRestoresProcessStartValues) {
  // Each value assigned here differs from its start value, so the checks below cannot pass without
  // the reset.
  GlobalState::menuState = MenuState::finishMenu;
  GlobalState::dayMode = false;
  GlobalState::allLevelsUnlocked = false;
  GlobalState::winStat9 = 4;
  GlobalState::ResetForTests();
  EXPECT_EQ(GlobalState::menuState, MenuState::loading);
  EXPECT_TRUE(GlobalState::dayMode);
  EXPECT_TRUE(GlobalState::allLevelsUnlocked);
  EXPECT_EQ(GlobalState::winStat9, 0);
  EXPECT_EQ(GlobalState::afterInterstitial, AfterInterstitial::RestartGame);
}

}  // namespace
}  // namespace tonepath
