// The main scene's menus: controllers, background, top bar and the main, difficulty and levels panels.
#include "scenes/MainSceneMenus.h"

#include <array>

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "board/TouchDotsCenter.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "input/InputsManager.h"
#include "menus/GUIManagerPacks.h"
#include "menus/LevelsMenuManager.h"
#include "menus/SlidingMenuEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "scenes/MainSceneBuilder.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::TextAlignment;
using platform::Vec2;

// ---- Shared pieces ----

PanelParts MainSceneBuilder::Panel(const std::string& prefix, float barHeight, const std::string& buttonsName,
                                   const FaderPanel& wiring) {
  // The panel root fills the canvas, so the canvas pointer must be set before this is called. The
  // group on the root covers everything in the panel, while the one added further down covers just
  // the bar's buttons, so the two can be faded apart.
  PanelParts p;
  p.root = &Fill(*canvas, prefix + "Object");
  p.group = &p.root->AddComponent<platform::CanvasGroup>();
  // The bar rests just below the screen; its slides move it up by its height and back.
  const float rest = -(barHeight + 40);
  // The position is the bar's centre. With a height of 1000, rest is -1040 and the centre is at
  // -540, which puts the top edge 40 below the screen. A travel of 1040 brings the centre to 500
  // and the bottom edge to exactly 0. The 40 in rest and the 40 passed to BarController must
  // therefore stay equal.
  GameObject& bar = Node(*p.root, prefix + "Bottom", kBottomCentre, Vec2{0, rest + barHeight * 0.5f},
                         Vec2{1080, barHeight});
  p.bar = &bar;
  p.animator = &bar.AddComponent<platform::Animator>(BarController(barHeight + 40, true));
  // The bar's clips send events, which is what the true above asks for. The receiver sits on the
  // animator's own object and needs the hub to pass them on.
  bar.AddComponent<SlidingMenuEvents>().guiManager = &gui;
  // The low strip backs the bar's bottom edge, under the dock: the screen's lowest pixels stay covered
  // while the bar slides, and only the dock's own outline (its rounded top) shows.
  p.lowBG = &AddImage(Node(bar, prefix + "LowBGImage", kBottomCentre, Vec2{0, 3}, Vec2{1080, 6}),
                      sprites.lowRowWhite, Color{1, 1, 1, 1});
  // Added after the low strip so that it lies over it. Centring it at half its height puts its
  // bottom edge on the bar's bottom edge.
  p.bottomBG = &AddImage(Node(bar, prefix + "BottomBGImage", kBottomCentre, Vec2{0, kDockHeight * 0.5f},
                              Vec2{1080, kDockHeight}),
                         sprites.bottomRowWhite, Color{1, 1, 1, 1});
  p.buttons = &Fill(bar, buttonsName);
  p.buttonGroup = &p.buttons->AddComponent<platform::CanvasGroup>();
  // The wiring holds pointers to members, so one function can fill a different set of fader fields
  // for each panel. wiring.object picks the field and fader.* applies it to this fader.
  fader.*wiring.object = p.root;
  fader.*wiring.group = p.group;
  fader.*wiring.bottomAnimator = p.animator;
  // A panel may have no field for its bottom buttons. The null test is needed because using a null
  // pointer to member is undefined behaviour. The other entries are used untested, so every wiring
  // has to set them.
  if (wiring.bottomButtons != nullptr) fader.*wiring.bottomButtons = p.buttonGroup;
  fader.*wiring.bottomBG = p.bottomBG;
  fader.*wiring.lowBG = p.lowBG;
  return p;
}

// The two lists are not matched by index: the top bar adds icons that have no background. Code
// that walks them must treat each list by itself.
void MainSceneBuilder::ThemeImages(const IconButton& b) {
  gui.themeButtonBackgrounds.push_back(b.background);
  gui.themeButtonIcons.push_back(b.icon);
}

// x is counted from the left edge of a 1080 wide layout, and taking away 540 turns it into an
// offset from the bottom centre anchor. For example, 195 becomes -345 and 540 becomes 0. The
// button's centre lies 10 below the middle of the dock.
IconButton MainSceneBuilder::Dock(GameObject& parent, const std::string& name, float x,
                                  const platform::SpritePtr& icon, std::function<void()> onClick) {
  IconButton b = AddIconButton(parent, name, kBottomCentre, Vec2{x - 540, kDockHeight * 0.5f - 10}, icon,
                               std::move(onClick), 150);
  ThemeImages(b);
  const std::string suffix = "ButtonImage";
  // Puts BG before the ending, so "mainExitAppButtonImage" gives an object named
  // "mainExitAppBGButtonImage". A name without that ending is left as it was given.
  if (name.ends_with(suffix)) b.object->SetName(name.substr(0, name.size() - suffix.size()) + "BG" + suffix);
  return b;
}

