#include "menus/LevelsMenuManager.h"

#include <algorithm>
#include <string>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GlobalState.h"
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

// Pack index 0..6 of a difficulty (custom is 6), or -1 for an index that is no pack.
int PackOf(int difficulty) {
  if (difficulty >= 0 && difficulty <= 5) return difficulty;
  return difficulty == 9 ? 6 : -1;
}

Color32 LightTitle(int pack) { return GameConst::titleColors[static_cast<size_t>(pack * 2)]; }
Color32 DarkTitle(int pack) { return GameConst::titleColors[static_cast<size_t>(pack * 2 + 1)]; }

template <typename T>
T* ChildComponent(GameObject& button, const char* child) {
  GameObject* c = button.FindChild(child);
  return c != nullptr ? c->GetComponent<T>() : nullptr;
}

void ShowChild(GameObject& button, const char* child, bool shown) {
  if (GameObject* c = button.FindChild(child)) c->SetActive(shown);
}

}  // namespace

const std::array<std::array<Color32, 3>, 7> LevelsMenuManager::kSourceColors{{
    {{{245, 231, 191, 255}, {226, 214, 178, 255}, {217, 206, 175, 255}}},
    {{{204, 233, 205, 255}, {181, 207, 182, 255}, {159, 181, 159, 255}}},
    {{{180, 225, 226, 255}, {160, 201, 201, 255}, {140, 175, 176, 255}}},
    {{{184, 188, 229, 255}, {164, 167, 204, 255}, {143, 147, 178, 255}}},
    {{{221, 180, 229, 255}, {197, 160, 204, 255}, {172, 140, 178, 255}}},
    {{{253, 207, 204, 255}, {227, 187, 183, 255}, {201, 165, 162, 255}}},
    {{{229, 206, 206, 255}, {204, 184, 184, 255}, {178, 161, 161, 255}}},
}};

void LevelButtonClosure::OnClick() const {
  if (owner != nullptr) owner->LevelButtonClicked(x);
}

void LevelsMenuManager::Start() {
  platform::ColorBlock* sets[] = {&buttonColorsBeginner, &buttonColorsEasy,   &buttonColorsNormal, &buttonColorsAdvanced,
                                  &buttonColorsExpert,   &buttonColorsMaster, &buttonColorsCustom};
  for (size_t p = 0; p < 7; ++p) {
    platform::ColorBlock& c = *sets[p];
    c.normalColor = kSourceColors[p][0];
    c.highlightedColor = kSourceColors[p][1];
    c.pressedColor = kSourceColors[p][2];
    c.selectedColor = kSourceColors[p][2];
    c.disabledColor = kSourceColors[p][0];
    c.colorMultiplier = 1.0f;
    c.fadeDuration = 0.1f;
  }
  if (levelButtonTemplate != nullptr) CreatePool(*levelButtonTemplate, 100);
}

const platform::ColorBlock* LevelsMenuManager::PackColors(int difficulty) const {
  const platform::ColorBlock* sets[] = {&buttonColorsBeginner, &buttonColorsEasy,   &buttonColorsNormal,
                                        &buttonColorsAdvanced, &buttonColorsExpert, &buttonColorsMaster,
                                        &buttonColorsCustom};
  const int pack = PackOf(difficulty);
  return pack < 0 ? nullptr : sets[pack];
}

