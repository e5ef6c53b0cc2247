// The editor scene's screen: the background, the top part (recorded level, palette, info line), the board
// area, and the bottom part with its rows and the main buttons.
#include <string>

#include "core/GameData.h"
#include "menus/SlidingMenuEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "scenes/EditorSceneBuilder.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::TextAlignment;
using platform::Vec2;

namespace {

// The white tint leaves the sprite's own colours unchanged. With raycastTarget off the backdrop
// takes no pointer hits, so it cannot swallow a press meant for something it overlaps. The image
// is returned so that a caller can keep its address.
platform::Image& Background(GameObject& o, const platform::SpritePtr& sprite) {
  platform::Image& image = AddImage(o, sprite, Color{1, 1, 1, 1});
  image.raycastTarget = false;
  return image;
}

}  // namespace

// The name is a stem for two object names: "editorMainExit" is passed on as
// "editorMainExitButtonImage", and the object that carries the disc is then renamed
// "editorMainExitBGButtonImage". Pass the stem without either ending, or the ending appears twice.
IconButton EditorSceneBuilder::Round(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 centre,
                                     const platform::SpritePtr& icon, std::function<void()> onClick, float diameter) {
  IconButton b = AddIconButton(parent, name + "ButtonImage", anchor, centre, icon, std::move(onClick), diameter);
  b.background->gameObject().SetName(name + "BGButtonImage");
  return b;
}

// Puts the text on the shared day material, the theme this scene is built in, and returns the same
// text, so the call can be wrapped around a Label. The material is held by address, not copied.
platform::Text& EditorSceneBuilder::Themed(platform::Text& text) {
  text.fontSharedMaterial = &MenuFonts::day;
  return text;
}

// Puts the backdrop on a canvas of its own, apart from the one that holds the two parts and the
// board area, then hands the editor the sprites and materials of both themes. The scene itself is
// built in its day look; the night set is only stored here.
void EditorSceneBuilder::BuildBackground() {
  GameObject& back = scene.CreateObject("GUIBackground");
  back.transform().Stretch();
  // The negative order draws this canvas behind those with a higher one.
  back.AddComponent<platform::Canvas>().sortingOrder = -10;
  editor.deepGUIBG = &Background(Fill(back, "deepGUIBG"), sprites.deepWhite);
  editor.deepGUIBGWhite = sprites.deepWhite;
  editor.deepGUIBGBlack = sprites.deepBlack;
  editor.BGRow1SpriteDayMode = editorSprites.row1Day;
  editor.BGRow2SpriteDayMode = editorSprites.row2Day;
  editor.BGRow3SpriteDayMode = editorSprites.row3Day;
  editor.BGRow1SpriteNightMode = editorSprites.row1Night;
  editor.BGRow2SpriteNightMode = editorSprites.row2Night;
  editor.BGRow3SpriteNightMode = editorSprites.row3Night;
  // The theme button shows the theme it switches to, as in the main scene.
  editor.dayModeSprite = sprites.night;
  editor.nightModeSprite = sprites.day;
  editor.audioOnSprite = sprites.soundOn;
  editor.audioOffSprite = sprites.soundOff;
  editor.iconCleanGridSprite = sprites.clean;
  editor.iconResetGridSprite = sprites.restart;
  // These are addresses of the shared MenuFonts materials, the same day object that Themed
  // assigns, so texts and editor refer to one material and not to copies.
  editor.fontColorDayModeMaterial = &MenuFonts::day;
  editor.fontColorNightModeMaterial = &MenuFonts::night;
  editor.fontColorSuccessTestDayModeMaterial = &MenuFonts::successDay;
  editor.fontColorSuccessTestNightModeMaterial = &MenuFonts::successNight;
  editor.fontColorWrongDataDayModeMaterial = &MenuFonts::wrongDataDay;
  editor.fontColorWrongDataNightModeMaterial = &MenuFonts::wrongDataNight;
}

