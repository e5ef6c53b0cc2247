/*
 * Turns the current pack's saved progress into a grid of pooled level buttons and passes a press
 * on to the hub. Start copies the pack colours into the manager's fields and makes the pool, so it
 * must run before InitLevelButtons, which takes a button per level, decides whether it is open and
 * connects its click. A click stores the level index in GameData and then asks the hub to start
 * the game. A theme change recolours the pooled buttons in place without rebuilding the list.
 */
#include "menus/LevelsMenuManager.h"

#include <algorithm>
#include <string>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
#include "core/Packs.h"
#include "core/SaveStore.h"
#include "menus/GUIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace tonepath {
namespace {

using platform::Color32;
using platform::GameObject;

// The manager's own fields of each pack, in the order of the pack table.
struct PackFields {
  Color32 LevelsMenuManager::*titleColor;
  platform::ColorBlock LevelsMenuManager::*buttonColors;
};
// RowOf(pack) indexes this table, so a new pack needs its row at the same position as in the pack
// table. A missing row would be filled with null member pointers, which must not be dereferenced.
constexpr std::array<PackFields, kPackCount> kPackFields{{
    {&LevelsMenuManager::titleColorBeginner, &LevelsMenuManager::buttonColorsBeginner},
    {&LevelsMenuManager::titleColorEasy, &LevelsMenuManager::buttonColorsEasy},
    {&LevelsMenuManager::titleColorNormal, &LevelsMenuManager::buttonColorsNormal},
    {&LevelsMenuManager::titleColorAdvanced, &LevelsMenuManager::buttonColorsAdvanced},
    {&LevelsMenuManager::titleColorExpert, &LevelsMenuManager::buttonColorsExpert},
    {&LevelsMenuManager::titleColorMaster, &LevelsMenuManager::buttonColorsMaster},
    {&LevelsMenuManager::titleColorCustom, &LevelsMenuManager::buttonColorsCustom},
}};

// Gives null both when the child is missing and when it lacks the component, so callers test one
// pointer.
template <typename T>
T* ChildComponent(GameObject& button, const char* child) {
  GameObject* c = button.FindChild(child);
  return c != nullptr ? c->GetComponent<T>() : nullptr;
}

void ShowChild(GameObject& button, const char* child, bool shown) {
  if (GameObject* c = button.FindChild(child)) c->SetActive(shown);
}

}  // namespace

void LevelButtonClosure::OnClick() const {
  if (owner != nullptr) owner->LevelButtonClicked(x);
}

void LevelsMenuManager::Start() {
  for (const Pack& pack : kPacks) {
    // Selected shares the pressed colour and disabled shares the normal one, so a button that is
    // switched off keeps its usual look.
    platform::ColorBlock& c = this->*kPackFields[RowOf(pack)].buttonColors;
    c.normalColor = pack.buttonColors[0];
    c.highlightedColor = pack.buttonColors[1];
    c.pressedColor = pack.buttonColors[2];
    c.selectedColor = pack.buttonColors[2];
    c.disabledColor = pack.buttonColors[0];
    c.colorMultiplier = 1.0f;
    c.fadeDuration = 0.1f;
  }
  // The pools object is replaced as a whole here, so this has to come before CreatePool; buttons
  // pooled earlier would be lost with the old object.
  pools = platform::ObjectPools({.parent = levelButtonsParrent, .setUp = {}});
  if (levelButtonTemplate != nullptr) CreatePool(*levelButtonTemplate, 100);
}

// Refreshes the title colour of every pack but applies only the current one to the title text. A
// difficulty that matches no pack leaves the text's colour as it was.
void LevelsMenuManager::SetTitleColors(bool dayMode) {
  for (const Pack& pack : kPacks) this->*kPackFields[RowOf(pack)].titleColor = pack.TitleColor(dayMode);
  const Pack* pack = FindPack(GameData::Instance().difficulty);
  if (pack != nullptr && text_menu_title_levels != nullptr) {
    text_menu_title_levels->color = this->*kPackFields[RowOf(*pack)].titleColor;
  }
}