// The last two parameters are references to the hub's own pointer fields, and the new icons are
// stored straight into them. Each panel passes its own pair, so the hub can reach the switches of
// every panel built this way.
void MainSceneBuilder::DockSwitches(GameObject& dock, const std::string& panel, float soundX, float themeX,
                                    platform::Image*& soundIcon, platform::Image*& themeIcon) {
  // The handlers capture a copy of the hub pointer and not this builder. The builder is a local of
  // BuildMainSceneMenus and is gone before a button can be pressed, whereas the hub lives on in
  // the scene.
  GUIManager* g = &gui;
  soundIcon = Dock(dock, panel + "AudioOnOffButtonImage", soundX, sprites.soundOn, [g] { g->ChangeSoundState(); }).icon;
  themeIcon = Dock(dock, panel + "DayNightModeButtonImage", themeX, sprites.night,
                   [g] { g->SwitchBetweenDayAndNightModeButton(); })
                  .icon;
}

// Returns the text it was given, so a call can be wrapped round Label while a field is being
// filled. Each call adds an entry without looking for an earlier one, so a text should pass
// through here once.
platform::Text& MainSceneBuilder::Themed(platform::Text& text) {
  text.fontSharedMaterial = &MenuFonts::day;
  gui.themedTexts.push_back(&text);
  return text;
}

// ---- Background and top bar ----

void MainSceneBuilder::BuildBackground() {
  GameObject& back = scene.CreateObject("GUIBackground");
  back.transform().Stretch();
  // The negative order puts this canvas behind the main one, whose order is left at its default.
  back.AddComponent<platform::Canvas>().sortingOrder = -10;
  gui.deepGUIBG = &AddImage(Fill(back, "deepGUIBG"), sprites.deepWhite, Color{1, 1, 1, 1});
  gui.highRowGUIBG = &AddImage(Node(back, "highRowGUIBG", kBottomCentre, Vec2{0, kDockHeight * 0.5f},
                                    Vec2{1080, kDockHeight}),
                               sprites.bottomRowWhite, Color{1, 1, 1, 0.35f});
  gui.coverUpBottom = &AddImage(Node(back, "coverUpBottom", kBottomCentre, Vec2{0, 3}, Vec2{1080, 6}),
                                sprites.coverUpWhite, Color{1, 1, 1, 1});
  gui.coverUpTop = &AddImage(Node(back, "coverUpTop", kTopCentre, Vec2{0, -3}, Vec2{1080, 6}), sprites.coverUpWhite,
                             Color{1, 1, 1, 1});
  // These images are decoration. With raycasts off they cannot take touches meant for something
  // else, which matters most for the one that fills the screen.
  for (platform::Image* image : {gui.deepGUIBG, gui.highRowGUIBG, gui.coverUpBottom, gui.coverUpTop}) {
    image->raycastTarget = false;
  }
  // Both sprites of each pair are handed over so that the hub can swap them. The images above
  // start with the white ones, which go with the day colours and the day text material used
  // elsewhere here.
  gui.deepGUIBGWhite = sprites.deepWhite;
  gui.deepGUIBGBlack = sprites.deepBlack;
  gui.bottomRowGUIBGWhite = sprites.bottomRowWhite;
  gui.bottomRowGUIBGBlack = sprites.bottomRowBlack;
  gui.lowRowGUIBGWhite = sprites.lowRowWhite;
  gui.lowRowGUIBGBlack = sprites.lowRowBlack;
  gui.cardColorDay = Color{1, 1, 1, 1};
  gui.cardColorNight = Color(platform::Color32{46, 46, 50, 255});  // the bars' night colour
  gui.coverUpWhite = sprites.coverUpWhite;
  gui.coverUpBlack = sprites.coverUpBlack;
  gui.dayModeSprite = sprites.day;
  gui.nightModeSprite = sprites.night;
  gui.audioOnSprite = sprites.soundOn;
  gui.audioOffSprite = sprites.soundOff;
  // Being inactive, this parent keeps whatever is put under it from showing.
  // BuildLevelButtonTemplate adds its button here, so the background has to be built before the
  // levels panel.
  templates = &back.CreateChild("Templates");
  templates->SetActive(false);
}