// Stacks three rows downwards from the screen's top edge: level text, palette, info line. Each
// row's top is the sum of the heights above it, so a new or resized row has to be counted in the
// offsets of the rows below.
void EditorSceneBuilder::BuildTopPart() {
  // Rests in place; its slide-out takes it up and off the screen.
  GameObject& part = Node(*canvas, "editorTopPart", kTopCentre, Vec2{0, -kEditorTopPartHeight * 0.5f},
                          Vec2{1080, kEditorTopPartHeight});
  // The travel is the part's height plus 40, so the part ends 40 beyond the edge and not flush
  // with it. The positive sign moves it up; the bottom part uses a negative one.
  editor.editorTopPartAnimator = &part.AddComponent<platform::Animator>(PartSlideOutController(kEditorTopPartHeight + 40, ""));
  // Turns a distance from the top into a centre: a row with top 100 and height 60 gets y = -100 -
  // 30 = -130.
  const auto row = [&](const char* name, float top, float height, const platform::SpritePtr& sprite) -> GameObject& {
    GameObject& o = Node(part, name, kTopCentre, Vec2{0, -top - height * 0.5f}, Vec2{1080, height});
    Background(o, sprite);
    return o;
  };

  GameObject& textRow = row("veryVeryTopRowGUIBG", 0, kEditorJsonRowHeight, editorSprites.row3Day);
  editor.veryVeryTopRowGUIBG = textRow.GetComponent<platform::Image>();
  // The field hangs on a child that fills the row, so editorTopRowGO covers the field but not the
  // row's background image.
  GameObject& topRow = Fill(textRow, "editorTopRowGO");
  editor.editorTopRowGO = &topRow;
  GameObject& field = Node(topRow, "jsonField", kCentre, Vec2{0, 0}, Vec2{1000, 112});
  auto& input = field.AddComponent<platform::InputField>();
  input.interactable = false;  // it shows the recorded level; the copy button takes it out
  platform::Text& text = Themed(Label(field, "jsonFieldText", kCentre, Vec2{0, 0}, Vec2{1000, 112}, "", 26, false,
                                      TextAlignment::Center));
  // A recorded level can be far longer than one line: it breaks at the box's width of 1000, and
  // what still exceeds the height of 112 is cut off so it does not run into the palette.
  text.wrap = true;
  text.clipToRect = true;
  input.textComponent = &text;
  editor.jsonField = &input;

  GameObject& paletteRow = row("veryTopRowGUIBG", kEditorJsonRowHeight, kEditorPaletteRowHeight, editorSprites.row2Day);
  editor.veryTopRowGUIBG = paletteRow.GetComponent<platform::Image>();
  BuildPalette(paletteRow);

  GameObject& infoRow = row("topRowGUIBG", kEditorJsonRowHeight + kEditorPaletteRowHeight, kEditorInfoRowHeight,
                            editorSprites.row1Day);
  editor.topRowGUIBG = infoRow.GetComponent<platform::Image>();
  editor.jsonFieldColorsInfoText = &Themed(Label(infoRow, "jsonFieldColorsInfoText", kCentre, Vec2{0, 0},
                                                 Vec2{1040, kEditorInfoRowHeight}, "", 34, true));
  editor.jsonFieldColorsInfoText->shrinkToFit = true;
}