void LevelsMenuManager::SetTitleColors(bool dayMode) {
  Color32* fields[] = {&titleColorBeginner, &titleColorEasy,   &titleColorNormal, &titleColorAdvanced,
                       &titleColorExpert,   &titleColorMaster, &titleColorCustom};
  for (int p = 0; p < 7; ++p) *fields[p] = dayMode ? DarkTitle(p) : LightTitle(p);
  const int pack = PackOf(GameData::Instance().difficulty);
  if (pack >= 0 && text_menu_title_levels != nullptr) text_menu_title_levels->color = *fields[pack];
}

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
  levelUnlocked = firstUnsolvedLevel = lockFollowingLevels = false;
  const GameData& data = GameData::Instance();
  const int difficulty = data.difficulty;
  const int pack = PackOf(difficulty);
  const int count = difficulty >= 0 && static_cast<size_t>(difficulty) < data.totalLevel.size()
                        ? data.totalLevel[static_cast<size_t>(difficulty)]
                        : 0;
  if (levelButtonsGrid != nullptr && levelButtonsParrentRect != nullptr) {
    const platform::Rect r = levelButtonsParrentRect->transform().rectInParent();
    const float s = (std::min(r.width, r.height) - 11 * levelButtonsGrid->spacing.x) / 10;
    levelButtonsGrid->cellSize = platform::Vec2{s, s};
    levelButtonsGrid->constraintCount = count >= 91 ? 10 : count >= 81 ? 9 : count >= 71 ? 8 : count >= 61 ? 7
                                        : count >= 51 ? 6 : 10;
  }
  SetTitleColors(GlobalState::dayMode);
  if (count < 1 || levelButtonTemplate == nullptr) return;

  const std::vector<std::int32_t>* stars = SaveStore::LevelStates(difficulty);
  const std::vector<bool>* hints = SaveStore::LevelUsedHelp(difficulty);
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
    if (pack >= 0) {
      const platform::ColorBlock* colours = PackColors(difficulty);
      if (button != nullptr && colours != nullptr) button->colors = *colours;
      if (number != nullptr) number->color = LightTitle(pack);
    }
    if (GlobalState::allLevelsUnlocked) {
      levelUnlocked = true;
      if (pack >= 0) {
        if (pack < 6) {
          if (lock != nullptr) lock->color = DarkTitle(pack);
        } else if (!slotUsed(i)) {
          levelUnlocked = false;
          if (lock != nullptr) lock->color = GameConst::titleDarkCustom;
        }
        DressOpenButton(*b, starsOf(i), hintOf(i));
      }
    } else if (pack >= 0) {
      if (pack < 6) {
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
        if (lock != nullptr) lock->color = DarkTitle(pack);
        ShowChild(*b, "Dot", false);
      }
    }
    if (button != nullptr) button->onClick.RemoveAllListeners();
    if (levelUnlocked) {
      if (button != nullptr) button->onClick.AddListener([closure] { closure.OnClick(); });
      if (number != nullptr) number->SetEnabled(true);
      if (lock != nullptr) lock->SetEnabled(false);
    } else {
      if (number != nullptr) number->SetEnabled(false);
      if (lock != nullptr) lock->SetEnabled(true);
      ShowChild(*b, "Dot", false);
    }
  }
}

void LevelsMenuManager::SwitchBetweenDayAndNightMode(bool dayMode) {
  RecolorLevelButtons(dayMode);
  SetTitleColors(dayMode);
}

void LevelsMenuManager::RecolorLevelButtons(bool dayMode) {
  for (auto& [id, list] : pools) {
    for (GameObject* b : list) {
      if (b == nullptr) continue;
      if (auto* image = b->GetComponent<platform::Image>()) {
        image->color = dayMode ? GameConst::menuButtonBGDay : GameConst::menuButtonBGNight;
      }
      if (auto* dot = ChildComponent<platform::Image>(*b, "Dot")) dot->sprite = dayMode ? dotBlack : dotWhite;
    }
  }
}

void LevelsMenuManager::LevelButtonClicked(int level) {
  GameData::Instance().cLevel = level;
  if (guiManager != nullptr) guiManager->StartGameButton(true);
}

// ---- Pool ----

GameObject* LevelsMenuManager::InstantObject(GameObject& templ) {
  GameObject& copy = platform::Instantiate(templ, levelButtonsParrent, false);
  copy.SetName(templ.name());
  return &copy;
}

GameObject* LevelsMenuManager::TakeFromPool(GameObject& templ) {
  std::vector<GameObject*>& list = pools[templ.instanceId()];
  bool grow = poolCanGrow;
  for (GameObject* copy : list) {
    if (copy == nullptr) {  // a destroyed copy: a new one is made whatever the growth flag says
      grow = true;
      break;
    }
    if (!copy->activeSelf()) return copy;
  }
  if (!grow) return nullptr;
  list.push_back(InstantObject(templ));
  return list.back();
}

void LevelsMenuManager::CreatePool(GameObject& templ, int count) {
  std::vector<GameObject*>& list = pools[templ.instanceId()];
  for (int i = 0; i < count; ++i) list.push_back(InstantObject(templ));
}

void LevelsMenuManager::ResetPool() {
  for (auto& [id, list] : pools) {
    for (GameObject* copy : list) {
      if (copy != nullptr) copy->SetActive(false);
    }
  }
}

void LevelsMenuManager::CleanPool(GameObject& templ) {
  if (auto it = pools.find(templ.instanceId()); it != pools.end()) it->second.clear();
}

void LevelsMenuManager::CleanAllPools() {
  for (auto& [id, list] : pools) {
    for (GameObject* copy : list) {
      if (copy != nullptr) platform::Destroy(*copy);
    }
    list.clear();
  }
}

void LevelsMenuManager::TrimPool(GameObject& templ, int keep) {
  auto it = pools.find(templ.instanceId());
  if (it == pools.end()) return;
  std::vector<GameObject*>& list = it->second;
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    GameObject*& slot = list[static_cast<size_t>(i)];
    if (slot == nullptr) continue;
    if (i < keep) {
      slot->SetActive(false);
    } else {
      platform::Destroy(*slot);
      slot = nullptr;
    }
  }
}

}  // namespace tonepath