// Sets the hint dot and star stripe of a button from its saved result. Two stars with a hint used
// give the silver stripe and a dot; zero stars hide the stripe but keep the dot if a hint was
// used. Values outside 0 to 3 hide both, which is why the dot is set before the switch.
void LevelsMenuManager::DressOpenButton(GameObject& button, int stars, bool usedHelp) {
  if (auto* dot = ChildComponent<platform::Image>(button, "Dot"); dot != nullptr && usedHelp) {
    dot->sprite = GlobalState::dayMode ? dotBlack : dotWhite;
  }
  ShowChild(button, "Dot", usedHelp);
  auto* stripe = ChildComponent<platform::Image>(button, "Stripes");
  switch (stars) {
    case 0: ShowChild(button, "Stripes", false); break;
    case 1:
    case 2:
    case 3:
      if (stripe != nullptr) stripe->sprite = stars == 1 ? stripeBronze : stars == 2 ? stripeSilver : stripeGold;
      ShowChild(button, "Stripes", true);
      break;
    default:
      ShowChild(button, "Stripes", false);
      ShowChild(button, "Dot", false);
      break;
  }
}

void LevelsMenuManager::InitLevelButtons() {
  ResetPool();
  // These flags are members and keep their values from the last fill, so a lock reached in one
  // pack would carry over to the next without this reset.
  levelUnlocked = firstUnsolvedLevel = lockFollowingLevels = false;
  const GameData& data = GameData::Instance();
  const int difficulty = data.difficulty;
  const Pack* pack = FindPack(difficulty);
  // A difficulty outside totalLevel counts as zero levels, which ends the fill below after the
  // title has been coloured.
  const int count = difficulty >= 0 && static_cast<size_t>(difficulty) < data.totalLevel.size()
                        ? data.totalLevel[static_cast<size_t>(difficulty)]
                        : 0;
  if (levelButtonsGrid != nullptr && levelButtonsParrentRect != nullptr) {
    const platform::Rect r = levelButtonsParrentRect->transform().rectInParent();
    // Ten cells and eleven gaps fit the shorter side. With a side of 1000 and a spacing of 10, a
    // cell is (1000 - 110) / 10 = 89.
    const float s = (std::min(r.width, r.height) - 11 * levelButtonsGrid->spacing.x) / 10;
    levelButtonsGrid->cellSize = platform::Vec2{s, s};
    // The constraint follows the level count in tens: 75 levels give 8 and 100 give 10. Counts of
    // 50 or fewer fall back to 10.
    levelButtonsGrid->constraintCount = count >= 91 ? 10 : count >= 81 ? 9 : count >= 71 ? 8 : count >= 61 ? 7
                                        : count >= 51 ? 6 : 10;
  }
  SetTitleColors(GlobalState::dayMode);
  if (count < 1 || levelButtonTemplate == nullptr) return;

  const std::vector<std::int32_t>* stars = pack != nullptr ? pack->levelStates : nullptr;
  const std::vector<bool>* hints = pack != nullptr ? pack->levelUsedHelp : nullptr;
  // A level beyond the saved list, or a pack without one, counts as zero stars, the same as
  // unsolved.
  const auto starsOf = [&](int i) {
    return stars != nullptr && static_cast<size_t>(i) < stars->size() ? (*stars)[static_cast<size_t>(i)] : 0;
  };
  const auto hintOf = [&](int i) {
    return hints != nullptr && static_cast<size_t>(i) < hints->size() && (*hints)[static_cast<size_t>(i)];
  };
  const auto slotUsed = [](int i) {
    return static_cast<size_t>(i) < SaveStore::customSlotUsed.size() && SaveStore::customSlotUsed[static_cast<size_t>(i)];
  };

  for (int i = 0; i < count; ++i) {
    // The closure holds the zero-based index, while the name and the number on the button are one
    // higher: index 0 is "level1" and shows 1.
    LevelButtonClosure closure{i, this};
    GameObject* b = TakeFromPool(*levelButtonTemplate);
    if (b == nullptr) continue;
    b->SetName("level" + std::to_string(i + 1));
    b->SetActive(true);
    auto* number = ChildComponent<platform::Text>(*b, "Text");
    if (number != nullptr) number->text = std::to_string(i + 1);
    levelUnlocked = false;
    auto* button = b->GetComponent<platform::Button>();
    auto* lock = ChildComponent<platform::Image>(*b, "Lock");
    if (pack != nullptr) {
      if (button != nullptr) button->colors = this->*kPackFields[RowOf(*pack)].buttonColors;
      if (number != nullptr) number->color = pack->titleLight;
    }
    // With everything unlocked, a custom level still needs a used slot, since slotUsed overrides
    // the flag.
    if (GlobalState::allLevelsUnlocked) {
      levelUnlocked = true;
      if (pack != nullptr) {
        if (!pack->IsCustom()) {
          if (lock != nullptr) lock->color = pack->titleDark;
        } else if (!slotUsed(i)) {
          levelUnlocked = false;
          if (lock != nullptr) lock->color = pack->titleDark;
        }
        DressOpenButton(*b, starsOf(i), hintOf(i));
      }
    } else if (pack != nullptr) {
      // Opens solved levels up to and including the first unsolved one, then locks the rest. Stars
      // 3, 0, 2, 0 open the first two; the third stays locked despite its stars because
      // lockFollowingLevels is already set. Custom levels skip this chain and depend only on their
      // own slot.
      if (!pack->IsCustom()) {
        const int s = starsOf(i);
        if (s >= 1 && !lockFollowingLevels) levelUnlocked = true;
        if (s == 0 && !lockFollowingLevels) firstUnsolvedLevel = true;
        if (firstUnsolvedLevel) {
          lockFollowingLevels = true;
          levelUnlocked = true;
          firstUnsolvedLevel = false;
        }
      } else {
        levelUnlocked = slotUsed(i);
      }
      if (levelUnlocked) {
        DressOpenButton(*b, starsOf(i), hintOf(i));
      } else {
        if (lock != nullptr) lock->color = pack->titleDark;
        ShowChild(*b, "Dot", false);
      }
    }
    // Pooled buttons come back with the listener of their previous use, so without this a press
    // could also start an older level.
    if (button != nullptr) button->onClick.RemoveAllListeners();
    if (levelUnlocked) {
      // The closure is captured by value because the local one ends with this pass of the loop. It
      // holds a plain pointer to the manager, which must outlive the listener.
      if (button != nullptr) button->onClick.AddListener([closure] { closure.OnClick(); });
      if (number != nullptr) number->SetEnabled(true);
      if (lock != nullptr) lock->SetEnabled(false);
    } else {
      if (number != nullptr) number->SetEnabled(false);
      if (lock != nullptr) lock->SetEnabled(true);
      // An unused custom slot may have been given a dot by DressOpenButton above, so it is hidden
      // again here.
      ShowChild(*b, "Dot", false);
    }
  }
}

void LevelsMenuManager::SwitchBetweenDayAndNightMode(bool dayMode) {
  RecolorLevelButtons(dayMode);
  SetTitleColors(dayMode);
}

// Walks every pool slot, not just the buttons in use, and skips empty slots. Dot sprites are
// changed even while hidden, which does not make them visible.
void LevelsMenuManager::RecolorLevelButtons(bool dayMode) {
  if (levelButtonTemplate == nullptr) return;
  for (std::size_t i = 0; i < pools.SlotCount(*levelButtonTemplate); ++i) {
    GameObject* b = pools.SlotAt(*levelButtonTemplate, i);
    if (b == nullptr) continue;
    if (auto* image = b->GetComponent<platform::Image>()) {
      image->color = dayMode ? GameConst::menuButtonBGDay : GameConst::menuButtonBGNight;
    }
    if (auto* dot = ChildComponent<platform::Image>(*b, "Dot")) dot->sprite = dayMode ? dotBlack : dotWhite;
  }
}

// The index is stored first, so GameData already holds the chosen level when the hub is called.
void LevelsMenuManager::LevelButtonClicked(int level) {
  GameData::Instance().cLevel = level;
  if (guiManager != nullptr) guiManager->StartGameButton(true);
}

}  // namespace tonepath
