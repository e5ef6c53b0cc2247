// The main scene's other screens: the settings menu, the reset dialog, the exit dialog with the credits,
// the scene-loading panel and the full-screen fader.
#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "menus/GUIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "scenes/MainSceneBuilder.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::TextAlignment;
using platform::Vec2;

namespace {

// The overlay is a world-space sprite, which the backends draw below the user interface; this copies its
// colour onto an image of the topmost canvas each frame, so the fade covers the menus too.
class FaderOverlayMirror : public platform::Behaviour {
 public:
  // Neither pointer is owned. BuildFader sets both right after adding the component, and Mirror
  // does nothing while one of them is null.
  const platform::SpriteRenderer* source = nullptr;
  platform::Image* target = nullptr;
  void LateUpdate() override { Mirror(); }
  // The cover is created opaque black, so this first copy gives it the overlay's real state
  // without waiting for a LateUpdate.
  void Start() override { Mirror(); }

 private:
  void Mirror() {
    if (source == nullptr || target == nullptr) return;
    // Both switches count: a disabled renderer or an inactive object makes the cover fully clear.
    // Without this test the last fade colour would stay on the cover after the overlay is switched
    // off.
    const bool shown = source->enabled && source->gameObject().activeInHierarchy();
    target->color = shown ? source->color : Color{0, 0, 0, 0};
  }
};

}  // namespace

// ---- Settings menu ----