// The out-of-game menu and the in-game HUD are siblings that each fill the bar, and the four
// headers inside the first fill it too. Nothing is switched off here, so they overlap until
// something picks the one to show.
void MainSceneBuilder::BuildTopBar() {
  // Rests above the screen; its slides bring it down by its height. Its clips send no events: the bottom
  // bar's clips drive the transitions.
  GameObject& bar = Node(*canvas, "HUDTopPart", kTopCentre, Vec2{0, kTopBarHeight * 0.5f + 40},
                         Vec2{1080, kTopBarHeight});
  topBar = &bar;
  // The travel is negative because this bar moves down. With a height of 300 the centre rests at
  // 190, and a travel of -340 takes it to -150, so the top edge meets the top of the screen.
  gui.HUDTopPartAnimator = &bar.AddComponent<platform::Animator>(BarController(-(kTopBarHeight + 40), false));
  gui.topRowGUIBG = &AddImage(Fill(bar, "topRowGUIBG"), sprites.lowRowWhite, Color{1, 1, 1, 1});
  gui.topRowGUIBG->raycastTarget = false;

  GameObject& outGame = Fill(bar, "mainOutGameTopMenu");
  gui.mainOutGameTopMenu = &outGame;

  GameObject& main = Fill(outGame, "mainHeaderTopHUD");
  gui.mainHeaderTopHUD = &main;
  GameObject& logo = Node(main, "topMainGameLogoGO", kTopCentre, Vec2{0, -150}, Vec2{360, 200});
  AddImage(logo, sprites.logoDay, Color{1, 1, 1, 1}).raycastTarget = false;
  gui.topMainGameLogoGO = &logo;
  gui.gameLogoWSprite = sprites.logoDay;
  gui.gameLogoBSprite = sprites.logoNight;
  platform::Text& name = Themed(Label(main, "topMainGameNameGO", kBottomCentre, Vec2{0, 80}, Vec2{1000, 110},
                                      "tonepath", 96, true));
  gui.topMainGameNameGO = &name.gameObject();

  GameObject& levelsHeader = Fill(outGame, "levelsHeaderTopHUD");
  gui.levelsHeaderTopHUD = &levelsHeader;
  // This title starts empty and does not go through Themed, so it is not in the hub's themed
  // texts. BuildLevelsPanel later copies the pointer to the levels menu.
  gui.text_menu_title_levels =
      &Label(levelsHeader, "text_menu_title_levels", kCentre, Vec2{0, 0}, Vec2{1000, 140}, "", 80, true);

  GameObject& settings = Fill(outGame, "settingsHeaderTopHUD");
  gui.settingsHeaderTopHUD = &settings;
  GameObject& gear = Node(settings, "settingsHeaderIconImage", kCentre, Vec2{0, 70}, Vec2{130, 130});
  // Just the icon is registered for the theme, as there is no button background behind it.
  gui.themeButtonIcons.push_back(&AddImage(gear, sprites.settings, GameConst::iconDay));
  gui.text_menu_title_settings = &Themed(
      Label(settings, "text_menu_title_settings", kCentre, Vec2{0, -80}, Vec2{1000, 110}, "SETTINGS", 72, true));

  GameObject& exit = Fill(outGame, "exitHeaderTopHUD");
  gui.exitHeaderTopHUD = &exit;
  GameObject& exitLogo = Node(exit, "exitGameLogoGO", kCentre, Vec2{0, 40}, Vec2{360, 200});
  AddImage(exitLogo, sprites.logoDay, Color{1, 1, 1, 1}).raycastTarget = false;
  gui.exitGameLogoGO = &exitLogo;
  GameObject& exitIcon = Node(exit, "exitAppHeaderIconImage", kBottomCentre, Vec2{0, 78}, Vec2{100, 100});
  gui.themeButtonIcons.push_back(&AddImage(exitIcon, sprites.exit, GameConst::iconDay));

  GameObject& hud = Fill(bar, "inGameTopHUD");
  gui.inGameTopHUD = &hud;
  BuildInGameHud(hud);
}

// ---- Main menu ----

