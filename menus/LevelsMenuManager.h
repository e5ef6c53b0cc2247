#pragma once
// Fills the levels panel: one pooled button per level of the current pack, in a square-celled grid, each
// showing its number, a star stripe, a hint dot and a padlock, coloured by the pack. Pressing an open
// button starts its level. The hub calls InitLevelButtons when it prepares the panel and
// SwitchBetweenDayAndNightMode when the theme changes.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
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
  std::map<int, std::vector<platform::GameObject*>> pools;
  bool poolCanGrow = true;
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

  platform::GameObject* TakeFromPool(platform::GameObject& templ);
  platform::GameObject* InstantObject(platform::GameObject& templ);
  void CreatePool(platform::GameObject& templ, int count);
  void ResetPool();
  void CleanPool(platform::GameObject& templ);
  void CleanAllPools();
  void TrimPool(platform::GameObject& templ, int keep);

 private:
  void SetTitleColors(bool dayMode);
  void DressOpenButton(platform::GameObject& button, int stars, bool usedHelp);
};

}  // namespace tonepath
