#pragma once
// The state shared by the files that build the main scene's menus (MainSceneMenus*.cpp); not for use
// outside them.
#include <string>

#include "menus/GUIManager.h"
#include "menus/LevelsMenuManager.h"
#include "menus/ScreenFader.h"
#include "menus/ScreenFaderPanels.h"
#include "platform/engine/Math.h"
#include "scenes/MainSceneMenus.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuSprites.h"

namespace platform {
class Animator;
class CanvasGroup;
class Image;
}  // namespace platform

namespace tonepath {

// Screen regions of the layout, in reference pixels from the bottom.
inline constexpr float kTopBarHeight = 440;   // the top bar: headers and the heads-up display
inline constexpr float kDockHeight = 260;     // the bar of round buttons at the bottom
inline constexpr float kBodyHeight = 1920 - kTopBarHeight;  // a menu panel's bar: body and dock

// One panel: its root, canvas group, sliding bar with its animator, button group and bar backgrounds.
struct PanelParts {
  platform::GameObject* root = nullptr;
  platform::CanvasGroup* group = nullptr;
  platform::GameObject* bar = nullptr;
  platform::Animator* animator = nullptr;
  platform::GameObject* buttons = nullptr;
  platform::CanvasGroup* buttonGroup = nullptr;
  platform::Image* bottomBG = nullptr;
  platform::Image* lowBG = nullptr;
};

struct MainSceneBuilder {
  platform::Scene& scene;
  const MainSceneControllers& controllers;
  GUIManager& gui;
  ScreenFader& fader;
  LevelsMenuManager& levels;
  const MenuSprites& sprites;
  platform::GameObject* canvas = nullptr;
  platform::GameObject* topBar = nullptr;
  platform::GameObject* templates = nullptr;

  // A panel whose bar is `barHeight` tall, resting just below the screen until it slides up; its parts go
  // to the transition controller's fields of the panel.
  PanelParts Panel(const std::string& prefix, float barHeight, const std::string& buttonsName,
                   const FaderPanel& wiring);
  // A dock button of a panel: round, in the dock row, at column x; its images go to the theme lists. The
  // round background of "<x>ButtonImage" is named "<x>BGButtonImage".
  IconButton Dock(platform::GameObject& parent, const std::string& name, float x, const platform::SpritePtr& icon,
                  std::function<void()> onClick);
  // The dock's sound and theme switches of a panel ("<panel>AudioOnOffButtonImage" at column soundX,
  // "<panel>DayNightModeButtonImage" at themeX); their icons go to the hub's fields given.
  void DockSwitches(platform::GameObject& dock, const std::string& panel, float soundX, float themeX,
                    platform::Image*& soundIcon, platform::Image*& themeIcon);
  // A text that follows the theme's font material.
  platform::Text& Themed(platform::Text& text);
  // The panel's background images are the transition controller's; these register them.
  void ThemeImages(const IconButton& b);

  void BuildBackground();
  void BuildTopBar();
  void BuildMainPanel();
  void BuildDifficultyPanel();
  void BuildLevelsPanel();
  void BuildLevelButtonTemplate();
  void BuildInGamePanel();
  void BuildInGameHud(platform::GameObject& hud);
  void BuildFinishPanel();
  void BuildSettingsPanel();
  void BuildInfoPanel();
  void BuildExitPanel();
  void BuildLoadingPanel();
  void BuildFader();
};

}  // namespace tonepath