void MainSceneBuilder::BuildMainPanel() {
  PanelParts p = Panel("menuMain", kBodyHeight, "menuMainBottomButtons", kFaderMainPanel);
  GUIManager* g = &gui;
  // One row of the menu. The two double pointers are addresses of hub fields, through which the
  // loop stores the widgets it has built.
  struct Entry {
    const char* bg;
    const char* caption;
    platform::Image** bgField;
    platform::Text** captionField;
    std::function<void()> onClick;
  };
  const std::array<Entry, 4> entries{{
      {"menu_button_bg_play", "text_menu_button_play", &gui.menu_button_bg_play, &gui.text_menu_button_play,
       [g] { g->ShowDifficultyMenu(true); }},
      {"menu_button_bg_settings", "text_menu_button_settings", &gui.menu_button_bg_settings,
       &gui.text_menu_button_settings, [g] { g->ShowSettingsMenu(); }},
      {"menu_button_bg_editor", "text_menu_button_editor", &gui.menu_button_bg_editor, &gui.text_menu_button_editor,
       [g] { g->LoadEditor(); }},
      {"menu_button_bg_exit", "text_menu_button_exit", &gui.menu_button_bg_exit, &gui.text_menu_button_exit,
       [g] { g->ShowExitAppMenuButton(); }},
  }};
  // Rows are placed from the top down at 1180, 990, 800 and 610. With buttons 150 high, the step
  // of 190 leaves a gap of 40.
  float y = 1180;
  for (const Entry& e : entries) {
    // The table is const, so the handler is copied into the button, which keeps its own after the
    // table goes out of scope.
    WideButton b = AddWideButton(*p.buttons, e.bg, kBottomCentre, Vec2{0, y}, Vec2{880, 150}, "", e.onClick);
    *e.bgField = b.background;
    b.caption->gameObject().SetName(e.caption);
    *e.captionField = &Themed(*b.caption);
    y -= 190;
  }
  Dock(*p.buttons, "mainExitAppButtonImage", 250, sprites.exit, [g] { g->ShowExitAppMenuButton(); });
  // With the exit button at 250, the dock's three buttons are 290 apart and centred on 540.
  DockSwitches(*p.buttons, "main", 540, 830, gui.mainAudioOnOffButtonImage, gui.mainDayNightModeButtonImage);
}

// ---- Difficulty menu ----

void MainSceneBuilder::BuildDifficultyPanel() {
  PanelParts p = Panel("menuDifficulty", kBodyHeight, "menuDifficultyBottomButtons", kFaderDifficultyPanel);
  GUIManager* g = &gui;
  gui.text_menu_title_difficulty = &Themed(Label(*p.buttons, "text_menu_title_difficulty", kBottomCentre,
                                                 Vec2{0, 1380}, Vec2{1000, 100}, "DIFFICULTY", 64, true));
  // The first button's top edge is at 1250 + 66 = 1316, just under the title, whose bottom edge is
  // at 1330. Each further pack goes 150 lower, leaving 18 between buttons 132 high.
  float y = 1250;
  for (const Pack& pack : kPacks) {
    // The row picks the pack's set of pointers to hub members, so the table's order has to agree
    // with RowOf. A mismatch would store one pack's widgets in another pack's fields.
    const GuiPackFields& fields = kGuiPackFields[RowOf(pack)];
    // Copied to a local so that the handler holds the number itself and no reference to the loop
    // variable.
    const int d = pack.difficulty;
    const std::string id = pack.id;
    WideButton b = AddWideButton(*p.buttons, "menu_button_bg_difficulty_" + id, kBottomCentre, Vec2{0, y},
                                 Vec2{900, 132}, "", [g, d] { g->ShowLevelsMenu(d); });
    gui.*fields.button = b.background;
    // The pack's own colour marks its button; the theme leaves the mark alone.
    GameObject& mark = Node(*b.object, "packMark", Vec2{0, 0.5f}, Vec2{80, 0}, Vec2{64, 64});
    AddImage(mark, sprites.roundButton, pack.buttonColors[2]).raycastTarget = false;
    GameObject& caption = b.caption->gameObject();
    caption.SetName("text_menu_button_difficulty_" + id);
    // With both anchors on the middle of the left edge, the offsets describe a fixed box: from 140
    // to 700 across, and 60 above and below the middle.
    caption.transform().anchorMin = caption.transform().anchorMax = Vec2{0, 0.5f};
    caption.transform().offsetMin = Vec2{140, -60};
    caption.transform().offsetMax = Vec2{700, 60};
    b.caption->alignment = TextAlignment::Left;
    b.caption->fontSize = 56;
    gui.*fields.caption = &Themed(*b.caption);
    gui.*fields.status = &Themed(Label(*b.object, "text_menu_" + id + "_levels_status", Vec2{1, 0.5f},
                                       Vec2{-150, 0}, Vec2{240, 120}, "0/0", 46, false, TextAlignment::Right,
                                       kTitleGrey));
    y -= 150;
  }
  Dock(*p.buttons, "difficultyExitAppButtonImage", 195, sprites.back, [g] { g->BackToMainMenu(); });
  // Every dock has the same order: the way back, settings, then the sound and theme switches.
  Dock(*p.buttons, "difficultyOptionsButtonImage", 425, sprites.settings, [g] { g->ShowSettingsMenu(); });
  // Positions 195, 425, 655 and 885 are 230 apart, which puts the four buttons evenly about the
  // centre, at -345, -115, 115 and 345.
  DockSwitches(*p.buttons, "difficulty", 655, 885, gui.difficultyAudioOnOffButtonImage,
               gui.difficultyDayNightModeButtonImage);
}

