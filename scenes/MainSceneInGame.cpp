// The main scene's in-game screens: the heads-up display in the top bar, the in-game bottom bar with its
// four button sets, and the finish screen.
#include <iterator>

#include "menus/GUIManager.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "scenes/MainSceneBuilder.h"

namespace tonepath {

using platform::Color;
using platform::GameObject;
using platform::TextAlignment;
using platform::Vec2;

namespace {

// Sparkles that turn slowly and pulse, around the finish star.
std::shared_ptr<const platform::AnimatorController> SparkleController() {
  // Each call makes a new clip and controller, so no two sparkles share one. Both curves end at
  // 1.6 seconds, the clip's length, and have to be changed together with it.
  auto clip = std::make_shared<platform::AnimationClip>();
  clip->name = "Sparkle";
  clip->length = 1.6f;
  clip->loop = true;
  platform::ClipCurve spin;
  spin.property = platform::ClipProperty::localEulerZ;
  // The angle sits in the first component of the key. At the loop it jumps from 90 degrees back to
  // 0, which stays unseen as long as the sprite looks the same after a quarter turn.
  spin.keys = {{0, {0, 0, 0}}, {1.6f, {90, 0, 0}}};
  platform::ClipCurve pulse;
  pulse.property = platform::ClipProperty::localScale;
  // The first and last keys are equal, so the size passes through the loop without a jump; the
  // peak lies halfway, at 0.8 seconds.
  pulse.keys = {{0, {0.7f, 0.7f, 1}}, {0.8f, {1.15f, 1.15f, 1}}, {1.6f, {0.7f, 0.7f, 1}}};
  clip->curves = {spin, pulse};
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->states.push_back({"Sparkle", clip, 1.0f});
  return controller;
}

}  // namespace

// Fills the GUI manager's text fields while placing the texts. Row 1 is measured from the top edge
// of the display, rows 2 and 3 from the bottom edge, so a change of the bar's height moves row 1
// relative to the others. The words and zeros given here are starting values.
void MainSceneBuilder::BuildInGameHud(GameObject& hud) {
  GUIManager& g = gui;
  // Row 1: the level number in a badge and the level title, both in the pack's colour.
  GameObject& badge = Node(hud, "levelBadge", kTopCentre, Vec2{-430, -95}, Vec2{130, 130});
  AddImage(badge, sprites.badge, Color{0.5f, 0.5f, 0.5f, 0.25f}).raycastTarget = false;
  // Three-digit numbers are drawn smaller, inside the badge's circle.
  g.text_gui_level_name = &Label(badge, "text_gui_level_name", kCentre, Vec2{0, 0}, Vec2{98, 130}, "1", 60, true);
  g.text_gui_level_name->shrinkToFit = true;
  // The box runs from x = 70 - 420 = -350 to 490, while the badge ends at -365, so 15 stay free
  // between them. Neither this text nor the badge's number goes through Themed, since their colour
  // comes from the pack.
  g.text_gui_levels_difficulty_title = &Label(hud, "text_gui_levels_difficulty_title", kTopCentre, Vec2{70, -95},
                                              Vec2{840, 110}, "", 60, true, TextAlignment::Left);

  // Row 2: moves (with the hints note), time, best score.
  const auto title = [&](const char* name, float x, float y) -> platform::Text* {
    return &Themed(Label(hud, name, kBottomCentre, Vec2{x, y}, Vec2{320, 50}, "", 34, false, TextAlignment::Center,
                         kTitleGrey));
  };
  const auto value = [&](const char* name, float x, float y, float w, const char* text, float size) {
    return &Themed(Label(hud, name, kBottomCentre, Vec2{x, y}, Vec2{w, 90}, text, size, true));
  };
  // Row 2 has three columns at x = -355, 0 and 355, with captions at y = 250 and values at 190;
  // the hints note hangs below the first one.
  g.text_gui_level_tries_title = title("text_gui_level_tries_title", -355, 250);
  g.text_gui_level_tries_count = value("text_gui_level_tries_count", -355, 190, 200, "0", 72);
  g.text_gui_level_tries_separer = value("text_gui_level_tries_separer", -250, 190, 10, "", 40);
  g.text_gui_level_help_count = &Themed(Label(hud, "text_gui_level_help_count", kBottomCentre, Vec2{-355, 128},
                                              Vec2{320, 44}, "", 30, false, TextAlignment::Center, kTitleGrey));

  g.text_gui_level_time_title = title("text_gui_level_time_title", 0, 250);
  // Boxes of 90 at -105, 0 and 105 leave gaps of 15, from 45 to 60 on either side, and the colons
  // stand in the middle of them. They sit 4 higher than the digits.
  g.text_gui_level_time_h_count = value("text_gui_level_time_h_count", -105, 190, 90, "00", 56);
  g.text_gui_level_time_h_separer = value("text_gui_level_time_h_separer", -52, 194, 20, ":", 56);
  g.text_gui_level_time_m_count = value("text_gui_level_time_m_count", 0, 190, 90, "00", 56);
  g.text_gui_level_time_m_separer = value("text_gui_level_time_m_separer", 52, 194, 20, ":", 56);
  g.text_gui_level_time_s_count = value("text_gui_level_time_s_count", 105, 190, 90, "00", 56);

  g.text_gui_level_score_title = title("text_gui_level_score_title", 355, 250);
  g.text_gui_level_score_count = value("text_gui_level_score_count", 355, 190, 200, "-", 72);
  g.text_gui_level_score_separer = value("text_gui_level_score_separer", 460, 190, 10, "", 40);

  // Row 3: progress, hints used, and the moves each star allows: five groups of a caption (or the stars)
  // ending where its value starts, a gap between them. The boxes fit the longest values ("100%", "24+");
  // all shrink a longer text to fit rather than run into their neighbours.
  struct Group {
    // The two field members are addresses of the GUI manager's pointers, which the loop below
    // fills. A new group therefore needs a line in the table and two fields, but no layout code.
    const char* caption;
    const char* captionText;
    float captionWidth;
    bool stars;
    platform::Text** captionField;
    const char* value;
    const char* valueText;
    float valueWidth;
    platform::Text** valueField;
  };
  const Group groups[] = {
      {"text_gui_level_complete_title", "DONE", 100, false, &g.text_gui_level_complete_title,
       "text_gui_level_complete_count", "0%", 130, &g.text_gui_level_complete_count},
      {"text_gui_help_used_title", "HINTS", 100, false, &g.text_gui_help_used_title, "text_gui_help_used_count", "0",
       60, &g.text_gui_help_used_count},
      {"text_gui_level_stars3_separer", "\u2605\u2605\u2605", 95, true, &g.text_gui_level_stars3_separer,
       "text_gui_level_stars3_count", "0", 60, &g.text_gui_level_stars3_count},
      {"text_gui_level_stars2_separer", "\u2605\u2605", 65, true, &g.text_gui_level_stars2_separer,
       "text_gui_level_stars2_count", "0", 60, &g.text_gui_level_stars2_count},
      {"text_gui_level_stars1_separer", "\u2605", 35, true, &g.text_gui_level_stars1_separer,
       "text_gui_level_stars1_count", "0", 95, &g.text_gui_level_stars1_count},
  };
  constexpr float kRowY = 60;
  constexpr float kRowWidth = 990;
  constexpr float kInnerGap = 14;
  float used = 0;
  // The widths add up to 244 + 174 + 169 + 139 + 144 = 870.
  for (const Group& group : groups) used += group.captionWidth + kInnerGap + group.valueWidth;
  // What is left of the row is shared among the gaps between groups, one fewer than the groups:
  // (990 - 870) / 4 = 30. Wider boxes shrink these gaps, and past a total of 990 the groups would
  // overlap.
  const float between = (kRowWidth - used) / static_cast<float>(std::size(groups) - 1);
  // x is the left edge of the next box, while Label takes a centre, hence the half widths added
  // below. The first caption runs from -495 to -395, its value from -381 to -251, and the second
  // group starts at -221.
  float x = -kRowWidth / 2;
  for (const Group& group : groups) {
    const Color gold{1.0f, 0.77f, 0.18f, 1};
    // The caption is aligned right and its value left, so both texts meet at the inner gap however
    // short they are.
    platform::Text& caption =
        Label(hud, group.caption, kBottomCentre, Vec2{x + group.captionWidth / 2, kRowY}, Vec2{group.captionWidth, 56},
              group.captionText, group.stars ? 34 : 32, false, TextAlignment::Right, group.stars ? gold : kTitleGrey);
    // The stars keep their gold: the theme does not switch their material.
    *group.captionField = group.stars ? &caption : &Themed(caption);
    x += group.captionWidth + kInnerGap;
    *group.valueField = &Themed(Label(hud, group.value, kBottomCentre, Vec2{x + group.valueWidth / 2, kRowY},
                                      Vec2{group.valueWidth, 56}, group.valueText, 40, true, TextAlignment::Left));
    x += group.valueWidth + between;
    caption.shrinkToFit = true;
    (*group.valueField)->shrinkToFit = true;
  }
}

// Puts four button sets in the same place in the bar: the normal one and three prompts. The normal
// set stays active and the prompts are switched off as soon as they are built, so the panel starts
// with one set showing.
void MainSceneBuilder::BuildInGamePanel() {
  PanelParts p = Panel("menuInGame", kDockHeight, "menuInGameButtons", kFaderInGamePanel);
  // The in-game panel lies over the board: only its bar catches the pointer.
  GUIManager* g = &gui;
  // Makes a set that fills the button area and stores its address in the GUI manager's field, so
  // the manager can switch whole sets on and off.
  const auto set = [&](const char* name, GameObject** object) -> GameObject& {
    GameObject& o = Fill(*p.buttons, name);
    *object = &o;
    return o;
  };
  GameObject& normal = set("menuInGameStartGameBottomButtons", &gui.inGameBottomButtonsGO);
  fader.menuInGameStartGameBottomButtons = &normal.AddComponent<platform::CanvasGroup>();
  // The five columns are 195 apart and centred on 540, the middle of a dock 1080 wide.
  Dock(normal, "inGameHomeButtonImage", 150, sprites.home, [g] { g->QuitToLevelsMenu(true); });
  Dock(normal, "inGameRestartButtonImage", 345, sprites.restart, [g] { g->RestartGameButton(); });
  IconButton hint = Dock(normal, "inGameHintButtonImage", 540, sprites.hint, [g] { g->WatchAdButton(true); });
  gui.inGameHintButton = hint.button;
  // The cross lies over the hint button and must not take the pointer, or the button beneath would
  // get no presses.
  GameObject& cross = Node(*hint.object, "inGameHintCrossImageGO", kCentre, Vec2{0, 0}, Vec2{120, 120});
  AddImage(cross, sprites.cross, Color{0.85f, 0.25f, 0.2f, 0.9f}).raycastTarget = false;
  gui.inGameHintCrossImageGO = &cross;
  DockSwitches(normal, "inGame", 735, 930, gui.inGameAudioOnOffButtonImage, gui.inGameDayNightModeButtonImage);

  // The three prompts: a message and a confirm and a cancel button.
  struct Prompt {
    // The fields are given as addresses of pointers because the objects do not exist when the
    // table is written; the loop creates them and fills the fields in.
    const char* group;
    GameObject** object;
    platform::CanvasGroup** faderGroup;
    const char* message;
    platform::Text** messageField;
    const char* confirm;
    const char* cancel;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
  };
  // In each row the confirm and cancel calls belong to the same request: home, restart and hint in
  // the normal set open the question, and these two answer it.
  Prompt prompts[] = {
      {"menuInGameQuitGameBottomButtons", &gui.inGameQuitGameBottomButtonsGO, &fader.menuInGameQuitGameBottomButtons,
       "text_gui_ingame_quit_game", &gui.text_gui_ingame_quit_game, "inGameQuitGameConfirm", "inGameQuitGameCancel",
       [g] { g->QuitToLevelsMenuConfirmed(true); }, [g] { g->QuitToLevelsMenuCanceled(true); }},
      {"menuInGameRestartGameBottomButtons", &gui.inGameGameRestartBottomButtonsGO,
       &fader.menuInGameRestartGameBottomButtons, "text_gui_ingame_restart_game", &gui.text_gui_ingame_restart_game,
       "inGameRestartGameConfirm", "inGameRestartGameCancel", [g] { g->RestartGameConfirmed(true); },
       [g] { g->RestartGameCanceled(true); }},
      {"menuInGameWatchAdBottomButtons", &gui.inGameGameWatchAdBottomButtonsGO, &fader.menuInGameWatchAdBottomButtons,
       "text_gui_ingame_watch_ad", &gui.text_gui_ingame_watch_ad, "inGameWatchAdConfirm", "inGameWatchAdCancel",
       [g] { g->WatchAdButtonConfirmed(true); }, [g] { g->WatchAdButtonCanceled(true); }},
  };
  for (Prompt& prompt : prompts) {
    // The message is centred at x = -170 with a width of 600, so it ends at 130, left of the two
    // buttons. In the dock's own columns, counted from the left edge, that is 670, and the confirm
    // button is centred at 760.
    GameObject& o = set(prompt.group, prompt.object);
    *prompt.faderGroup = &o.AddComponent<platform::CanvasGroup>();
    *prompt.messageField = &Themed(Label(o, prompt.message, kBottomCentre, Vec2{-170, kDockHeight * 0.5f - 10},
                                         Vec2{600, 220}, "", 38, true, TextAlignment::Center));
    (*prompt.messageField)->wrap = true;
    IconButton ok = Dock(o, std::string(prompt.confirm) + "ButtonImage", 760, sprites.check, prompt.onConfirm);
    Dock(o, std::string(prompt.cancel) + "ButtonImage", 945, sprites.cross, prompt.onCancel);
    // The std::string makes this a comparison of characters; two plain char pointers would be
    // compared by address. Only the advert prompt keeps its confirm button and puts a small text
    // on it.
    if (prompt.message == std::string("text_gui_ingame_watch_ad")) {
      gui.inGameHintConfirmButton = ok.button;
      gui.text_gui_ingame_button_hint_ad = &Themed(Label(*ok.object, "text_gui_ingame_button_hint_ad", kBottomCentre,
                                                         Vec2{0, -12}, Vec2{170, 30}, "", 24));
    }
    // Switched off last, when its children and components are in place.
    o.SetActive(false);
  }
}

// Builds the card with the result and, below it, a dock whose buttons act at once. The bar is 1920
// - 440 = 1480 tall and heights are measured from its bottom, so the top bar stays uncovered.
void MainSceneBuilder::BuildFinishPanel() {
  PanelParts p = Panel("menuFinish", kBodyHeight, "menuFinishBottomButtons", kFaderFinishPanel);
  GUIManager& g = gui;
  // The click handlers copy this pointer; they run after this method has ended, when its local
  // names are gone.
  GUIManager* hub = &gui;
  // The card, top to bottom: the title lines, the star, the score sum, then time and best side by side,
  // each a caption over its value like the sum's columns. The "new best" line sits between the star and
  // the sum, where its absence leaves no hole at the card's bottom.
  GameObject& card = Node(*p.buttons, "finishCard", kBottomCentre, Vec2{0, 860}, Vec2{960, 1000});
  // Listed in themeCards so that the card's tint can be changed with the theme; it starts with the
  // day colour.
  gui.themeCards.push_back(&AddImage(card, sprites.card, gui.cardColorDay));
  // Takes the parent as an argument because the time and best columns hold labels of their own;
  // the helper after it is the same with the card as parent.
  const auto label = [&](GameObject& parent, const char* name, Vec2 at, Vec2 size, const char* value,
                         float fontSize, bool bold, Color colour = Color{1, 1, 1, 1}) {
    return &Themed(Label(parent, name, kBottomCentre, at, size, value, fontSize, bold, TextAlignment::Center, colour));
  };
  const auto text = [&](const char* name, Vec2 at, Vec2 size, const char* value, float fontSize, bool bold,
                        Color colour = Color{1, 1, 1, 1}) {
    return label(card, name, at, size, value, fontSize, bold, colour);
  };
  g.text_gui_finish_success = text("text_gui_finish_success", {0, 900}, {900, 110}, "", 84, true);
  g.text_menu_title_finish = text("text_menu_title_finish", {0, 812}, {900, 70}, "", 46, false, kTitleGrey);

  // At 615 the star covers 475 to 755. The title line above begins at 777, the "new best" line
  // below ends at 470, and the sum's captions end at 375, so none of them touch.
  constexpr float kStarY = 615;
  GameObject& star = Node(card, "gui_finish_star1_image", kBottomCentre, Vec2{0, kStarY}, Vec2{280, 280});
  g.gui_finish_star1_image = &AddImage(star, sprites.starGold, Color{1, 1, 1, 1});
  g.gui_finish_star1_image->preserveAspect = true;
  // The image starts out gold, and the three sprites are stored beside it so that the medal can be
  // exchanged later without a lookup.
  g.gui_icon_star_gold = sprites.starGold;
  g.gui_icon_star_silver = sprites.starSilver;
  g.gui_icon_star_bronze = sprites.starBronze;
  struct Particles {
    const char* name;
    GameObject** field;
    Color colour;
  };
  // One group of sparkles for each medal, all in the same place and all switched off below;
  // whoever shows one has to hide the others.
  const Particles particles[] = {{"finishGoldParticlesGO", &g.finishGoldParticlesGO, Color{1.0f, 0.8f, 0.2f, 1}},
                                 {"finishSilverGoldParticlesGO", &g.finishSilverGoldParticlesGO,
                                  Color{0.8f, 0.84f, 0.9f, 1}},
                                 {"finishBronzeParticlesGO", &g.finishBronzeParticlesGO, Color{0.85f, 0.55f, 0.3f, 1}}};
  // Offsets from the star's centre. Each is at least 160 to the side, beyond the star's half width
  // of 140, so the sparkles flank the star and do not cover its middle. With a half size of 35 the
  // outermost reaches -295, still inside the group's 600.
  const Vec2 sparklePlaces[] = {{-210, 90}, {220, 50}, {-160, -100}, {180, -110}, {-260, -10}};
  for (const Particles& set : particles) {
    GameObject& group = Node(card, set.name, kBottomCentre, Vec2{0, kStarY}, Vec2{600, 360});
    *set.field = &group;
    int i = 0;
    for (Vec2 at : sparklePlaces) {
      // The index keeps the names apart within a group: sparkle0 to sparkle4.
      GameObject& sparkle = Node(group, "sparkle" + std::to_string(i++), kCentre, at, Vec2{70, 70});
      AddImage(sparkle, sprites.sparkle, set.colour).raycastTarget = false;
      sparkle.AddComponent<platform::Animator>(SparkleController());
    }
    group.SetActive(false);
  }
  g.text_gui_finish_new_best_score_title =
      &Label(card, "text_gui_finish_new_best_score_title", kBottomCentre, Vec2{0, 435}, Vec2{800, 70}, "", 48, true);
  // This line does not go through Themed: it wears the record material, which has a day and a
  // night version of its own, set further below.
  g.text_gui_finish_new_best_score_title->fontSharedMaterial = &MenuFonts::recordDay;

  // The score: moves + hints = score, with a caption over each number.
  constexpr float kSumCaptionY = 350;
  // Numbers stand at -300, 0 and 300 with the signs halfway between. The first number ends at
  // -200, the plus covers -180 to -120, and the next number begins at -100, so 20 stay free on
  // each side of a sign.
  constexpr float kSumY = 285;
  g.text_gui_finish_tries_title =
      text("text_gui_finish_tries_title", {-300, kSumCaptionY}, {260, 50}, "", 34, false, kTitleGrey);
  g.text_gui_finish_help_used_title =
      text("text_gui_finish_help_used_title", {0, kSumCaptionY}, {260, 50}, "", 34, false, kTitleGrey);
  g.text_gui_finish_score_total_title =
      text("text_gui_finish_score_total_title", {300, kSumCaptionY}, {260, 50}, "", 34, false, kTitleGrey);
  // The two border symbols frame the sum at -430 and 430 and have no text yet, unlike the plus and
  // equals signs, which are written here.
  g.text_gui_finish_score_border_left_symbol =
      text("text_gui_finish_score_border_left_symbol", {-430, kSumY}, {40, 90}, "", 64, true);
  g.text_gui_finish_tries_count = text("text_gui_finish_tries_count", {-300, kSumY}, {200, 90}, "0", 72, true);
  g.text_gui_finish_score_plus_symbol =
      text("text_gui_finish_score_plus_symbol", {-150, kSumY}, {60, 90}, "+", 64, true);
  g.text_gui_finish_help_used_count = text("text_gui_finish_help_used_count", {0, kSumY}, {200, 90}, "0", 72, true);
  g.text_gui_finish_score_result_symbol =
      text("text_gui_finish_score_result_symbol", {150, kSumY}, {60, 90}, "=", 64, true);
  g.text_gui_finish_score_total_count =
      text("text_gui_finish_score_total_count", {300, kSumY}, {200, 90}, "0", 80, true);
  g.text_gui_finish_score_border_right_symbol =
      text("text_gui_finish_score_border_right_symbol", {430, kSumY}, {40, 90}, "", 64, true);

  // Time and best: one row of columns, centred; the best column is hidden before a level's first best.
  // A column's value is centred in its cell, its caption above the cell.
  GameObject& results = Node(card, "finishResultsRow", kBottomCentre, Vec2{0, 100}, Vec2{900, 100});
  auto& resultsGrid = results.AddComponent<platform::GridLayoutGroup>();
  // Two cells and the gap take 340 + 60 + 340 = 740 of the row's 900.
  resultsGrid.cellSize = Vec2{340, 100};
  resultsGrid.spacing = Vec2{60, 0};
  resultsGrid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
  resultsGrid.constraintCount = 1;
  // The columns are plain children without a position or size of their own, because the grid gives
  // them both.
  GameObject& time = results.CreateChild("finishTimeColumn");
  constexpr float kCaptionY = 118;
  constexpr float kValueY = 50;
  g.text_gui_finish_time_title =
      label(time, "text_gui_finish_time_title", {0, kCaptionY}, {340, 50}, "", 34, false, kTitleGrey);
  // Spaced 110 apart, boxes of 90 leave gaps of exactly 20, the width of a colon: from 45 to 65 on
  // the right. The value height of 50 is the middle of the 100 tall cell.
  g.text_gui_finish_time_h_count = label(time, "text_gui_finish_time_h_count", {-110, kValueY}, {90, 90}, "00", 56, true);
  g.text_gui_finish_time_h_separer =
      label(time, "text_gui_finish_time_h_separer", {-55, kValueY + 4}, {20, 90}, ":", 56, true);
  g.text_gui_finish_time_m_count = label(time, "text_gui_finish_time_m_count", {0, kValueY}, {90, 90}, "00", 56, true);
  g.text_gui_finish_time_m_separer =
      label(time, "text_gui_finish_time_m_separer", {55, kValueY + 4}, {20, 90}, ":", 56, true);
  g.text_gui_finish_time_s_count = label(time, "text_gui_finish_time_s_count", {110, kValueY}, {90, 90}, "00", 56, true);
  // The best value is the column itself (its caption a child), so hiding the value collapses the column.
  GameObject& best = results.CreateChild("text_gui_finish_best_score_count");
  g.text_gui_finish_best_score_count = &Themed(AddText(best, "", 56, true));
  g.text_gui_finish_best_score_title =
      label(best, "text_gui_finish_best_score_title", {0, kCaptionY}, {340, 50}, "", 34, false, kTitleGrey);
  // The GUI manager keeps both versions of each material by address. The texts above were built
  // with the day versions, so these must be the same objects for a later change of theme to fit.
  g.fontColorDayModeMaterial = &MenuFonts::day;
  g.fontColorNightModeMaterial = &MenuFonts::night;
  g.fontColorRecordScoreDayModeMaterial = &MenuFonts::recordDay;
  g.fontColorRecordScoreNightModeMaterial = &MenuFonts::recordNight;

  // The dock's buttons stay centred as a group when the next-level button is hidden at a pack's end.
  GameObject& dock = Node(*p.buttons, "finishDockButtons", kBottomCentre, Vec2{0, kDockHeight * 0.5f - 10},
                          Vec2{1080, 150});
  // The grid decides where the buttons stand. Four cells and three gaps take 4 * 150 + 3 * 80 =
  // 840, so the first centre is (1080 - 840) / 2 + 75 = 195. The columns passed to Dock below are
  // those same places for a full row.
  auto& dockGrid = dock.AddComponent<platform::GridLayoutGroup>();
  dockGrid.cellSize = Vec2{150, 150};
  dockGrid.spacing = Vec2{80, 0};
  dockGrid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
  dockGrid.constraintCount = 1;
  // Home and restart call the confirmed versions directly, since with the level over there is no
  // running game to ask about; the in-game bar goes through its prompts first.
  Dock(dock, "finishHomeButtonImage", 195, sprites.levels, [hub] { hub->QuitToLevelsMenuConfirmed(true); });
  Dock(dock, "finishRestartButtonImage", 425, sprites.restart, [hub] { hub->RestartGameConfirmed(true); });
  IconButton next = Dock(dock, "finishNextButtonImage", 655, sprites.next, [hub] { hub->NextLevelButton(); });
  // The whole object is kept and not just its button, so hiding it frees its cell and the grid can
  // close up.
  g.nextLevelButtonGO = next.object;
  // There is no sound switch on this screen, so the theme button is made with Dock and not
  // DockSwitches, and its icon has to be stored by hand.
  IconButton theme = Dock(dock, "finishDayNightModeButtonImage", 885, sprites.night,
                          [hub] { hub->SwitchBetweenDayAndNightModeButton(); });
  g.finishDayNightModeButtonImage = theme.icon;
}

}  // namespace tonepath
