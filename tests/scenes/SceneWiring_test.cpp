// Every reference field of a scene's controllers is set by its builder. The hub and the transition
// controller step over an unset widget without a word, so a builder that forgot one would fail silently,
// on one screen, in one theme. Each controller's reference fields are listed below, and the list is
// checked against the declarations in its header, so a field added there must be added here too. A field
// that may lawfully be none is named with the reason.
//
// A scene joins with one entry in kScenes: its name and the controllers to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/LinkDot.h"
#include "board/TouchDotsCenter.h"
#include "editor/AdMobManagerEditor.h"
#include "editor/DragInEditor.h"
#include "editor/InputsManagerEditor.h"
#include "editor/LevelEditor.h"
#include "editor/TouchDotsCenterEditor.h"
#include "editor/UseHelpEditor.h"
#include "input/InputsManager.h"
#include "menus/GUIManager.h"
#include "menus/ScreenFader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "tests/support/GameFolders.h"

namespace tonepath {
namespace {

// ---- Reading a class's reference fields from its header ----

// The statements of a class body at its own level: nested bodies (member functions, nested types,
// brace initialisers) end a statement and are left out; comments are dropped.
std::vector<std::string> MemberStatements(const std::string& source, const std::string& className) {
  // The part between the name and the brace may hold a base list but no semicolon, so a forward
  // declaration such as "class LinkDot;" is passed over and the search goes on to the definition.
  // The class name goes into the pattern unescaped, so it must be a plain identifier.
  const std::regex open("(class|struct) " + className + "\\b[^;{]*\\{");
  std::smatch found;
  // An empty result is not an error here; it travels up through DeclaredReferences, and the test
  // reports a class without any reference field.
  if (!std::regex_search(source, found, open)) return {};
  std::string text;
  // The scan starts just past the opening brace, which is why depth begins at 1: the class body
  // itself is level 1 and whatever lies deeper is left out.
  for (std::size_t i = static_cast<std::size_t>(found.position(0) + found.length(0)), depth = 1; i < source.size();
       ++i) {
    const char c = source[i];
    // Comments are taken out before braces are looked at, so a brace or semicolon written in one
    // can't upset the depth or split a statement. Only the // form is recognised, and the headers
    // read here are expected to keep to it.
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      while (i < source.size() && source[i] != '\n') ++i;
      // The inner loop stops on the newline and the outer ++i steps over it, so this space stands
      // in for it and keeps the words on either side apart.
      text += ' ';
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      // Depth 0 is the brace that closes the class, so the text after it, other classes included,
      // is never read.
      if (--depth == 0) break;
      // A member function's body has no semicolon after it, so one is put in. "void F() { ... }
      // Image* a = nullptr;" then becomes two statements, "void F()" and "Image* a = nullptr", and
      // the field isn't swallowed by the function before it.
      if (depth == 1) text += ';';
    } else if (depth == 1) {
      // Newlines become spaces so that a declaration spread over several lines stays one
      // statement.
      text += c == '\n' ? ' ' : c;
    }
  }
  std::vector<std::string> statements;
  std::stringstream split(text);
  for (std::string s; std::getline(split, s, ';');) {
    // These three steps bring each statement to one form, because the patterns in
    // DeclaredReferences must match it whole. " public:   Image* a = nullptr " first loses its
    // runs of spaces, then the access label with the space before it, then the space at the end,
    // leaving "Image* a = nullptr".
    s = std::regex_replace(s, std::regex("\\s+"), " ");
    s = std::regex_replace(s, std::regex("^ ?((public|private|protected): ?)*"), "");
    s = std::regex_replace(s, std::regex(" $"), "");
    // Empty pieces are normal: "list{};" yields one semicolon for the closing brace and another of
    // its own, with nothing between them.
    if (!s.empty()) statements.push_back(s);
  }
  return statements;
}

// The names of the fields that refer to other objects: raw pointers set to none, sprites, lists of
// pointers, owned objects and callbacks.
std::set<std::string> DeclaredReferences(const std::string& header, const std::string& className) {
  // The header is given relative to the source root, which the build passes in as
  // TONEPATH_SOURCE_DIR. A header that can't be opened reads as empty text and so gives an empty
  // set, which the test rejects.
  std::ifstream file(std::filesystem::path(TONEPATH_SOURCE_DIR) / header);
  std::stringstream source;
  source << file.rdbuf();
  // One or more declarators, each set to none: "Image *a = nullptr, *b = nullptr", or a pointer alias.
  const std::regex pointerList("(const )?[\\w:]+ ?\\*? ?\\w+ = nullptr(, ?\\*? ?\\w+ = nullptr)*");
  // Used to walk a list that pointerList has already accepted, since a repeated group in a regex
  // keeps just its last match. "Image *a = nullptr, *b = nullptr" gives a, then b.
  const std::regex declarator("\\*? ?(\\w+) = nullptr");
  // Sprite fields are recognised by their type alone, with no initialiser. The rest of the
  // statement is taken as a comma-separated list of names.
  const std::regex sprites("(platform::)?SpritePtr (.+)");
  // The element type must be a raw pointer: a vector of numbers or strings is no reference and
  // doesn't match. An array matches only when its size is written as a number. The scan has
  // already dropped a trailing "{}", so the name may stand bare.
  const std::regex pointers("std::(vector<[\\w:]+ ?\\*>|array<[\\w:]+ ?\\*, ?\\d+>) (\\w+)(\\{\\})?");
  const std::regex owned("std::(unique_ptr|function)<.*> (\\w+)");
  std::set<std::string> names;
  for (const std::string& s : MemberStatements(source.str(), className)) {
    std::smatch m;
    // Statics belong to the class and not to the object a scene builds, and an alias is no field
    // at all.
    if (s.rfind("static ", 0) == 0 || s.rfind("using ", 0) == 0) continue;
    // This must come before the test for a parenthesis: a callback's type, as in
    // "std::function<void(int)> done", contains one and would otherwise be skipped as a function.
    if (std::regex_match(s, m, owned)) {
      names.insert(m[2]);
    } else if (s.find('(') != std::string::npos) {
      continue;
    } else if (std::regex_match(s, pointerList)) {
      for (std::sregex_iterator d(s.begin(), s.end(), declarator), end; d != end; ++d) names.insert((*d)[1]);
    } else if (std::regex_match(s, m, pointers)) {
      names.insert(m[2]);
    } else if (std::regex_match(s, m, sprites)) {
      std::stringstream list(m[2]);
      for (std::string name; std::getline(list, name, ',');) {
        // The split at commas leaves the space after each one, so "a, b" gives "a" and " b";
        // untrimmed, the second would never equal its listed name.
        names.insert(std::regex_replace(name, std::regex("^ +| +$"), ""));
      }
    }
  }
  return names;
}

// ---- The lists ----

template <typename T>
bool IsSet(T* value) { return value != nullptr; }
// MakeField calls IsSet with a type known only when the template is used, yet overloads in this
// unnamed namespace are found only if they are declared above it. A new kind of field therefore
// needs its overload in this group, before MakeField.
template <typename T>
bool IsSet(const std::shared_ptr<T>& value) { return value != nullptr; }
template <typename T>
bool IsSet(const std::unique_ptr<T>& value) { return value != nullptr; }
// A callback counts as set once it holds something to call.
template <typename F>
bool IsSet(const std::function<F>& value) { return static_cast<bool>(value); }
// An empty list counts as unset, as does one null among its elements: a builder that never filled
// the list fails just like one that left a gap.
template <typename T>
bool IsSet(const std::vector<T*>& values) {
  return !values.empty() && std::ranges::none_of(values, [](T* v) { return v == nullptr; });
}
// The size is fixed by the type, so there is no test for emptiness; a single slot left null makes
// the whole array unset.
template <typename T, std::size_t N>
bool IsSet(const std::array<T*, N>& values) {
  return std::ranges::none_of(values, [](T* v) { return v == nullptr; });
}

// Hides the field's own type behind a function, so that images, sprites, lists and callbacks of
// one class can stand in a single vector.
template <typename Owner>
struct Field {
  const char* name;
  std::function<bool(const Owner&)> isSet;
};

// Both types are deduced from the member pointer. It is kept rather than a value, so the field is
// read from whichever object is passed at the time of the check.
template <typename Owner, typename T>
Field<Owner> MakeField(const char* name, T Owner::*member) {
  return {name, [member](const Owner& owner) { return IsSet(owner.*member); }};
}

// The text compared with the header and the member that is read come from the same word, so they
// can't drift apart: FIELD(L, container) gives "container" and &LinkDot::container. A renamed or
// removed field stops the build. The field must be declared in the class itself, since a pointer
// to an inherited member has the base as its owner and would give another Field type.
#define FIELD(Owner, name) MakeField(#name, &Owner::name)

// One controller of a scene: where its fields are declared, and what the built scene leaves unset.
struct Controller {
  std::string className;
  std::string header;
  // The names given with FIELD. The test holds them against the header in one direction: every
  // declared name must be here.
  std::set<std::string> listed;
  std::map<std::string, std::string> mayBeNone;  // field -> why
  std::function<std::optional<std::vector<std::string>>()> unsetFields;  // nullopt: no such controller
};

// Turns a typed field list into a Controller that no longer mentions Owner, so that controllers of
// different classes fit in one vector. Nothing is looked up in the scene yet; that waits until
// unsetFields is called.
template <typename Owner>
Controller Check(std::string className, std::string header, std::vector<Field<Owner>> fields,
                 std::map<std::string, std::string> mayBeNone) {
  Controller c{std::move(className), std::move(header), {}, std::move(mayBeNone), {}};
  for (const Field<Owner>& f : fields) c.listed.insert(f.name);
  // The list is captured by value because the parameter is gone by the time the test calls this.
  c.unsetFields = [fields]() -> std::optional<std::vector<std::string>> {
    const Owner* owner = platform::FindObjectOfType<Owner>(true);
    // A missing controller is kept apart from a complete one: nullopt means there was nothing to
    // look at, an empty vector that every listed field was set.
    if (owner == nullptr) return std::nullopt;
    std::vector<std::string> unset;
    for (const Field<Owner>& f : fields) {
      if (!f.isSet(*owner)) unset.push_back(f.name);
    }
    return unset;
  };
  return c;
}

Controller GuiHub() {
  using G = GUIManager;
  // The order of the entries carries no meaning for the result, because names are compared as
  // sets; it only decides the order in which unset fields are reported. The empty map at the end
  // allows no exceptions, so each field here must be set once the scene has run its first frame.
  return Check<G>(
      "GUIManager", "menus/GUIManager.h",
      {FIELD(G, gameManager), FIELD(G, adMobManager), FIELD(G, inputsManager), FIELD(G, screenFader),
       FIELD(G, levelsMenuManager), FIELD(G, useHelp),
       FIELD(G, menu_button_bg_play), FIELD(G, menu_button_bg_settings), FIELD(G, menu_button_bg_editor),
       FIELD(G, menu_button_bg_exit), FIELD(G, menu_button_bg_difficulty_beginner),
       FIELD(G, menu_button_bg_difficulty_easy), FIELD(G, menu_button_bg_difficulty_normal),
       FIELD(G, menu_button_bg_difficulty_advanced), FIELD(G, menu_button_bg_difficulty_expert),
       FIELD(G, menu_button_bg_difficulty_master), FIELD(G, menu_button_bg_difficulty_custom),
       FIELD(G, text_menu_title_difficulty), FIELD(G, text_menu_title_levels), FIELD(G, text_menu_title_settings),
       FIELD(G, text_menu_title_info), FIELD(G, text_menu_title_finish), FIELD(G, text_menu_button_play),
       FIELD(G, text_menu_button_settings), FIELD(G, text_menu_button_editor), FIELD(G, text_menu_button_exit),
       FIELD(G, text_menu_beginner_levels_status), FIELD(G, text_menu_easy_levels_status),
       FIELD(G, text_menu_normal_levels_status), FIELD(G, text_menu_advanced_levels_status),
       FIELD(G, text_menu_expert_levels_status), FIELD(G, text_menu_master_levels_status),
       FIELD(G, text_menu_custom_levels_status), FIELD(G, text_menu_button_difficulty_beginner),
       FIELD(G, text_menu_button_difficulty_easy), FIELD(G, text_menu_button_difficulty_normal),
       FIELD(G, text_menu_button_difficulty_advanced), FIELD(G, text_menu_button_difficulty_expert),
       FIELD(G, text_menu_button_difficulty_master), FIELD(G, text_menu_button_difficulty_custom),
       FIELD(G, text_gui_help_used_title), FIELD(G, text_gui_help_used_count), FIELD(G, text_gui_level_time_title),
       FIELD(G, text_gui_level_time_h_count), FIELD(G, text_gui_level_time_m_count),
       FIELD(G, text_gui_level_time_s_count), FIELD(G, text_gui_level_time_h_separer),
       FIELD(G, text_gui_level_time_m_separer), FIELD(G, text_gui_level_complete_title),
       FIELD(G, text_gui_level_complete_count), FIELD(G, text_gui_levels_difficulty_title),
       FIELD(G, text_gui_level_name), FIELD(G, text_gui_level_tries_title), FIELD(G, text_gui_level_tries_count),
       FIELD(G, text_gui_level_tries_separer), FIELD(G, text_gui_level_score_title),
       FIELD(G, text_gui_level_score_count), FIELD(G, text_gui_level_score_separer),
       FIELD(G, text_gui_level_help_count), FIELD(G, text_gui_level_stars1_count),
       FIELD(G, text_gui_level_stars2_count), FIELD(G, text_gui_level_stars3_count),
       FIELD(G, text_gui_level_stars1_separer), FIELD(G, text_gui_level_stars2_separer),
       FIELD(G, text_gui_level_stars3_separer), FIELD(G, text_gui_finish_success),
       FIELD(G, text_gui_finish_time_title), FIELD(G, text_gui_finish_time_h_count),
       FIELD(G, text_gui_finish_time_m_count), FIELD(G, text_gui_finish_time_s_count),
       FIELD(G, text_gui_finish_time_h_separer), FIELD(G, text_gui_finish_time_m_separer),
       FIELD(G, text_gui_finish_tries_title), FIELD(G, text_gui_finish_tries_count),
       FIELD(G, text_gui_finish_help_used_title), FIELD(G, text_gui_finish_help_used_count),
       FIELD(G, text_gui_finish_score_plus_symbol), FIELD(G, text_gui_finish_score_result_symbol),
       FIELD(G, text_gui_finish_score_border_left_symbol), FIELD(G, text_gui_finish_score_border_right_symbol),
       FIELD(G, text_gui_finish_score_total_title), FIELD(G, text_gui_finish_score_total_count),
       FIELD(G, text_gui_finish_best_score_title), FIELD(G, text_gui_finish_best_score_count),
       FIELD(G, text_gui_finish_new_best_score_title), FIELD(G, text_gui_ingame_quit_game),
       FIELD(G, text_gui_ingame_restart_game), FIELD(G, text_gui_ingame_watch_ad),
       FIELD(G, text_gui_ingame_button_hint_ad), FIELD(G, text_gui_exit_game), FIELD(G, gui_finish_star1_image),
       FIELD(G, gui_icon_star_gold), FIELD(G, gui_icon_star_silver), FIELD(G, gui_icon_star_bronze),
       FIELD(G, creditsGameNameText), FIELD(G, creditsVersionNumberText), FIELD(G, creditsProgrammerTitleText),
       FIELD(G, creditsProgrammerNameText), FIELD(G, creditsMusicTitleText), FIELD(G, creditsMusicNameText),
       FIELD(G, creditsRightsText), FIELD(G, creditsYearText), FIELD(G, mainOutGameTopMenu),
       FIELD(G, mainHeaderTopHUD), FIELD(G, levelsHeaderTopHUD), FIELD(G, settingsHeaderTopHUD),
       FIELD(G, inGameTopHUD), FIELD(G, exitHeaderTopHUD), FIELD(G, mainAudioOnOffButtonImage),
       FIELD(G, difficultyAudioOnOffButtonImage), FIELD(G, levelsAudioOnOffButtonImage),
       FIELD(G, optionsAudioOnOffButtonImage), FIELD(G, inGameAudioOnOffButtonImage),
       FIELD(G, mainDayNightModeButtonImage), FIELD(G, difficultyDayNightModeButtonImage),
       FIELD(G, levelsDayNightModeButtonImage), FIELD(G, optionsDayNightModeButtonImage),
       FIELD(G, inGameDayNightModeButtonImage), FIELD(G, finishDayNightModeButtonImage),
       FIELD(G, infoConfirmButtonImage), FIELD(G, infoCancelButtonImage), FIELD(G, infoOptionsButtonImage),
       FIELD(G, themeButtonBackgrounds), FIELD(G, themeButtonIcons), FIELD(G, themeCards), FIELD(G, themedTexts),
       FIELD(G, optionsHomeButtonGO), FIELD(G, optionsLevelsButtonGO), FIELD(G, inGameHintButton),
       FIELD(G, inGameHintConfirmButton), FIELD(G, inGameHintCrossImageGO), FIELD(G, dayModeSprite),
       FIELD(G, nightModeSprite), FIELD(G, audioOnSprite), FIELD(G, audioOffSprite),
       FIELD(G, audioSimpleSoundsOnSprite), FIELD(G, audioSimpleSoundsOffSprite), FIELD(G, fieldBGGridBGWSprite),
       FIELD(G, fieldBGGridTransWSprite), FIELD(G, fieldBGGridBGBSprite), FIELD(G, fieldBGGridTransBSprite),
       FIELD(G, optionsSimpleSoundsButtonImage), FIELD(G, optionsFieldBGButtonImage),
       FIELD(G, optionsSoundVolumeTitleText), FIELD(G, optionsSoundVolumeText), FIELD(G, optionsSoundMinusButtonText),
       FIELD(G, optionsSoundPlusButtonText), FIELD(G, optionsSimpleSoundsTitleText),
       FIELD(G, optionsLevelResetInfoTitleText), FIELD(G, optionsLevelResetButtonText),
       FIELD(G, optionsDayNightModeTitleText), FIELD(G, infoMenuContentText), FIELD(G, fontColorDayModeMaterial),
       FIELD(G, fontColorNightModeMaterial), FIELD(G, fontColorRecordScoreDayModeMaterial),
       FIELD(G, fontColorRecordScoreNightModeMaterial), FIELD(G, gameLogoWSprite), FIELD(G, gameLogoBSprite),
       FIELD(G, topMainGameLogoGO), FIELD(G, topMainGameNameGO), FIELD(G, exitGameLogoGO),
       FIELD(G, inGameBottomButtonsGO), FIELD(G, inGameQuitGameBottomButtonsGO),
       FIELD(G, inGameGameRestartBottomButtonsGO), FIELD(G, inGameGameWatchAdBottomButtonsGO),
       FIELD(G, finishGoldParticlesGO), FIELD(G, finishSilverGoldParticlesGO), FIELD(G, finishBronzeParticlesGO),
       FIELD(G, HUDTopPartAnimator), FIELD(G, loadingPanel), FIELD(G, loadingPanelCanvasGroup), FIELD(G, loadingBar),
       FIELD(G, loadingText), FIELD(G, nextLevelButtonGO), FIELD(G, deepGUIBG), FIELD(G, topRowGUIBG),
       FIELD(G, highRowGUIBG), FIELD(G, coverUpTop), FIELD(G, coverUpBottom), FIELD(G, deepGUIBGWhite),
       FIELD(G, deepGUIBGBlack), FIELD(G, bottomRowGUIBGWhite), FIELD(G, bottomRowGUIBGBlack),
       FIELD(G, lowRowGUIBGWhite), FIELD(G, lowRowGUIBGBlack), FIELD(G, coverUpWhite), FIELD(G, coverUpBlack),
       FIELD(G, soundVolumeMinusButton), FIELD(G, soundVolumePlusButton)},
      {});
}

Controller Fader() {
  using F = ScreenFader;
  // Besides the two "previous" fields, everything must be set after one frame. That includes
  // currentMenuObject, its canvas group and its animator, so the scene must already have a current
  // panel by then. The two exceptions stay in the list as well, since the header declares them and
  // the test wants each declared name listed.
  return Check<F>(
      "ScreenFader", "menus/ScreenFader.h",
      {FIELD(F, FadeImgOverAll), FIELD(F, guiManager), FIELD(F, inputsManager), FIELD(F, menuMainObject),
       FIELD(F, menuDifficultyObject), FIELD(F, menuLevelsObject), FIELD(F, menuFinishObject),
       FIELD(F, menuSettingsObject), FIELD(F, menuInfoObject), FIELD(F, menuExitObject), FIELD(F, menuInGameObject),
       FIELD(F, previousMenuObject), FIELD(F, currentMenuObject), FIELD(F, menuMainCanvasGrp),
       FIELD(F, menuDifficultyCanvasGrp), FIELD(F, menuLevelsCanvasGrp), FIELD(F, menuFinishCanvasGrp),
       FIELD(F, menuSettingsCanvasGrp), FIELD(F, menuInfoCanvasGrp), FIELD(F, menuExitCanvasGrp),
       FIELD(F, menuInGameCanvasGrp), FIELD(F, previousMenuCanvasGrp), FIELD(F, currentMenuCanvasGrp),
       FIELD(F, menuMainBottomAnimator), FIELD(F, menuDifficultyBottomAnimator), FIELD(F, menuLevelsBottomAnimator),
       FIELD(F, menuFinishBottomAnimator), FIELD(F, menuSettingsBottomAnimator), FIELD(F, menuInfoBottomAnimator),
       FIELD(F, menuExitBottomAnimator), FIELD(F, menuInGameBottomAnimator), FIELD(F, currentMenuBottomAnimator),
       FIELD(F, menuMainBottomButtons), FIELD(F, menuDifficultyBottomButtons), FIELD(F, menuLevelsBottomButtons),
       FIELD(F, menuFinishBottomButtons), FIELD(F, menuSettingsBottomButtons), FIELD(F, menuInfoBottomButtons),
       FIELD(F, menuExitBottomButtons), FIELD(F, menuInGameStartGameBottomButtons),
       FIELD(F, menuInGameRestartGameBottomButtons), FIELD(F, menuInGameQuitGameBottomButtons),
       FIELD(F, menuInGameWatchAdBottomButtons), FIELD(F, menuMainBottomBGImage), FIELD(F, menuMainLowBGImage),
       FIELD(F, menuDifficultyBottomBGImage), FIELD(F, menuDifficultyLowBGImage), FIELD(F, menuLevelsBottomBGImage),
       FIELD(F, menuLevelsLowBGImage), FIELD(F, menuFinnishBottomBGImage), FIELD(F, menuFinnishLowBGImage),
       FIELD(F, menuSettingsBottomBGImage), FIELD(F, menuSettingsLowBGImage), FIELD(F, menuInfoBottomBGImage),
       FIELD(F, menuInfoLowBGImage), FIELD(F, menuExitBottomBGImage), FIELD(F, menuExitLowBGImage),
       FIELD(F, menuInGameBottomBGImage), FIELD(F, menuInGameLowBGImage)},
      {{"previousMenuObject", "the panel left at the last swap: none before the first"},
       {"previousMenuCanvasGrp", "the group of that panel, likewise"}});
}

// Shared by both scenes: each run looks up the LinkDot of the scene then loaded, so both builders
// must set everything here, down to the grid backgrounds for all nine sizes from 4x4 to 12x12.
Controller Board() {
  using L = LinkDot;
  return Check<L>("LinkDot", "board/LinkDot.h",
                  {FIELD(L, inGameContainer), FIELD(L, container), FIELD(L, cellSource), FIELD(L, dotSource),
                   FIELD(L, linkSource), FIELD(L, cellTemplate), FIELD(L, dotTemplate), FIELD(L, linkTemplate),
                   FIELD(L, containerGridBG), FIELD(L, gridBG4x4Image), FIELD(L, gridBG5x5Image),
                   FIELD(L, gridBG6x6Image), FIELD(L, gridBG7x7Image), FIELD(L, gridBG8x8Image),
                   FIELD(L, gridBG9x9Image), FIELD(L, gridBG10x10Image), FIELD(L, gridBG11x11Image),
                   FIELD(L, gridBG12x12Image), FIELD(L, gridBG)},
                  {});
}

Controller BoardInput() {
  using T = TouchDotsCenter;
  // Neither link may be none; the editor scene has its own counterpart, checked by EditorTouch.
  return Check<T>("TouchDotsCenter", "board/TouchDotsCenter.h", {FIELD(T, guiManager), FIELD(T, linkDot)}, {});
}

Controller Inputs() {
  using I = InputsManager;
  // The conversion is the one field here that a builder may leave empty; the other four must be
  // there after the first frame.
  return Check<I>("InputsManager", "input/InputsManager.h",
                  {FIELD(I, controls), FIELD(I, guiManager), FIELD(I, touchDotsCenter), FIELD(I, eventSystem),
                   FIELD(I, screenToWorld)},
                  {{"screenToWorld", "empty means the main camera's conversion; tests set their own"}});
}

Controller Editor() {
  using E = LevelEditor;
  // No exceptions are allowed, so the panels for saving, loading, cleaning, resizing and leaving
  // must have their widgets set right after the load, before any of them has been asked for.
  return Check<E>(
      "LevelEditor", "editor/LevelEditor.h",
      {FIELD(E, touchDotsCenterEditor), FIELD(E, inputsManagerEditor), FIELD(E, adMobManagerEditor),
       FIELD(E, useHelpEditor), FIELD(E, container), FIELD(E, colorContainer), FIELD(E, editorBottomButtons),
       FIELD(E, editorTopPartAnimator), FIELD(E, editorBottomPartAnimator), FIELD(E, chessBoard), FIELD(E, jsonField),
       FIELD(E, jsonFieldColorsInfoText), FIELD(E, levelInfoText), FIELD(E, gridInfoText), FIELD(E, editorScene),
       FIELD(E, testScene), FIELD(E, gridSpOri), FIELD(E, typedotOri), FIELD(E, colorTypesGOs),
       FIELD(E, loadingPanel), FIELD(E, loadingBar), FIELD(E, loadingText), FIELD(E, linkdotgame),
       FIELD(E, loadFromPositionButtonBGImage), FIELD(E, loadFromTextFieldButtonBGImage),
       FIELD(E, loadFromClipboardButtonBGImage), FIELD(E, loadFromPositionTxt), FIELD(E, loadFromTextFieldTxt),
       FIELD(E, loadFromClipboardTxt), FIELD(E, loadButtonBGImageDifficultyPrev),
       FIELD(E, loadButtonBGImageDifficultyNext), FIELD(E, loadButtonInsideImageDifficultyPrev),
       FIELD(E, loadButtonInsideImageDifficultyNext), FIELD(E, loadButtonBGImagePositionPrev),
       FIELD(E, loadButtonBGImagePositionNext), FIELD(E, loadButtonInsideImagePositionPrev),
       FIELD(E, loadButtonInsideImagePositionNext), FIELD(E, txtLoadPosition), FIELD(E, txtLoadPositionStatus),
       FIELD(E, txtLoadFileStatus), FIELD(E, txtLoadFromInputFieldStatus), FIELD(E, txtLoadFromClipboardStatus),
       FIELD(E, txtLoadDifficulty), FIELD(E, txtLoadDifficultyMinus), FIELD(E, txtLoadDifficultyPlus),
       FIELD(E, txtLoadFromPositionMinus), FIELD(E, txtLoadFromPositionPlus), FIELD(E, txtLoadLevel),
       FIELD(E, txtLoadFromTextField), FIELD(E, txtLoadFromTextFieldPlaceholder), FIELD(E, txtLoadFromClipboard),
       FIELD(E, txtLoadFromTextFieldText), FIELD(E, saveToPositionButtonBGImage),
       FIELD(E, saveToClipboardButtonBGImage), FIELD(E, saveToPositionTxt), FIELD(E, saveToClipboardTxt),
       FIELD(E, txtSaveToPositionMinus), FIELD(E, txtSaveToPositionPlus), FIELD(E, saveButtonBGImagePositionPrev),
       FIELD(E, saveButtonBGImagePositionNext), FIELD(E, saveButtonInsideImagePositionPrev),
       FIELD(E, saveButtonInsideImagePositionNext), FIELD(E, txtSavePosition), FIELD(E, txtSavePositionStatus),
       FIELD(E, txtSaveCustomLevelAtPosition), FIELD(E, txtSaveToClipboard), FIELD(E, gridCleanInfoText),
       FIELD(E, gridChangeInfoText), FIELD(E, exitEditorInfoText), FIELD(E, tmp_InputField),
       FIELD(E, loadFromInputFieldImage), FIELD(E, levelTextInfo), FIELD(E, saveLevelGO), FIELD(E, loadLevelGO),
       FIELD(E, gridCleanGO), FIELD(E, gridSizeChangeGO), FIELD(E, exitEditorGO), FIELD(E, editorTopRowGO),
       FIELD(E, editorMainGridButton), FIELD(E, editorMainEditButton), FIELD(E, editorMainTestButton),
       FIELD(E, editorMainCleanButton), FIELD(E, editorMainHelpButton), FIELD(E, editorMainDayNightButton),
       FIELD(E, editorMainExitButton), FIELD(E, editorMainGridButtonImage), FIELD(E, editorMainEditButtonImage),
       FIELD(E, editorMainTestButtonImage), FIELD(E, editorMainCleanButtonImage), FIELD(E, editorMainHelpButtonImage),
       FIELD(E, editorMainExitButtonImage), FIELD(E, editorMainAudioOnOffButtonImage),
       FIELD(E, editorMainDayNightButtonImage), FIELD(E, editorGridCleanConfirmButtonImage),
       FIELD(E, editorGridCleanCancelButtonImage), FIELD(E, editorGridChangeConfirmButtonImage),
       FIELD(E, editorGridChangeCancelButtonImage), FIELD(E, editorExitEditorConfirmButtonImage),
       FIELD(E, editorExitEditorCancelButtonImage), FIELD(E, editorMainGridBGButtonImage),
       FIELD(E, editorMainEditBGButtonImage), FIELD(E, editorMainTestBGButtonImage),
       FIELD(E, editorMainCleanBGButtonImage), FIELD(E, editorMainHelpBGButtonImage),
       FIELD(E, editorMainExitBGButtonImage), FIELD(E, editorMainAudioOnOffBGButtonImage),
       FIELD(E, editorMainDayNightBGButtonImage), FIELD(E, editorGridCleanConfirmBGButtonImage),
       FIELD(E, editorGridCleanCancelBGButtonImage), FIELD(E, editorGridChangeConfirmBGButtonImage),
       FIELD(E, editorGridChangeCancelBGButtonImage), FIELD(E, editorExitEditorConfirmBGButtonImage),
       FIELD(E, editorExitEditorCancelBGButtonImage), FIELD(E, deepGUIBG), FIELD(E, topRowGUIBG),
       FIELD(E, veryTopRowGUIBG), FIELD(E, veryVeryTopRowGUIBG), FIELD(E, botRowGUIBG), FIELD(E, veryBotRowGUIBG),
       FIELD(E, veryVeryBotRowGUIBG), FIELD(E, deepGUIBGWhite), FIELD(E, deepGUIBGBlack),
       FIELD(E, BGRow1SpriteDayMode), FIELD(E, BGRow2SpriteDayMode), FIELD(E, BGRow3SpriteDayMode),
       FIELD(E, BGRow1SpriteNightMode), FIELD(E, BGRow2SpriteNightMode), FIELD(E, BGRow3SpriteNightMode),
       FIELD(E, dayModeSprite), FIELD(E, nightModeSprite), FIELD(E, audioOnSprite), FIELD(E, audioOffSprite),
       FIELD(E, iconCleanGridSprite), FIELD(E, iconResetGridSprite), FIELD(E, fontColorDayModeMaterial),
       FIELD(E, fontColorNightModeMaterial), FIELD(E, fontColorSuccessTestDayModeMaterial),
       FIELD(E, fontColorSuccessTestNightModeMaterial), FIELD(E, fontColorWrongDataDayModeMaterial),
       FIELD(E, fontColorWrongDataNightModeMaterial), FIELD(E, editorCanvasGroup)},
      {});
}

Controller EditorDrag() {
  using D = DragInEditor;
  // The test takes one frame and draws nothing, so the cell of the last stroke is rightly still
  // none, while the editor and the container must be set.
  return Check<D>(
      "DragInEditor", "editor/DragInEditor.h",
      {FIELD(D, levelEditor), FIELD(D, container), FIELD(D, currentCellObject)},
      {{"currentCellObject", "the cell last added to a stroke: none before the first"}});
}

Controller EditorTouch() {
  using T = TouchDotsCenterEditor;
  // The linkDot wanted here is a LinkDot of the editor scene, whose own fields Board checks in the
  // same run.
  return Check<T>(
      "TouchDotsCenterEditor", "editor/TouchDotsCenterEditor.h",
      {FIELD(T, levelEditor), FIELD(T, linkDot)},
      {});
}

Controller EditorInputs() {
  using I = InputsManagerEditor;
  // As in Inputs, an empty conversion is lawful; the links to the other editor controllers are not
  // excused.
  return Check<I>(
      "InputsManagerEditor", "editor/InputsManagerEditor.h",
      {FIELD(I, controls), FIELD(I, dragInEditor), FIELD(I, levelEditor), FIELD(I, touchDotsCenterEditor),
       FIELD(I, screenToWorld)},
      {{"screenToWorld", "empty means the main camera's conversion; tests set their own"}});
}

Controller EditorHelp() {
  using H = UseHelpEditor;
  // A field of this class that is filled only on first use would fail here, as the check comes
  // after a single frame without input.
  return Check<H>(
      "UseHelpEditor", "editor/UseHelpEditor.h",
      {FIELD(H, linkDot), FIELD(H, touchDotsCenterEditor), FIELD(H, tContainer)},
      {});
}

Controller EditorAdverts() {
  using A = AdMobManagerEditor;
  // Only the link to the editor is demanded. The test loads the editor scene directly, without
  // passing through the main scene, so the banner is not requested.
  return Check<A>(
      "AdMobManagerEditor", "editor/AdMobManagerEditor.h",
      {FIELD(A, levelEditor), FIELD(A, bannerView), FIELD(A, interstitialAd)},
      {{"bannerView", "requested only with adverts on, which the main scene turns on; loaded alone, none"},
       {"interstitialAd", "nothing in the editor makes one"}});
}

// One parameter of the test. The controllers are a function rather than a ready list, so their
// strings, sets and maps are made when the test runs and not while the program's globals are being
// set up.
struct SceneWiring {
  const char* scene;
  std::function<std::vector<Controller>()> controllers;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// SceneWiring. Without it, a failure would show the parameter as raw bytes instead of the scene's
// name.
void PrintTo(const SceneWiring& wiring, std::ostream* os) { *os << wiring.scene; }

const SceneWiring kScenes[] = {
    {kMainSceneName, [] { return std::vector<Controller>{GuiHub(), Fader(), Board(), BoardInput(), Inputs()}; }},
    {GameConst::levelEditorSceneName,
     [] {
       // LevelEditor comes first and Board last, but the order matters only when a controller is
       // missing: the test stops there and leaves the ones after it unchecked.
       return std::vector<Controller>{Editor(), EditorDrag(), EditorTouch(), EditorInputs(), EditorHelp(),
                                      EditorAdverts(), Board()};
     }},
};

// ---- The test ----

class SceneWiringTest : public ::testing::TestWithParam<SceneWiring> {
 protected:
  void SetUp() override {
    // The folders are made before the scene loads, so they are in place when its objects wake and
    // start.
    folders_.emplace("wiring");
    RegisterGameScenes();
    platform::SceneManager::LoadScene(GetParam().scene);
    engine_.Step(1.0f / 30.0f);  // the load happens at the start of the frame; every object wakes and starts
  }
  void TearDown() override { folders_.reset(); }

