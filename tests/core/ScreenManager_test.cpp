/*
 * Checks that ScreenManager keeps one panel open at a time and passes menu calls on to it. The
 * tests drive it through OpenPanel, EnableCurrent, DisableCurrent and CloseCurrent, then read the
 * animator triggers, the current pointers and the calls that a recording menu on each panel has
 * logged. Each test gets a fresh engine from the fixture, so no panel is open when it starts.
 */
#include "core/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MenuPanel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tonepath {
namespace {

class PanelWidget : public platform::Behaviour, public MenuPanel {
 public:
  std::vector<std::string> calls;
  void MenuInteractable() override { calls.push_back("on"); }
  void MenuDeInteractable() override { calls.push_back("off"); }
};

class ScreenManagerTest : public ::testing::Test {
 protected:
  // The object starts inactive, so a later activeSelf of true can only come from OpenPanel.
  platform::Animator& Panel(const char* name) {
    platform::GameObject& object = engine.activeScene().CreateObject(name);
    object.SetActive(false);
    object.AddComponent<PanelWidget>();
    return object.AddComponent<platform::Animator>();
  }
  static PanelWidget& Widget(platform::Animator& panel) { return *panel.gameObject().GetComponent<PanelWidget>(); }

  platform::Engine engine;
  ScreenManager& screens = engine.activeScene().CreateObject("Screens").AddComponent<ScreenManager>();
};

TEST_F(ScreenManagerTest, OpeningAPanelShowsItAndClosesThePreviousOne) {
  EXPECT_EQ(screens.openTriggerId, "Open");
  platform::Animator& settings = Panel("Settings");
  platform::Animator& info = Panel("Info");
  screens.OpenPanel(&settings);
  EXPECT_TRUE(settings.gameObject().activeSelf());
  EXPECT_TRUE(settings.IsTriggerSet("Open"));
  EXPECT_EQ(screens.currentMenu, &Widget(settings));

  screens.OpenPanel(&info);
  EXPECT_TRUE(settings.IsTriggerSet("Close"));
  EXPECT_EQ(Widget(settings).calls, (std::vector<std::string>{"off"}));
  EXPECT_EQ(screens.currentPanel, &info);
  EXPECT_TRUE(info.IsTriggerSet("Open"));
}

TEST_F(ScreenManagerTest, OpeningTheOpenPanelOrNoneDoesNothing) {
  platform::Animator& settings = Panel("Settings");
  screens.OpenPanel(&settings);
  // Lowers the trigger left by the first opening, so that a repeated opening would show up as a
  // newly set one.
  settings.ResetTrigger("Open");
  screens.OpenPanel(&settings);
  screens.OpenPanel(nullptr);
  EXPECT_FALSE(settings.IsTriggerSet("Open"));
  EXPECT_FALSE(settings.IsTriggerSet("Close"));
  EXPECT_TRUE(Widget(settings).calls.empty());
  EXPECT_EQ(screens.currentPanel, &settings);
}

TEST_F(ScreenManagerTest, EnableAndDisableReachTheCurrentMenuOnly) {
  screens.EnableCurrent();
  platform::Animator& settings = Panel("Settings");
  screens.OpenPanel(&settings);
  screens.EnableCurrent();
  screens.DisableCurrent();
  screens.CloseCurrent();
  screens.EnableCurrent();
  // The first "off" comes from DisableCurrent and the second from CloseCurrent. The EnableCurrent
  // calls before the opening and after the closing have no menu to reach and log nothing.
  EXPECT_EQ(Widget(settings).calls, (std::vector<std::string>{"on", "off", "off"}));
  EXPECT_EQ(screens.currentPanel, nullptr);
}

}  // namespace
}  // namespace tonepath