// Lays the colours out in two lines of eight, one button for each. Colours are numbered from 1:
// the number k indexes the colour table and goes to ClickDotColor, while colorTypesGOs is indexed
// from 0.
void EditorSceneBuilder::BuildPalette(GameObject& row) {
  GameObject& palette = Fill(row, "colorContainer");
  editor.colorContainer = &palette;
  // Tints of a palette button: a press darkens it; the selected colour cannot be pressed but keeps its
  // colour (it is marked by its size).
  platform::ColorBlock tints;
  tints.highlightedColor = Color{0.92f, 0.92f, 0.92f, 1};
  tints.pressedColor = Color{0.75f, 0.75f, 0.75f, 1};
  tints.disabledColor = Color{1, 1, 1, 1};
  tints.fadeDuration = 0.1f;
  // The click handlers run long after this method has returned. They copy the editor's address and
  // do not capture this, so they do not depend on the builder still being there.
  LevelEditor* e = &editor;
  const auto& palette17 = GameData::Instance().colors;
  for (int k = 1; k <= GameConst::maxColors; ++k) {
    const int column = (k - 1) % 8;
    const int line = (k - 1) / 8;
    // The offset 3.5 centres eight columns: k = 1 lands at x = -3.5 * 122 = -427, k = 8 at 427,
    // both at y = 46, and k = 9 starts the lower line at (-427, -46). Any line but the first gets
    // y = -46, so the layout has room for 16 colours.
    const Vec2 at{(static_cast<float>(column) - 3.5f) * 122, line == 0 ? 46.0f : -46.0f};
    GameObject& o = Node(palette, "colorType" + std::to_string(k), kCentre, at, Vec2{24, 24});
    platform::Image& dot = AddImage(o, sprites.roundButton, palette17[static_cast<std::size_t>(k)]);
    auto& button = o.AddComponent<platform::Button>();
    button.targetGraphic = &dot;
    button.colors = tints;
    // k is captured by value, so each button keeps its own number after the loop has moved on.
    button.onClick.AddListener([e, k] { e->ClickDotColor(k); });
    editor.colorTypesGOs[static_cast<std::size_t>(k - 1)] = &o;
  }
}

// The node gets no image here; it serves as a measured rectangle, not as something to see.
void EditorSceneBuilder::BuildBoardArea() {
  // The rectangle between the two parts; the grid and the test board stand in the world behind it.
  editor.chessBoard = &Node(*canvas, "chessBoard", kBottomCentre, Vec2{0, kEditorBoardAreaCentreY},
                            Vec2{1080, kEditorBoardAreaHeight});
}

// Mirrors the top part: rows are stacked upwards from the bottom edge, and the slide-out travel is
// negative, which takes the part down by its height plus 40.
void EditorSceneBuilder::BuildBottomPart() {
  GameObject& part = Node(*canvas, "editorBottomPart", kBottomCentre, Vec2{0, kEditorBottomPartHeight * 0.5f},
                          Vec2{1080, kEditorBottomPartHeight});
  editor.editorBottomPartAnimator = &part.AddComponent<platform::Animator>(
      PartSlideOutController(-(kEditorBottomPartHeight + 40), "EditorBottomMenuSlideOutFinished"));
  part.AddComponent<SlidingMenuEvents>().levelEditor = &editor;
  // Here the offset counts from the bottom: a row with bottom 100 and height 60 gets its centre at
  // y = 130.
  const auto row = [&](const char* name, float bottom, float height, const platform::SpritePtr& sprite) -> GameObject& {
    GameObject& o = Node(part, name, kBottomCentre, Vec2{0, bottom + height * 0.5f}, Vec2{1080, height});
    Background(o, sprite);
    return o;
  };
  GameObject& base = row("veryVeryBotRowGUIBG", 0, kEditorBaseRowHeight, editorSprites.row3Day);
  editor.veryVeryBotRowGUIBG = base.GetComponent<platform::Image>();
  GameObject& buttons = row("veryBotRowGUIBG", kEditorBaseRowHeight, kEditorMainRowHeight, editorSprites.row2Day);
  editor.veryBotRowGUIBG = buttons.GetComponent<platform::Image>();
  BuildMainButtons(buttons);
  GameObject& panels = row("botRowGUIBG", kEditorBaseRowHeight + kEditorMainRowHeight, kEditorPanelRowHeight,
                           editorSprites.row1Day);
  editor.botRowGUIBG = panels.GetComponent<platform::Image>();
  // All four are built into the same row object, so they share its space and its background.
  BuildLoadPanel(panels);
  BuildSavePanel(panels);
  BuildQuestions(panels);
  BuildTestInfo(panels);
}