  // Optional so that the folders can be made in SetUp and removed in TearDown, rather than living
  // as long as the fixture.
  std::optional<test::GameFolders> folders_;
  // GoogleTest builds a new fixture for each parameter, so each scene gets an engine of its own.
  // It exists before SetUp and is destroyed after TearDown.
  platform::Engine engine_;
};

// Three comparisons work together: header against list, exceptions against list, and built scene
// against exceptions. A new "Image* extra = nullptr" in a header fails the first until it is
// listed; once listed, it fails the third until the builder sets it or an exception gives a
// reason.
TEST_P(SceneWiringTest, EveryReferenceFieldIsSetButTheNamedOnes) {
  for (const Controller& c : GetParam().controllers()) {
    // Adds the class name to each failure below, since one run goes through several controllers.
    SCOPED_TRACE(c.className);
    const std::set<std::string> declared = DeclaredReferences(c.header, c.className);
    // Without this, a moved header or a renamed class would give an empty set, and the loop below
    // would pass without having compared anything.
    EXPECT_FALSE(declared.empty()) << c.header << " declares no reference field of " << c.className;
    for (const std::string& name : declared) {
      // EXPECT lets the loop go on, so one run names every field the list lacks.
      EXPECT_TRUE(c.listed.contains(name)) << c.header << " declares " << name << ", which the list here does not name";
    }
    for (const auto& [name, reason] : c.mayBeNone) {
      // Catches a misspelt or outdated exception, which would otherwise excuse nothing and go
      // unnoticed.
      EXPECT_TRUE(c.listed.contains(name)) << name << " may be none, but is no listed field";
    }
    const std::optional<std::vector<std::string>> unset = c.unsetFields();
    // This must stop the test, because the loop below reads the optional's value.
    ASSERT_TRUE(unset.has_value()) << "the scene has no " << c.className;
    for (const std::string& name : *unset) {
      // An exception permits none but doesn't demand it: a field named there that the scene does
      // set never appears among the unset ones and passes.
      EXPECT_TRUE(c.mayBeNone.contains(name)) << c.className << "::" << name << " is not set by the scene";
    }
  }
}

// The scene's name becomes part of the test's name, for which GoogleTest accepts only letters,
// digits and underscores, and no duplicates. A scene added to kScenes must have a name that fits.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneWiringTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneWiring>& p) { return std::string(p.param.scene); });

}  // namespace
}  // namespace tonepath
