// The editor's day and night theme: its button, what it recolours and what it keeps.
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "editor/TouchDotsCenterEditor.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "scenes/MenuLayout.h"
#include "tests/editor/EditorSceneFixture.h"

namespace tonepath {
namespace {

// The theme is checked by pressing its button and comparing sprites, colours and font materials
// with the constants of each mode. The field background is checked by saving the setting and
// loading the editor again.
class LevelEditorThemeTest : public test::EditorSceneFixture {
 protected:
  void BeforeLoad() override { SaveStore::simpleSounds = false; }
};

TEST_F(LevelEditorThemeTest, TheThemeButtonSwitchesEverythingThemedAndKeepsTheDrawing) {
  // The turns below begin with the switch to day, so a start in day mode would put every
  // expectation one press out of step.
  ASSERT_FALSE(GlobalState::dayMode) << "the first start is at night";
  Draw({{4, {{0, 0}, {1, 0}}}});
  // A size of 4 with no paths cannot pass the level check, so the clipboard status becomes a
  // failed one. It has to be set before ColorClipboardStatus() picks the material for it, and the
  // wrong-data font expected in both turns depends on it.
  editor->GetStatusTextFromData("{\"r\":4}", LevelDataSource::LoadFromClipboard);
  editor->ColorClipboardStatus();
  Sounds();
  struct Expect {
    bool day;
    const char* sound;
    platform::Color32 empty, icon, buttonBG, selection;
    // Font materials are compared by address: the text must use that very object, not an equal
    // copy.
    const platform::FontMaterial *font, *wrong;
  };
  // The order matters, as each press flips the mode left by the one before. Going to day and back
  // also catches a part that changes in one direction only.
  const Expect turns[] = {
      {true, "UILightSwitchOn", GameConst::editorLight, GameConst::iconDay, GameConst::buttonBGDay,
       GameConst::editorGreyLight, &MenuFonts::day, &MenuFonts::wrongDataDay},
      {false, "UILightSwitchOff", GameConst::editorDark, GameConst::iconNight, GameConst::buttonBGNight,
       GameConst::editorGreyDark, &MenuFonts::night, &MenuFonts::wrongDataNight},
  };
  for (const Expect& t : turns) {
    SCOPED_TRACE(t.day ? "to day" : "to night");
    editor->SwitchBetweenDayAndNightModeButton();
    EXPECT_EQ(GlobalState::dayMode, t.day);
    EXPECT_EQ(SaveStore::savedDayMode, t.day) << "kept for the next save";
    EXPECT_EQ(Sounds(), std::vector<std::string>{t.sound});
    // Only 0,0 and 1,0 are drawn, so 3,3 is an empty cell and has to take the theme's colour.
    EXPECT_EQ(CellColour(3, 3), t.empty);
    platform::Color32 drawn = GameData::Instance().colors[4];
    // Only red, green and blue come from the palette entry; a drawn cell is expected to be fully
    // opaque whatever alpha the palette holds.
    drawn.a = 255;
    EXPECT_EQ(CellColour(0, 0), drawn) << "drawn cells keep their colour";
    EXPECT_TRUE(DotShown(0, 0));
    EXPECT_EQ(editor->deepGUIBG->sprite, t.day ? editor->deepGUIBGWhite : editor->deepGUIBGBlack);
    EXPECT_EQ(editor->topRowGUIBG->sprite, t.day ? editor->BGRow1SpriteDayMode : editor->BGRow1SpriteNightMode);
    EXPECT_EQ(editor->veryBotRowGUIBG->sprite, t.day ? editor->BGRow2SpriteDayMode : editor->BGRow2SpriteNightMode);
    EXPECT_EQ(editor->veryVeryTopRowGUIBG->sprite, t.day ? editor->BGRow3SpriteDayMode : editor->BGRow3SpriteNightMode);
    EXPECT_EQ(editor->editorMainDayNightButtonImage->sprite, t.day ? editor->dayModeSprite : editor->nightModeSprite);
    for (platform::Image* icon : {editor->editorMainCleanButtonImage, editor->editorGridChangeCancelButtonImage,
                                  editor->loadButtonInsideImagePositionNext}) {
      EXPECT_EQ(icon->color.ToColor32(), t.icon) << icon->gameObject().name();
    }
    for (platform::Image* bg : {editor->editorMainTestBGButtonImage, editor->editorExitEditorConfirmBGButtonImage,
                                editor->loadFromInputFieldImage, editor->saveToClipboardButtonBGImage}) {
      EXPECT_EQ(bg->color.ToColor32(), t.buttonBG) << bg->gameObject().name();
    }
    for (platform::Text* text : {editor->gridInfoText, editor->gridCleanInfoText, editor->txtLoadDifficulty,
                                 editor->loadFromClipboardTxt, editor->jsonFieldColorsInfoText}) {
      EXPECT_EQ(text->fontSharedMaterial, t.font) << text->gameObject().name();
    }
    // This text has its own material in each theme, so a switch that gave every text the ordinary
    // font would hide the failed status.
    EXPECT_EQ(editor->txtLoadFromClipboardStatus->fontSharedMaterial, t.wrong) << "a wrong status stays wrong";
    EXPECT_EQ(editor->tmp_InputField->selectionColor.ToColor32(), t.selection);
    // Play() is not called in this test, so the board's frame has to follow the theme even while
    // no level is being tested.
    EXPECT_EQ(editor->touchDotsCenterEditor->linkDot->containerGridBG->color.ToColor32(),
              t.day ? editor->touchDotsCenterEditor->linkDot->gridDayColor
                    : editor->touchDotsCenterEditor->linkDot->gridNightColor)
        << "the test board's frame";
  }

  // After a won test the info line keeps its success look in the new theme's variant.
  GameData::Instance().isWin = true;
  // The win flag is set directly, without playing a level. The loop ended at night, so this press
  // goes to day and the next one back to night; with the flag unset, the same line took the
  // ordinary font in the loop.
  editor->SwitchBetweenDayAndNightModeButton();
  EXPECT_EQ(editor->jsonFieldColorsInfoText->fontSharedMaterial, &MenuFonts::successDay);
  editor->SwitchBetweenDayAndNightModeButton();
  EXPECT_EQ(editor->jsonFieldColorsInfoText->fontSharedMaterial, &MenuFonts::successNight);
}

// The field background setting of the main scene shows or hides the test board's grid overlay here too.
TEST_F(LevelEditorThemeTest, TheFieldBackgroundSettingReachesTheTestBoard) {
  // Both values are tried, so an overlay that ignored the setting and stayed at one fixed state
  // would fail one of the rounds.
  for (const int setting : {1, 0}) {
    SaveStore::levelGridBG = setting;
    // The setting is saved before the editor loads again, and a failed save stops the test, since
    // the overlay check would then say nothing about the stored value.
    ASSERT_TRUE(SaveStore::SaveSettings(false));
    LoadEditor();
    EXPECT_EQ(editor->touchDotsCenterEditor->linkDot->gridBG->enabled, setting != 0);
  }
}

}  // namespace
}  // namespace tonepath