// ---- Levels menu ----

void MainSceneBuilder::BuildLevelButtonTemplate() {
  // Needs the inactive parent made by BuildBackground.
  GameObject& b = templates->CreateChild("levelButton");
  b.transform().Stretch();
  auto& image = AddImage(b, sprites.levelButton, Color{1, 1, 1, 1});
  auto& button = b.AddComponent<platform::Button>();
  button.targetGraphic = &image;
  GameObject& plate = Fill(b, "Plate");
  // The inset of 7 on each side leaves the button's own image showing round the plate as a rim.
  plate.transform().offsetMin = Vec2{7, 7};
  plate.transform().offsetMax = Vec2{-7, -7};
  AddImage(plate, sprites.levelButtonPlate, Color{1, 1, 1, 1});
  // Inside the rim, a little above the middle: the star stripe keeps the bottom of the face, clear of the
  // digits, and the hint dot the top right corner. "100" on the small cells of a hundred-level pack is
  // drawn smaller.
  GameObject& number = Fill(b, "Text");
  // 10 at the bottom against 0 at the top raises the middle of the text box by 5.
  number.transform().offsetMin = Vec2{5, 10};
  number.transform().offsetMax = Vec2{-5, 0};
  AddText(number, "1", 40, true).shrinkToFit = true;
  // The anchor is a fraction of the button and the size is fixed. On a cell of 100 the dot's
  // centre is at 82, 82, and on a smaller cell it keeps its relative place but stays 14 wide.
  AddImage(Node(b, "Dot", Vec2{0.82f, 0.82f}, Vec2{0, 0}, Vec2{14, 14}), sprites.dotBlack, Color{1, 1, 1, 1});
  AddImage(Node(b, "Stripes", Vec2{0.5f, 0}, Vec2{0, 15}, Vec2{48, 8}), sprites.stripeGold, Color{1, 1, 1, 1});
  auto& lock = AddImage(Node(b, "Lock", kCentre, Vec2{0, 0}, Vec2{46, 46}), sprites.lock, Color{1, 1, 1, 1});
  // Just the image is disabled. The object stays active, so enabling the image is enough to show
  // the lock.
  lock.SetEnabled(false);
  // Touches should land on the button's own image, so all the graphics on top of it let them
  // through. The names must match the children created above, because the result of each lookup is
  // used directly.
  for (const char* child : {"Plate", "Text", "Dot", "Stripes", "Lock"}) {
    for (platform::Graphic* g : b.FindChild(child)->GetComponents<platform::Graphic>()) g->raycastTarget = false;
  }
  levels.levelButtonTemplate = &b;
}