void MainSceneBuilder::BuildSettingsPanel() {
  // The card and the dock buttons are both placed under p.buttons, so moving that one object moves
  // them together.
  PanelParts p = Panel("menuSettings", kBodyHeight, "menuSettingsBottomButtons", kFaderSettingsPanel);
  // The button handlers outlive this function, so they copy this pointer to the hub. The local
  // helper lambdas capture by reference, which is fine only because they are called before the
  // function returns.
  GUIManager* g = &gui;
  // Centre 860 and height 1000 put the card between 360 and 1360 above the bottom of its parent.
  // The rows inside are measured from the card's own bottom edge, so a row at 590 sits at 950 in
  // the parent.
  GameObject& card = Node(*p.buttons, "settingsCard", kBottomCentre, Vec2{0, 860}, Vec2{960, 1000});
  gui.themeCards.push_back(&AddImage(card, sprites.card, gui.cardColorDay));
  // A title 560 wide centred at -150 runs from -430 to 130. The switches, 220 wide and centred at
  // 300, start at 190, which leaves a gap of 60.
  const auto rowTitle = [&](const char* name, float y, const char* text) {
    return &Themed(Label(card, name, kBottomCentre, Vec2{-150, y}, Vec2{560, 80}, text, 46, false,
                         TextAlignment::Left));
  };

  // Volume: minus, level, plus; the buttons repeat while held.
  gui.optionsSoundVolumeTitleText = rowTitle("optionsSoundVolumeTitleText", 860, "SOUND");
  // Gives back two things: the button as the result and its label through `caption`. The label is
  // as large as the disc, so it is taken out of raycasts to leave the press to the disc.
  const auto volumeButton = [&](const char* name, const char* label, float x, platform::Text** caption) {
    GameObject& o = Node(card, name, kBottomCentre, Vec2{x, 740}, Vec2{130, 130});
    platform::Image& bg = AddImage(o, sprites.roundButton, GameConst::buttonBGDay);
    gui.themeButtonBackgrounds.push_back(&bg);
    auto& button = o.AddComponent<platform::Button>();
    button.targetGraphic = &bg;
    *caption = &Themed(Label(o, std::string(name) + "Text", kCentre, Vec2{0, 4}, Vec2{130, 130}, label, 80, true));
    (*caption)->raycastTarget = false;
    return &button;
  };
  gui.soundVolumeMinusButton =
      volumeButton("optionsSoundMinusButton", "\u2212", -300, &gui.optionsSoundMinusButtonText);
  gui.soundVolumePlusButton = volumeButton("optionsSoundPlusButton", "+", 300, &gui.optionsSoundPlusButtonText);
  // These listen to the press and not to a click, because a click comes only on release and
  // holding could then not repeat.
  gui.soundVolumeMinusButton->onPointerDown.AddListener([g] { g->SoundVolumeMinusButton(); });
  gui.soundVolumePlusButton->onPointerDown.AddListener([g] { g->SoundVolumePlusButton(); });
  // Both buttons report their release to the same handler, which ends the hold whichever of them
  // started it.
  for (platform::Button* b : {gui.soundVolumeMinusButton, gui.soundVolumePlusButton}) {
    b->onPointerUp.AddListener([g] { g->SoundVolumeButtonUp(); });
  }
  gui.optionsSoundVolumeText =
      &Themed(Label(card, "optionsSoundVolumeText", kBottomCentre, Vec2{0, 740}, Vec2{300, 120}, "100", 84, true));

  // The switches, one row each: caption on the left, switch on the right. The knob takes the icons' theme
  // colour; the field background icons carry their own.
  const auto rowSwitch = [&](const char* name, float y, const platform::SpritePtr& icon, std::function<void()> onClick,
                             std::function<bool()> isOn, bool themedIcon = true) {
    // The two callbacks are moved into the switch, so they must not be used again below this line.
    Switch s = AddSwitch(card, name, kBottomCentre, Vec2{300, y}, icon, std::move(onClick), std::move(isOn));
    gui.themeButtonBackgrounds.push_back(s.parts.background);
    gui.themeButtonIcons.push_back(s.knob);
    if (themedIcon) gui.themeButtonIcons.push_back(s.parts.icon);
    // The hub's image fields receive the icon and not the track, so a sprite set through such a
    // field changes the picture on the switch.
    return s.parts.icon;
  };
  gui.optionsSimpleSoundsTitleText = rowTitle("optionsSimpleSoundsTitleText", 590, "SIMPLE SOUNDS");
  gui.optionsSimpleSoundsButtonImage =
      rowSwitch("optionsSimpleSoundsButtonImage", 590, sprites.simpleOn, [g] { g->SettingsSimpleSoundsButton(); },
                [] { return SaveStore::simpleSounds; });
  rowTitle("optionsFieldBGTitleText", 440, "BOARD GRID");
  gui.optionsFieldBGButtonImage =
      rowSwitch("optionsFieldBGButtonImage", 440, sprites.fieldGridDay, [g] { g->SettingsFieldBGButton(); },
                [] { return SaveStore::levelGridBG != 0; }, false);
  // AddSwitch starts the icon in the day icon colour. White leaves the sprite's own tint as
  // painted, and the `false` above keeps the icon out of the theme's list so that it stays white.
  gui.optionsFieldBGButtonImage->color = Color{1, 1, 1, 1};
  // The WSprite fields take the day pair, tinted 53, 53, 53, and the BSprite fields the night
  // pair, tinted 219, 219, 219. Swapping them would put dark icons on the dark theme.
  gui.fieldBGGridBGWSprite = sprites.fieldGridDay;
  gui.fieldBGGridTransWSprite = sprites.fieldTransDay;
  gui.fieldBGGridBGBSprite = sprites.fieldGridNight;
  gui.fieldBGGridTransBSprite = sprites.fieldTransNight;
  gui.audioSimpleSoundsOnSprite = sprites.simpleOn;
  gui.audioSimpleSoundsOffSprite = sprites.simpleOff;
  gui.optionsDayNightModeTitleText = rowTitle("optionsDayNightModeTitleText", 290, "NIGHT MODE");
  gui.optionsDayNightModeButtonImage =
      rowSwitch("optionsDayNightModeButtonImage", 290, sprites.night, [g] { g->SwitchBetweenDayAndNightModeButton(); },
                [] { return !GlobalState::dayMode; });
  gui.optionsLevelResetInfoTitleText = rowTitle("optionsLevelResetInfoTitleText", 140, "RESET PROGRESS");
  WideButton reset = AddWideButton(card, "optionsLevelResetButton", kBottomCentre, Vec2{300, 140}, Vec2{260, 110},
                                   "RESET", [g] { g->ShowInfoMenu(); });
  // AddWideButton uses a 900 by 150 sprite. This one is painted at 260 by 110, the size of the
  // button, so its round ends are not squeezed.
  reset.background->sprite = sprites.smallButton;
  gui.themeButtonBackgrounds.push_back(reset.background);
  reset.caption->fontSize = 40;
  // AddWideButton named this object with the suffix "Caption". The new name matches the hub's
  // field, which is how lookups by name find it.
  reset.caption->gameObject().SetName("optionsLevelResetButtonText");
  gui.optionsLevelResetButtonText = &Themed(*reset.caption);

  // Dock: back to where the menu was opened from (home or levels), sound, full screen.
  IconButton home =
      Dock(*p.buttons, "optionsHomeButtonImage", 195, sprites.back, [g] { g->BackFromSettingsMenu(true); });
  gui.optionsHomeButtonGO = home.object;
  IconButton levelsBack =
      Dock(*p.buttons, "optionsLevelsButtonImage", 195, sprites.levels, [g] { g->BackFromSettingsMenu(true); });
  gui.optionsLevelsButtonGO = levelsBack.object;
  // This button shares position 195 with the home button, so only one of the two may be active at
  // a time. The home button is the one shown at first.
  levelsBack.object->SetActive(false);
  IconButton sound =
      Dock(*p.buttons, "optionsAudioOnOffButtonImage", 540, sprites.soundOn, [g] { g->ChangeSoundState(); });
  gui.optionsAudioOnOffButtonImage = sound.icon;
  IconButton full = Dock(*p.buttons, "optionsFullscreenButtonImage", 885, sprites.levels,
                         [g] { g->SwitchToFullscreenButton(); });
  // Replaces the levels icon that was passed to Dock.
  full.icon->sprite = sprites.fullscreen;
}