// Creates the buttons and stores their parts in the editor's fields, which is how the editor can
// later swap icons or show and hide a button.
void EditorSceneBuilder::BuildMainButtons(GameObject& row) {
  GameObject& buttons = Fill(row, "editorBottomButtons");
  editor.editorBottomButtons = &buttons;
  LevelEditor* e = &editor;
  // Seven places: the way out, the grid size (the hint in its place while testing), clean, edit and
  // test, then the sound and theme switches, as every dock of the game ends.
  const auto at = [](int slot) { return Vec2{(static_cast<float>(slot) - 3) * 150, 0}; };
  // The places are 150 apart with place 3 in the centre, so they run from x = -450 to 450, and
  // discs of 132 leave 18 between neighbours.
  constexpr float kDiameter = 132;
  const auto main = [&](const char* name, int slot, const platform::SpritePtr& icon, std::function<void()> onClick,
                        platform::Button** button, platform::Image** iconField, platform::Image** background) {
    IconButton b = Round(buttons, name, kCentre, at(slot), icon, std::move(onClick), kDiameter);
    // The button's own field is optional, and the sound switch passes null for it. The icon and
    // background fields are written without a test and must not be null.
    if (button != nullptr) *button = b.button;
    *iconField = b.icon;
    *background = b.background;
    return b;
  };
  main("editorMainExit", 0, sprites.back, [e] { e->ExitEditorButton(); }, &editor.editorMainExitButton, &editor.editorMainExitButtonImage,
       &editor.editorMainExitBGButtonImage);
  IconButton grid = main("editorMainGrid", 1, sprites.levels, [e] { e->GridSizeNext(); }, &editor.editorMainGridButton,
                         &editor.editorMainGridButtonImage, &editor.editorMainGridBGButtonImage);
  // The grid button wears its size under a small grid icon.
  platform::Transform& icon = grid.icon->transform();
  // The icon shrinks to 52 by 52 with its middle at y = 30, which clears room for the size label
  // centred at y = -28.
  icon.offsetMin = Vec2{-26, 4};
  icon.offsetMax = Vec2{26, 56};
  editor.gridInfoText = &Themed(Label(*grid.object, "gridInfoText", kCentre, Vec2{0, -28}, Vec2{118, 44}, "5x5", 32,
                                      true));
  editor.gridInfoText->shrinkToFit = true;
  // Shares place 1 with the grid button. Both are left active here; which of them shows is up to
  // the editor.
  main("editorMainHelp", 1, sprites.hint, [e] { e->UseHelpButton(); }, &editor.editorMainHelpButton, &editor.editorMainHelpButtonImage,
       &editor.editorMainHelpBGButtonImage);
  main("editorMainClean", 2, sprites.clean, [e] { e->ClearButton(); }, &editor.editorMainCleanButton,
       &editor.editorMainCleanButtonImage, &editor.editorMainCleanBGButtonImage);
  // Edit and test call the same Play with no argument, so what a press does has to follow from the
  // editor's state and not from which of the two was pressed.
  main("editorMainEdit", 3, sprites.editor, [e] { e->Play(); }, &editor.editorMainEditButton, &editor.editorMainEditButtonImage,
       &editor.editorMainEditBGButtonImage);
  main("editorMainTest", 4, sprites.next, [e] { e->Play(); }, &editor.editorMainTestButton, &editor.editorMainTestButtonImage,
       &editor.editorMainTestBGButtonImage);
  main("editorMainAudioOnOff", 5, sprites.soundOn, [e] { e->ChangeSoundState(); }, nullptr,
       &editor.editorMainAudioOnOffButtonImage, &editor.editorMainAudioOnOffBGButtonImage);
  main("editorMainDayNight", 6, sprites.night, [e] { e->SwitchBetweenDayAndNightModeButton(); },
       &editor.editorMainDayNightButton, &editor.editorMainDayNightButtonImage, &editor.editorMainDayNightBGButtonImage);
}

}  // namespace tonepath
