#pragma once
// The GUI hub's fields of each pack, bound to the rows of the pack table (core/Packs.h) in its order:
// the difficulty menu's button background, caption and solved counter, and the title colour cache.
//
//   for (std::size_t row = 0; row < kPackCount; ++row) SetText(gui.*kGuiPackFields[row].caption, ...);

#include <array>

#include "core/Packs.h"
#include "menus/GUIManager.h"

namespace tonepath {

struct GuiPackFields {
  GUIManager::Image* GUIManager::*button;
  GUIManager::Text* GUIManager::*caption;
  GUIManager::Text* GUIManager::*status;
  platform::Color32 GUIManager::*titleColor;
};

inline constexpr std::array<GuiPackFields, kPackCount> kGuiPackFields{{
    {&GUIManager::menu_button_bg_difficulty_beginner, &GUIManager::text_menu_button_difficulty_beginner,
     &GUIManager::text_menu_beginner_levels_status, &GUIManager::titleColorBeginner},
    {&GUIManager::menu_button_bg_difficulty_easy, &GUIManager::text_menu_button_difficulty_easy,
     &GUIManager::text_menu_easy_levels_status, &GUIManager::titleColorEasy},
    {&GUIManager::menu_button_bg_difficulty_normal, &GUIManager::text_menu_button_difficulty_normal,
     &GUIManager::text_menu_normal_levels_status, &GUIManager::titleColorNormal},
    {&GUIManager::menu_button_bg_difficulty_advanced, &GUIManager::text_menu_button_difficulty_advanced,
     &GUIManager::text_menu_advanced_levels_status, &GUIManager::titleColorAdvanced},
    {&GUIManager::menu_button_bg_difficulty_expert, &GUIManager::text_menu_button_difficulty_expert,
     &GUIManager::text_menu_expert_levels_status, &GUIManager::titleColorExpert},
    {&GUIManager::menu_button_bg_difficulty_master, &GUIManager::text_menu_button_difficulty_master,
     &GUIManager::text_menu_master_levels_status, &GUIManager::titleColorMaster},
    {&GUIManager::menu_button_bg_difficulty_custom, &GUIManager::text_menu_button_difficulty_custom,
     &GUIManager::text_menu_custom_levels_status, &GUIManager::titleColorCustom},
}};

}  // namespace tonepath