// ---- Reset dialog ----

void MainSceneBuilder::BuildInfoPanel() {
  PanelParts p = Panel("menuInfo", kBodyHeight, "menuInfoBottomButtons", kFaderInfoPanel);
  GUIManager* g = &gui;
  // Centre 900 and height 560 place this card from 620 to 1180 above the bottom of its parent.
  GameObject& card = Node(*p.buttons, "infoCard", kBottomCentre, Vec2{0, 900}, Vec2{960, 560});
  gui.themeCards.push_back(&AddImage(card, sprites.dialogCard, gui.cardColorDay));
  gui.text_menu_title_info =
      &Themed(Label(card, "text_menu_title_info", kBottomCentre, Vec2{0, 450}, Vec2{900, 100}, "RESET PROGRESS", 60, true));
  gui.infoMenuContentText = &Themed(
      Label(card, "infoMenuContentText", kBottomCentre, Vec2{0, 220}, Vec2{840, 300}, "", 46, false));
  // The message is empty here and is filled in through the hub's field. Wrapping lets a long one
  // break into lines within the 840 wide box.
  gui.infoMenuContentText->wrap = true;
  IconButton confirm =
      Dock(*p.buttons, "infoConfirmButtonImage", 330, sprites.check, [g] { g->ConfirmResetAllLevels(true); });
  gui.infoConfirmButtonImage = confirm.icon;
  IconButton cancel =
      Dock(*p.buttons, "infoCancelButtonImage", 750, sprites.cross, [g] { g->BackToSettingsMenu(true); });
  gui.infoCancelButtonImage = cancel.icon;
  IconButton options =
      Dock(*p.buttons, "infoOptionsButtonImage", 540, sprites.settings, [g] { g->BackToSettingsMenu(true); });
  gui.infoOptionsButtonImage = options.icon;
  // Stands at 540, midway between confirm at 330 and cancel at 750, and calls the same handler as
  // cancel. It starts hidden, so the dialog opens with the two outer buttons.
  options.object->SetActive(false);
}

// ---- Exit dialog and credits ----

