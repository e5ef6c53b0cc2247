// Pictures of the game as the desktop backend draws it at the reference size: the main road (main menu,
// difficulty and levels menus, a level in play, the finish screen), the settings and the dialogs, a
// pack's last level with a best score to beat, the loading panel on the way into the editor, and the
// editor with a drawn level and its grid question. Each is checked for being drawn at all; with
// TONEPATH_SCREENSHOT_DIR set they are written there as PNG files (docs/ and the README's pictures come
// from here).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/SaveStore.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlUiDrawing.h"
#include "platform/sdl/SdlOffscreenFrame.h"
#include "scenes/SwitchLook.h"
#include "editor/TouchDotsCenterEditor.h"
#include "board/LinkDot.h"
#include "tests/editor/EditorSceneFixture.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

// Draws the frame; it must show more than a few colours (a blank or black screen fails): at least one
// pixel in `share` differs from the first. With TONEPATH_SCREENSHOT_DIR set the picture is written there.
void Shoot(platform::SdlOffscreenFrame& frame, const std::string& name, std::size_t share = 20) {
  ASSERT_TRUE(frame.ready()) << frame.error();
  ASSERT_TRUE(frame.Draw());
  const auto pixels = frame.ReadPixels();
  std::size_t differing = 0;
  for (const platform::Color32& p : pixels) differing += p == pixels.front() ? 0u : 1u;
  EXPECT_GT(differing, pixels.size() / share) << name << " is nearly blank";
  if (const char* dir = std::getenv("TONEPATH_SCREENSHOT_DIR")) {
    EXPECT_TRUE(frame.SavePng(std::string(dir) + "/" + name + ".png"));
  }
}

class ScreenshotsTest : public test::DrawnRoadFixture {
 protected:
  void Shot(const std::string& name) { Shoot(*frame, name); }

  // The same screen in the other theme, then the theme switched back; the settings switches slide.
  void ThemeShot(const std::string& name) {
    gui->SwitchBetweenDayAndNightModeButton();
    StepSeconds(SwitchLook::kSlideSeconds);
    Shot(name);
    gui->SwitchBetweenDayAndNightModeButton();
    StepSeconds(SwitchLook::kSlideSeconds);
  }
};

TEST_F(ScreenshotsTest, MainRoad) {
  // Seven levels solved, with every stripe and two with a hint.
  const int stars[] = {3, 3, 2, 1, 3, 2, 3};
  for (int i = 0; i < 7; ++i) {
    SaveStore::levelStatesBeginner[static_cast<std::size_t>(i)] = stars[i];
    SaveStore::levelScoresBeginner[static_cast<std::size_t>(i)] = 4 + i;
  }
  SaveStore::levelUsedHelpBeginner[3] = true;
  SaveStore::levelUsedHelpBeginner[5] = true;
  StepSeconds(2.0f);
  Shot("main-menu");
  ThemeShot("main-menu-day");
  Click("menu_button_bg_play");
  Shot("difficulty-menu");
  Click("menu_button_bg_difficulty_beginner");
  Shot("levels-menu");
  ThemeShot("levels-menu-day");
  Click("level1");
  // Half the pairs joined, so the picture shows paths.
  const auto paths = Solution();
  const std::size_t half = paths.size() / 2;
  for (std::size_t k = 0; k < half; ++k) Stroke(paths[k]);
  Shot("level-in-play");
  ThemeShot("level-in-play-day");
  for (std::size_t k = half; k < paths.size(); ++k) Stroke(paths[k]);
  Settle();
  Shot("finish-screen");
  ThemeShot("finish-screen-day");
}

// From the second frame on the software renderer draws what stays on screen from copies made at its
// shown size and colour: a level in play (board, dots, a path, panels, texts) must look as its first
// frame drew it, but for the blend's rounding on soft edges.
TEST_F(ScreenshotsTest, ALevelDrawnAgainLooksAsItsFirstFrame) {
  StepSeconds(2.0f);
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_beginner");
  Click("level1");
  Stroke(Solution().front());
  ASSERT_TRUE(frame->Draw());
  const auto first = frame->ReadPixels();
  frame->Draw();
  frame->Draw();
  const auto again = frame->ReadPixels();
  ASSERT_EQ(first.size(), again.size());
  int worst = 0;
  double total = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const auto& a = first[i];
    const auto& b = again[i];
    const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    worst = std::max(worst, d);
    total += d;
  }
  EXPECT_LE(worst, 10);
  EXPECT_LT(total / static_cast<double>(first.size()), 0.25);
}

TEST_F(ScreenshotsTest, SettingsAndDialogs) {
  StepSeconds(2.0f);
  Click("menu_button_bg_settings");
  Shot("settings-menu");
  ThemeShot("settings-menu-day");
  Click("optionsLevelResetButton");
  Shot("reset-dialog");
  Click("infoCancelBGButtonImage");
  Click("optionsHomeBGButtonImage");
  Click("menu_button_bg_exit");
  Shot("exit-dialog");
}

// Level 100 of a pack: a three-digit level number, the hint prompt, and a finish screen with a best score
// beaten and no next level.
TEST_F(ScreenshotsTest, LastLevelOfAPack) {
  SaveStore::levelScoresEasy[99] = 99;
  StepSeconds(2.0f);
  Click("menu_button_bg_play");
  Click("menu_button_bg_difficulty_easy");
  Click("level100");
  const auto paths = Solution();
  Stroke(paths.front());
  Click("inGameHintBGButtonImage");
  Shot("hint-prompt");
  Click("inGameWatchAdCancelBGButtonImage");
  for (std::size_t k = 1; k < paths.size(); ++k) Stroke(paths[k]);
  Settle();
  Shot("finish-screen-last-level");
  ThemeShot("finish-screen-last-level-day");
}

