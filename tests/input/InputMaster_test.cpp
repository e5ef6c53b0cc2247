/*
 * Checks the JSON description behind InputMaster and the object built from it. One group of tests
 * walks the parsed description and pins its maps, counts, key order, ids and bindings. The other
 * builds InputMaster and checks that lookups find what the description names, that maps start
 * disabled, that a damaged description throws, and that the callback interfaces point at the right
 * maps. Several totals depend on each other, so adding a map, action or binding means updating
 * more than one test.
 */
#include "input/InputMaster.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/input/InputError.h"
#include "platform/input/InputSystem.h"
#include "platform/json/JsonNode.h"

namespace tonepath {
namespace {

using platform::JsonNode;

const JsonNode& Description() {
  // Parsed once, on first use. The static tree lives for the rest of the run, so the references
  // that tests take into it stay valid.
  static const JsonNode root = *JsonNode::Parse(InputMaster::DescriptionJson());
  return root;
}

// 8-4-4-4-12 lower-case hexadecimal digits.
bool IsLowerCaseGuid(const std::string& id) {
  // 32 digits and 4 dashes.
  if (id.size() != 36) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // The groups of 8, 4, 4, 4 and 12 put the dashes at 8, 8 + 5 = 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = id[i];
    // Upper-case digits fall outside both ranges and are rejected.
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Lets a braced list be passed to EXPECT_EQ: the parentheses of the call keep the macro from
// splitting the list at its commas.
std::vector<std::string> Strings(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST(InputMasterDescription, HoldsTheMapsInOrderWithTheirActionAndBindingCounts) {
  const struct {
    const char* map;
    int actions;
    int bindings;
  } expected[] = {{"UIMainMenu", 5, 7},      {"UIDemoMenu", 1, 11},        {"UIOptionsMenu", 1, 3},
                  {"UIModeMenu", 1, 3},      {"UIQuestsMenu", 1, 3},       {"UIQuitMenu", 2, 6},
                  {"UIPauseMenu", 3, 9},     {"UIFinishMenu", 2, 5},       {"UIInfoSubMenu", 2, 6},
                  {"UISingleplayerMenu", 1, 3}, {"UIMultiplayerMenu", 1, 3}, {"UIControlsMenu", 11, 13},
                  {"UIInGame", 5, 28},       {"UI", 16, 46}};
  const JsonNode& maps = Description()["maps"];
  // Has to stop the test on a mismatch, because the loop below indexes the 14 expected rows by map
  // number.
  ASSERT_EQ(maps.Count(), 14);
  int actions = 0, bindings = 0;
  for (int i = 0; i < maps.Count(); ++i) {
    EXPECT_EQ(maps[i]["name"].AsText(), expected[i].map);
    EXPECT_EQ(maps[i]["actions"].Count(), expected[i].actions) << expected[i].map;
    EXPECT_EQ(maps[i]["bindings"].Count(), expected[i].bindings) << expected[i].map;
    // MapNames must follow the order of the description, since the tests and InputMapTraits
    // address maps by this index.
    EXPECT_EQ(InputMaster::MapNames()[static_cast<std::size_t>(i)], expected[i].map);
    actions += maps[i]["actions"].Count();
    bindings += maps[i]["bindings"].Count();
  }
  // The sums of the columns above. 52 returns below as the size of the enumerator, and both sums
  // enter the count of ids.
  EXPECT_EQ(actions, 52);
  EXPECT_EQ(bindings, 146);
  EXPECT_EQ(Description()["name"].AsText(), "InputMaster");
}

TEST(InputMasterDescription, KeepsTheKeyOrderAtEveryLevel) {
  // Keys are compared as ordered lists, so a key that is missing, added or merely moved fails.
  const auto map = Strings({"name", "id", "actions", "bindings"});
  const auto action = Strings({"name", "type", "id", "expectedControlType", "processors", "interactions"});
  const auto binding =
      Strings({"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite", "isPartOfComposite"});
  EXPECT_EQ(Description().Keys(), Strings({"name", "maps", "controlSchemes"}));
  for (const JsonNode& m : Description()["maps"].Items()) {
    EXPECT_EQ(m.Keys(), map);
    for (const JsonNode& a : m["actions"].Items()) EXPECT_EQ(a.Keys(), action);
    for (const JsonNode& b : m["bindings"].Items()) EXPECT_EQ(b.Keys(), binding);
  }
  for (const JsonNode& s : Description()["controlSchemes"].Items()) {
    EXPECT_EQ(s.Keys(), Strings({"name", "bindingGroup", "devices"}));
    for (const JsonNode& d : s["devices"].Items()) EXPECT_EQ(d.Keys(), Strings({"devicePath", "isOptional", "isOR"}));
  }
}

TEST(InputMasterDescription, EveryIdIsADistinctLowerCaseGuid) {
  std::set<std::string> ids;
  int count = 0;
  // Counts each id as well as collecting it: the set drops duplicates, so only the two numbers
  // together show that no id is used twice.
  const auto check = [&](const JsonNode& node) {
    const std::string id = node["id"].AsText();
    EXPECT_TRUE(IsLowerCaseGuid(id)) << id;
    ids.insert(id);
    ++count;
  };
  for (const JsonNode& m : Description()["maps"].Items()) {
    check(m);
    for (const JsonNode& a : m["actions"].Items()) check(a);
    for (const JsonNode& b : m["bindings"].Items()) check(b);
  }
  // 14 maps, 52 actions and 146 bindings.
  EXPECT_EQ(count, 212);
  EXPECT_EQ(ids.size(), 212u);
}

TEST(InputMasterDescription, HasTheSixControlSchemes) {
  const struct {
    const char* name;
    std::vector<std::string> devices;
  } expected[] = {{"KeyboardMouse", {"<Keyboard>", "<Mouse>"}}, {"Gamepad", {"<Gamepad>"}},
                  {"Touch", {"<Touchscreen>"}},                {"Joystick", {"<Joystick>"}},
                  {"KeyboardLeft", {"<Keyboard>"}},            {"KeyboardRight", {"<Keyboard>"}}};
  const InputMaster controls;
  const auto& schemes = controls.asset().controlSchemes();
  ASSERT_EQ(schemes.size(), 6u);
  for (std::size_t i = 0; i < schemes.size(); ++i) {
    EXPECT_EQ(schemes[i].name, expected[i].name);
    // The binding group has to equal the scheme's name. KeyboardLeft and KeyboardRight both list
    // only the keyboard, so the group, not the device, tells them apart.
    EXPECT_EQ(schemes[i].bindingGroup, expected[i].name);
    std::vector<std::string> devices;
    for (const auto& d : schemes[i].devices) {
      devices.push_back(d.devicePath);
      EXPECT_FALSE(d.isOptional || d.isOR);
    }
    EXPECT_EQ(devices, expected[i].devices);
  }
}

TEST(InputMasterDescription, InteractionsAndProcessorsSitWhereTheGameNeedsThem) {
  const InputMaster controls;
  std::vector<std::string> withInteraction;
  for (const platform::InputAction* a : controls.GetEnumerator()) {
    if (a->interaction()) withInteraction.push_back(a->actionMap().name() + "/" + a->name());
  }
  // The exact list in map order, so an interaction added to any other action fails here. In the
  // two click actions it bears on which phases a press and a release produce.
  EXPECT_EQ(withInteraction, Strings({"UIControlsMenu/ControlsGamepadX", "UIInGame/InGameClick", "UI/Click"}));
  int deadZones = 0;
  for (const JsonNode& m : Description()["maps"].Items()) {
    for (const JsonNode& b : m["bindings"].Items()) {
      // Most bindings carry no processor; the four that do must share the same dead zone text.
      if (b["processors"].AsText().empty()) continue;
      EXPECT_EQ(b["processors"].AsText(), "StickDeadzone(min=0.025,max=1)");
      ++deadZones;
    }
  }
  EXPECT_EQ(deadZones, 4);
}

TEST(InputMasterDescription, OnlyTheTwoStrayClickBindingsOfTheInGameMapNameAMissingAction) {
  std::vector<std::string> stray;
  for (const JsonNode& m : Description()["maps"].Items()) {
    // Collected anew for each map: a binding must name an action of its own map, and one of the
    // same name elsewhere does not count.
    std::set<std::string> names;
    for (const JsonNode& a : m["actions"].Items()) names.insert(a["name"].AsText());
    for (const JsonNode& b : m["bindings"].Items()) {
      if (!names.contains(b["action"].AsText())) stray.push_back(m["name"].AsText() + " " + b["path"].AsText());
    }
  }
  // These two are expected to stay as they are. They match no action, and the callback tests check
  // that a press of either control still clicks once.
  EXPECT_EQ(stray, Strings({"UIInGame <Gamepad>/rightShoulder", "UIInGame <Gamepad>/rightTrigger"}));
}

TEST(InputMasterConstruction, FindsEveryMapAndActionAndEnablesNone) {
  const InputMaster controls;
  for (int m = 0; m < InputMaster::kMapCount; ++m) {
    const auto* map = controls.asset().FindActionMap(InputMaster::MapNames()[static_cast<std::size_t>(m)]);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->enabled());
    // Compares the built map with the list of names kept in code, which is separate from the JSON.
    EXPECT_EQ(map->actions().size(), InputMaster::ActionNames(m).size()) << map->name();
  }
  EXPECT_EQ(controls.GetEnumerator().size(), 52u);
}

TEST(InputMasterConstruction, FailsWhenTheDescriptionLacksAMapOrAnAction) {
  const std::string json(InputMaster::DescriptionJson());
  // A map, and actions of two different maps. The quotes belong to the search text, so a longer
  // name that merely contains one of these is not hit.
  for (const char* name : {"\"UIQuestsMenu\"", "\"ControlsGamepadSelect\"", "\"TrackedDeviceSelect\""}) {
    std::string damaged = json;
    // Replaces the first occurrence only. Actions precede bindings within a map, so for an action
    // that is its definition and not a binding's reference. The new name brings its own quotes,
    // which keeps the JSON well formed: the error must come from the failed lookup, not from
    // parsing.
    damaged.replace(damaged.find(name), std::string(name).size(), "\"Renamed\"");
    EXPECT_THROW(InputMaster{damaged}, platform::InputError) << name;
  }
}

TEST(InputMasterConstruction, InterfaceOperationsMatchTheirMapsActions) {
  // A receiver of the UI map needs one operation per action, so a new action there calls for a new
  // operation in IUIActions.
  EXPECT_EQ(InputMapTraits<IUIActions>::operations.size(), InputMaster::ActionNames(InputMapTraits<IUIActions>::map).size());
  // The traits hold a plain index into MapNames, so inserting or moving a map shifts what it
  // means; these lines catch an index left behind.
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIActions>::map], "UI");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIInGameActions>::map], "UIInGame");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIMainMenuActions>::map], "UIMainMenu");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIOptionsMenuActions>::map], "UIOptionsMenu");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIQuitMenuActions>::map], "UIQuitMenu");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIPauseMenuActions>::map], "UIPauseMenu");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIFinishMenuActions>::map], "UIFinishMenu");
  EXPECT_EQ(InputMaster::MapNames()[InputMapTraits<IUIInfoSubMenuActions>::map], "UIInfoSubMenu");
  // The same numbers as the action counts of these maps in the description: 5, 5 and 3.
  EXPECT_EQ(InputMapTraits<IUIInGameActions>::operations.size(), 5u);
  EXPECT_EQ(InputMapTraits<IUIMainMenuActions>::operations.size(), 5u);
  EXPECT_EQ(InputMapTraits<IUIPauseMenuActions>::operations.size(), 3u);
}

}  // namespace
}  // namespace tonepath