void MainSceneBuilder::BuildExitPanel() {
  PanelParts p = Panel("menuExit", kBodyHeight, "menuExitBottomButtons", kFaderExitPanel);
  GUIManager* g = &gui;
  GameObject& card = Node(*p.buttons, "exitCard", kBottomCentre, Vec2{0, 860}, Vec2{960, 1000});
  gui.themeCards.push_back(&AddImage(card, sprites.card, gui.cardColorDay));
  // The box is one and a half times the font size high, so a 56 line gets 84. Lines created with
  // an empty text stay blank until their hub field is given one.
  const auto line = [&](const char* name, float y, const char* text, float size, bool bold,
                        Color colour = Color{1, 1, 1, 1}) {
    return &Themed(Label(card, name, kBottomCentre, Vec2{0, y}, Vec2{900, size * 1.5f}, text, size, bold,
                         TextAlignment::Center, colour));
  };
  gui.text_gui_exit_game = line("text_gui_exit_game", 880, "", 56, true);
  gui.creditsGameNameText = line("creditsGameNameText", 740, "tonepath", 64, true);
  gui.creditsVersionNumberText = line("creditsVersionNumberText", 670, "", 36, false, kTitleGrey);
  gui.creditsProgrammerTitleText = line("creditsProgrammerTitleText", 560, "", 36, false, kTitleGrey);
  gui.creditsProgrammerNameText = line("creditsProgrammerNameText", 500, "The tonepath team", 46, true);
  gui.creditsMusicTitleText = line("creditsMusicTitleText", 400, "", 36, false, kTitleGrey);
  gui.creditsMusicNameText = line("creditsMusicNameText", 340, "The tonepath team", 46, true);
  gui.creditsRightsText = line("creditsRightsText", 200, "All rights reserved", 34, false, kTitleGrey);
  gui.creditsYearText = line("creditsYearText", 140, "2026", 34, false, kTitleGrey);
  Dock(*p.buttons, "exitConfirmButtonImage", 330, sprites.check, [g] { g->ExitAppConfirmButton(); });
  Dock(*p.buttons, "exitCancelButtonImage", 750, sprites.cross, [g] { g->BackToMainMenu(); });
}

// ---- Scene-loading panel ----

void MainSceneBuilder::BuildLoadingPanel() {
  // The canvas must already exist, since it is dereferenced here. The panel comes back inactive,
  // so the hub has to activate it before the bar and the percentage can be seen.
  const LoadingPanelParts p = AddLoadingPanel(*canvas);
  gui.loadingPanel = p.panel;
  gui.loadingPanelCanvasGroup = p.group;
  gui.loadingBar = p.bar;
  gui.loadingText = p.text;
}

// ---- Full-screen fader ----

void MainSceneBuilder::BuildFader() {
  GameObject& overlay = scene.CreateObject("FadeImgOverAll");
  overlay.transform().localPosition = {0.0f, 0.0f, 0.0f};
  auto& renderer = overlay.AddComponent<platform::SpriteRenderer>();
  // This sprite is 8 pixels wide at 0.25 pixels per unit, so it covers 32 by 32 world units around
  // the origin.
  renderer.sprite = sprites.screenCover;
  // Clear and hidden in the scene: the fader blackens it at creation only on the app's first entry.
  renderer.color = Color{0, 0, 0, 0};
  // The renderer is disabled and its object is deactivated below. Both have to be switched on
  // again before a fade is visible, here or on the mirrored cover.
  renderer.enabled = false;
  renderer.sortingOrder = 1000;
  overlay.SetActive(false);
  fader.FadeImgOverAll = &renderer;

  // The mirror sits on this object and not on the overlay, because the overlay is inactive between
  // fades and its components would not be updated.
  GameObject& top = scene.CreateObject("FaderCanvas");
  top.transform().Stretch();
  top.AddComponent<platform::Canvas>().sortingOrder = 1000;
  platform::Image& cover = AddImage(Fill(top, "FaderCover"), nullptr, Color{0, 0, 0, 1});
  // The cover fills the screen even while it is clear, so as a raycast target it would take the
  // presses meant for the menus.
  cover.raycastTarget = false;
  auto& mirror = top.AddComponent<FaderOverlayMirror>();
  mirror.source = &renderer;
  mirror.target = &cover;
}

}  // namespace tonepath
