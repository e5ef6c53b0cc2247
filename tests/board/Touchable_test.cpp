/*
 * Builds a scene with one surface under a canvas, steps the engine, then asks the event system
 * what lies under a point inside the surface and a point outside it.
 */
#include "board/Touchable.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace tonepath {
namespace {

TEST(TouchableTest, AnEmptyTextThatCatchesThePointer) {
  platform::Engine engine;
  Touchable* touchable = nullptr;
  platform::SceneManager::RegisterScene("TouchableTest", [&](platform::Scene& scene) {
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.transform().Stretch();
    canvas.AddComponent<platform::Canvas>();
    scene.CreateObject("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& surface = canvas.CreateChild("Touchable");
    // With both anchors on the parent's (0, 0) corner, the offsets alone place the surface: x from
    // 100 to 300 and y from 100 to 200. So (150, 150) hits it, while (350, 150) has a matching y
    // but lies 50 units past the right edge.
    surface.transform().anchorMin = surface.transform().anchorMax = platform::Vec2{0, 0};
    surface.transform().offsetMin = {100, 100};
    surface.transform().offsetMax = {300, 200};
    touchable = &surface.AddComponent<Touchable>();
  });
  platform::SceneManager::LoadScene("TouchableTest");
  engine.Step(1.0f / 30.0f);
  engine.Step(1.0f / 30.0f);
  ASSERT_NE(touchable, nullptr);
  EXPECT_TRUE(touchable->text.empty());
  EXPECT_EQ(platform::EventSystem::RaycastTopmost({150, 150}), touchable);
  EXPECT_EQ(platform::EventSystem::RaycastTopmost({350, 150}), nullptr);
}

}  // namespace
}  // namespace tonepath
