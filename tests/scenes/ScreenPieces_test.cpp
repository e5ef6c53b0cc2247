// Sprites are painted the first time something reads their pixels. Walking every screen headless (no
// drawing at all), each sprite a screen would draw must still give a whole image that shows something
// when it is first asked for: a sprite that lost its painter, painted at the wrong size or painted clear
// would be a missing piece on the screen.
#include <algorithm>
#include <set>
#include <string>

#include "board/BoardSprites.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SpriteCanvas.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdl/SdlUiDrawing.h"
#include "scenes/EditorSprites.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "scenes/MenuSprites.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

class ScreenPiecesTest : public test::MainRoadFixture {
 protected:
  // The icons are font glyphs, as in the window.
  void BeforeLoad() override { ASSERT_TRUE(platform::SdlUiDrawing::InstallGlyphs()); }

  void ExpectEveryPieceShown(const std::string& screen) {
    SCOPED_TRACE(screen);
    std::size_t pieces = 0;
    const auto check = [&](const platform::SpritePtr& sprite, const std::string& owner) {
      if (sprite == nullptr) return;  // a plain colour
      ++pieces;
      checked_.insert(sprite->name());
      const auto& pixels = sprite->pixels();
      ASSERT_EQ(pixels.size(), static_cast<std::size_t>(sprite->width()) * static_cast<std::size_t>(sprite->height()))
          << owner << " (" << sprite->name() << ")";
      EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](platform::Color32 p) { return p.a > 0; }))
          << owner << " shows nothing (" << sprite->name() << ")";
    };
    for (const platform::UiDrawItem& item : platform::CollectUiDrawItems()) {
      if (const auto* image = dynamic_cast<const platform::Image*>(item.graphic)) {
        check(image->sprite, item.graphic->gameObject().name());
      }
    }
    for (const platform::SpriteRenderer* renderer : platform::SpriteRenderer::VisibleInDrawOrder()) {
      check(renderer->sprite, renderer->gameObject().name());
    }
    EXPECT_GT(pieces, 3u);
  }

  std::set<std::string> checked_;
};

TEST_F(ScreenPiecesTest, EveryScreenOfBothThemesAndTheEditorHasAllItsPieces) {
  StepSeconds(2.0f);
  ExpectEveryPieceShown("main menu");
  for (int theme = 0; theme < 2; ++theme) {
    const std::string look = theme == 0 ? "night" : "day";
    Click("menu_button_bg_settings");
    ExpectEveryPieceShown(look + " settings");
    if (theme == 1) Click("optionsFieldBGButtonImageBG");  // the grid over the board from now on
    Click("optionsLevelResetButton");
    ExpectEveryPieceShown(look + " reset dialog");
    Click("infoCancelBGButtonImage");
    Click("optionsHomeBGButtonImage");
    Click("menu_button_bg_play");
    ExpectEveryPieceShown(look + " difficulty menu");
    Click("menu_button_bg_difficulty_beginner");
    ExpectEveryPieceShown(look + " levels menu");
    Click("level1");
    ExpectEveryPieceShown(look + " level in play");
    Click("inGameHintBGButtonImage");
    ExpectEveryPieceShown(look + " hint prompt");
    Click("inGameWatchAdCancelBGButtonImage");
    SolveLevel();
    Settle();
    ExpectEveryPieceShown(look + " finish screen");
    Click("finishHomeBGButtonImage");
    ExpectEveryPieceShown(look + " levels menu again");
    Click("levelsDayNightModeBGButtonImage");
    StepSeconds(0.5f);
    Click("levelsDifficultyBGButtonImage");
    Click("difficultyExitAppBGButtonImage");
    ExpectEveryPieceShown(look + " main menu");
  }
  Click("menu_button_bg_exit");
  ExpectEveryPieceShown("exit dialog");
  Click("exitCancelBGButtonImage");

  ClickAt(CentreOf("menu_button_bg_editor"));
  for (int frame = 0; frame < 300 && platform::SceneManager::GetActiveScene().name() == kMainSceneName; ++frame) {
    Step();
    if (frame % 10 == 0) ExpectEveryPieceShown("on the way to the editor");
  }
  ASSERT_NE(platform::SceneManager::GetActiveScene().name(), kMainSceneName);
  Settle();
  ExpectEveryPieceShown("editor");
  // The walk reached the board's own sprites and the grid overlay of the first level's size.
  for (const char* name : {"cell", "dot", "link", "frame", "gridBG4x4Image"}) EXPECT_TRUE(checked_.contains(name)) << name;
}

// The window paints ahead on a worker what MakeGameSprites made: it must find the sprites of the first
// screens before any scene is built, and leave the grid overlays to the board that shows one.
TEST(GameSpritesTest, PaintingAheadFindsTheScenesSpritesButLeavesTheOverlays) {
  MakeGameSprites();
  const platform::SpritePtr overlay = MakeGridOverlay(8);
  platform::PaintWaitingSprites(std::stop_token{});
  EXPECT_FALSE(overlay->pixelsMade());
  const MenuSprites& menus = GetMenuSprites();
  for (const platform::SpritePtr& sprite : {menus.wideButton, menus.card, menus.bottomRowBlack, menus.logoNight, menus.lock}) {
    EXPECT_TRUE(sprite->pixelsMade()) << sprite->name();
  }
  const BoardSprites& board = GetBoardSprites();
  for (const platform::SpritePtr& sprite : {board.cell, board.dot, board.link, board.frame}) {
    EXPECT_TRUE(sprite->pixelsMade()) << sprite->name();
  }
  EXPECT_TRUE(GetEditorSprites().gridCell->pixelsMade());
}

}  // namespace
}  // namespace tonepath