void MainSceneBuilder::BuildLevelsPanel() {
  PanelParts p = Panel("menuLevels", kBodyHeight, "menuLevelsBottomButtons", kFaderLevelsPanel);
  GUIManager* g = &gui;
  // The square spans 330 to 1370 in height and leaves 20 free at each side of the 1080 width.
  GameObject& rect = Node(*p.buttons, "levelButtonsParrentRect", kBottomCentre, Vec2{0, 850}, Vec2{1040, 1040});
  GameObject& grid = Fill(rect, "levelButtonsParrent");
  levels.levelButtonsParrentRect = &rect;
  levels.levelButtonsParrent = &grid;
  levels.levelButtonsGrid = &grid.AddComponent<platform::GridLayoutGroup>();
  // The cell size is not set here. The gaps count towards the 1040 available: ten cells across
  // have nine gaps, 90 in all, which leaves 95 for each cell.
  levels.levelButtonsGrid->spacing = Vec2{10, 10};
  // Copies a pointer that BuildTopBar fills, so the top bar must be built first or the levels menu
  // would be left without its title.
  levels.text_menu_title_levels = gui.text_menu_title_levels;
  levels.dotBlack = sprites.dotBlack;
  levels.dotWhite = sprites.dotWhite;
  levels.stripeWhite = sprites.stripeWhite;
  levels.stripeBronze = sprites.stripeBronze;
  levels.stripeSilver = sprites.stripeSilver;
  levels.stripeGold = sprites.stripeGold;
  BuildLevelButtonTemplate();

  Dock(*p.buttons, "levelsDifficultyButtonImage", 195, sprites.back, [g] { g->BackToDifficultyMenu(); });
  Dock(*p.buttons, "levelsOptionsButtonImage", 425, sprites.settings, [g] { g->ShowSettingsMenu(); });
  DockSwitches(*p.buttons, "levels", 655, 885, gui.levelsAudioOnOffButtonImage, gui.levelsDayNightModeButtonImage);
}

// ---- The whole ----

MainSceneMenus BuildMainSceneMenus(platform::Scene& scene, const MainSceneControllers& controllers) {
  // The levels menu starts first: its button pool must exist when the hub's start applies the theme.
  GameObject& levelsObject = scene.CreateObject("LevelsMenuManager");
  LevelsMenuManager& levels = levelsObject.AddComponent<LevelsMenuManager>();
  GameObject& hub = scene.CreateObject("GUIManager");
  hub.SetTag("GameCanvas");  // the advert start-up finds the live hub by it
  GUIManager& gui = hub.AddComponent<GUIManager>();
  GameObject& faderObject = scene.CreateObject("ScreenFader");
  ScreenFader& fader = faderObject.AddComponent<ScreenFader>();
  auto& events = scene.CreateObject("EventSystem").AddComponent<platform::EventSystem>();

  // Copied as they come, so the hub's pointers are null for controllers that were not supplied.
  gui.gameManager = controllers.gameManager;
  gui.inputsManager = controllers.inputsManager;
  gui.screenFader = &fader;
  gui.levelsMenuManager = &levels;
  gui.useHelp = controllers.useHelp;
  fader.guiManager = &gui;
  fader.inputsManager = controllers.inputsManager;
  levels.guiManager = &gui;
  levels.linkDot = controllers.linkDot;
  // Each of these controllers is optional, and the link back to the hub is made just for those
  // present.
  if (controllers.gameManager != nullptr) controllers.gameManager->guiManager = &gui;
  if (controllers.levelManager != nullptr) controllers.levelManager->guiManager = &gui;
  if (controllers.audioManager != nullptr) controllers.audioManager->guiManager = &gui;
  if (controllers.touchDotsCenter != nullptr) controllers.touchDotsCenter->guiManager = &gui;
  if (controllers.inputsManager != nullptr) {
    controllers.inputsManager->guiManager = &gui;
    controllers.inputsManager->eventSystem = &events;
  }

  // The builder holds what the steps share. The hub, fader and levels menu are wired before it
  // runs because the steps write into them.
  MainSceneBuilder b{scene, controllers, gui, fader, levels, GetMenuSprites()};
  b.BuildBackground();
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.transform().Stretch();
  canvas.AddComponent<platform::Canvas>();
  // The top bar and the panels hang their objects on this canvas through the builder's pointer, so
  // it must be set before any of them is built.
  b.canvas = &canvas;
  b.BuildTopBar();
  b.BuildMainPanel();
  b.BuildDifficultyPanel();
  b.BuildLevelsPanel();
  b.BuildSettingsPanel();
  b.BuildInfoPanel();
  b.BuildInGamePanel();
  b.BuildFinishPanel();
  b.BuildExitPanel();
  b.BuildLoadingPanel();
  b.BuildFader();
  // The result points at objects that belong to the scene, so it can be used for as long as they
  // exist there. The builder itself ends here.
  return MainSceneMenus{&gui, &fader, &levels, &canvas};
}

}  // namespace tonepath