// With the game's own editor scene when it has one, else a stand-in: the picture is taken before it loads.
class LoadingPanelShot : public ScreenshotsTest {
 protected:
  void RegisterScenes() override {
    RegisterGameScenes();
    if (!platform::SceneManager::HasScene(GameConst::levelEditorSceneName)) {
      platform::SceneManager::RegisterScene(GameConst::levelEditorSceneName, [](platform::Scene& scene) {
        scene.CreateObject("StandInEditor");
      });
    }
  }
};

TEST_F(LoadingPanelShot, OnTheWayIntoTheEditor) {
  StepSeconds(2.0f);
  ClickAt(CentreOf("menu_button_bg_editor"));
  for (int i = 0; i < 60 && !Shown("loadingPanel"); ++i) Step();
  Step(2);
  ASSERT_EQ(TextOf("loadingText"), "67%");
  Shot("loading-panel");
}

class ScreenshotsEditorTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override {
    frame = std::make_unique<platform::SdlOffscreenFrame>(platform::Screen::kReferenceWidth,
                                                          platform::Screen::kReferenceHeight);
  }
  void TearDown() override {
    EditorSceneFixture::TearDown();
    frame.reset();
  }
  std::unique_ptr<platform::SdlOffscreenFrame> frame;
};

// A 7 x 7 level drawn to the last cell in ten colours, by night and by day, and the question the grid
// button asks once pairs are drawn.
TEST_F(ScreenshotsEditorTest, DrawnLevelAndGridQuestion) {
  editor->GridSizeNext();
  editor->GridSizeNext();
  ASSERT_EQ(editor->gridSizeX, 7);
  Draw({{1, {{0, 4}, {0, 5}, {0, 6}, {1, 6}, {2, 6}, {3, 6}, {3, 5}}},
        {2, {{4, 6}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {6, 3}}},
        {3, {{2, 5}, {1, 5}, {1, 4}, {1, 3}, {2, 3}}},
        {4, {{4, 5}, {5, 5}, {5, 4}, {5, 3}, {5, 2}, {6, 2}}},
        {5, {{2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}}},
        {6, {{0, 3}, {0, 2}, {1, 2}, {1, 1}}},
        {7, {{3, 3}, {3, 2}, {3, 1}, {4, 1}, {5, 1}}},
        {8, {{2, 2}, {2, 1}, {2, 0}, {3, 0}, {4, 0}}},
        {9, {{0, 1}, {0, 0}, {1, 0}}},
        {12, {{6, 1}, {6, 0}, {5, 0}}}});
  Step(15);  // the locked edit button's tint fades in
  Shoot(*frame, "editor-level");
  editor->SwitchBetweenDayAndNightModeButton();
  Step();
  Shoot(*frame, "editor-level-day");
  editor->GridSizeNext();
  Step();
  Shoot(*frame, "editor-grid-question-day");
}

// A level of the normal pack tested with two pairs joined, the save panel after the hint solved it, a
// pasted text the editor refused (by day), and the loading bar on the way back to the main menu.
TEST_F(ScreenshotsEditorTest, TestModeSavePanelRefusedPasteAndLoading) {
  editor->PlusLevelDifficulty();
  editor->PlusLevelDifficulty();
  for (int i = 0; i < 4; ++i) editor->PlusLoadPosition();
  editor->LoadLevelFromGame();
  ASSERT_EQ(editor->gridSizeX, 7);
  editor->Play();
  ASSERT_TRUE(GameData::Instance().isTesting);
  TouchDotsCenterEditor& board = *editor->touchDotsCenterEditor;
  const platform::JsonNode& level = GameData::Instance().dotPoses;
  for (int pair : {0, 2}) {
    const platform::JsonNode& points = level[pair]["v"];
    const auto at = [&](int p) {
      return board.linkDot->GetBgGO(points[p]["x"].AsInt(), points[p]["y"].AsInt())->transform().position().xy();
    };
    board.OnMouseDownNew(at(0));
    for (int p = 1; p < points.Count(); ++p) board.OnMouseOverNew(at(p));
    board.OnMouseUpNew(at(points.Count() - 1));
  }
  Step(15);
  Shoot(*frame, "editor-test");
  editor->UseHelpButton();
  ASSERT_TRUE(GameData::Instance().isWin);
  Step(15);
  Shoot(*frame, "editor-save-panel");

  editor->Play();
  editor->SwitchBetweenDayAndNightModeButton();
  editor->tmp_InputField->ActivateInputField();
  editor->tmp_InputField->Insert("{\"r\":14,\"l\":[{\"v\":[{\"x\":0,\"y\":0},{\"x\":1,\"y\":0}]}]}");
  Click("loadFromTextFieldButtonBGImage");
  ASSERT_EQ(editor->txtLoadFromInputFieldStatus->text, "The grid must be from 5x5 to 12x12.");
  Step(15);
  Shoot(*frame, "editor-refused-paste-day");
  editor->SwitchBetweenDayAndNightModeButton();

  editor->ExitEditorButton();
  editor->ExitEditorConfirm();
  for (int i = 0; i < 60 && !Shown("loadingPanel"); ++i) Step();
  Step(2);
  ASSERT_EQ(editor->loadingText->text, "67%");
  Shoot(*frame, "editor-loading", 60);  // a bar on black
}

}  // namespace
}  // namespace tonepath
