#pragma once
// Fills the levels panel: one pooled button per level of the current pack, in a square-celled grid, each
// showing its number, a star stripe, a hint dot and a padlock, coloured by the pack. Pressing an open
// button starts its level. The hub calls InitLevelButtons when it prepares the panel and
// SwitchBetweenDayAndNightMode when the theme changes.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/ObjectPools.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/ColorBlock.h"

namespace platform {
class GameObject;
class GridLayoutGroup;
class Text;
class Transform;
}  // namespace platform

namespace tonepath {

class GUIManager;
class LinkDot;
class LevelsMenuManager;

// The click of one level button.
struct LevelButtonClosure {
  int x = 0;
  LevelsMenuManager* owner = nullptr;
  void OnClick() const;
};

class LevelsMenuManager : public platform::Behaviour {
 public:
  LinkDot* linkDot = nullptr;
  GUIManager* guiManager = nullptr;
  platform::GameObject* levelButtonsParrentRect = nullptr;
  platform::GameObject* levelButtonsParrent = nullptr;
  platform::GameObject* levelButtonTemplate = nullptr;
  platform::GridLayoutGroup* levelButtonsGrid = nullptr;
  bool levelUnlocked = false;
  bool firstUnsolvedLevel = false;
  bool lockFollowingLevels = false;
  platform::SpritePtr dotBlack, dotWhite;
  platform::SpritePtr stripeWhite, stripeBronze, stripeSilver, stripeGold;
  // Made when the manager starts, when the scene has set levelButtonsParrent.
  platform::ObjectPools pools;
  platform::Text* text_menu_title_levels = nullptr;
  platform::Color32 titleColorBeginner{}, titleColorEasy{}, titleColorNormal{}, titleColorAdvanced{},
      titleColorExpert{}, titleColorMaster{}, titleColorCustom{};
  platform::ColorBlock buttonColorsBeginner, buttonColorsEasy, buttonColorsNormal, buttonColorsAdvanced,
      buttonColorsExpert, buttonColorsMaster, buttonColorsCustom;

  void Start() override;
  void InitLevelButtons();
  void SwitchBetweenDayAndNightMode(bool dayMode);
  void RecolorLevelButtons(bool dayMode);
  void LevelButtonClicked(int level);

  // The pool operations this owner offers.
  platform::GameObject* TakeFromPool(const platform::GameObject& templ) { return pools.TakeFromPool(templ); }
  platform::GameObject* InstantObject(const platform::GameObject& templ) { return &pools.InstantObject(templ); }
  void CreatePool(const platform::GameObject& templ, int count) { pools.CreatePool(templ, count); }
  void ResetPool() { pools.ResetPool(); }
  void CleanPool(const platform::GameObject& templ) { pools.CleanPool(templ); }
  void CleanAllPools() { pools.CleanAllPools(); }
  void TrimPool(const platform::GameObject& templ, int keep) { pools.TrimPool(templ, keep); }

 private:
  void SetTitleColors(bool dayMode);
  void DressOpenButton(platform::GameObject& button, int stars, bool usedHelp);
};

}  // namespace tonepath
