/*
 * Keeps a registry of canvases and flattens their object trees into draw items on request. The
 * registry holds raw pointers that collecting dereferences, so a canvas must unregister before it
 * is destroyed. Items copy rectangle, scale and colour but only point at the graphic, so a list
 * must not outlive its widgets.
 */
#include "platform/engine/ui/UiDrawList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {
namespace {

std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

void Collect(const GameObject& object, std::vector<UiDrawItem>& items) {
  // An inactive object hides its whole subtree, while a disabled graphic below drops only itself.
  if (!object.activeSelf()) return;
  for (const Graphic* g : object.GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    items.push_back(UiDrawItem{g, object.transform().worldRect(), object.transform().lossyScale().y, g->DrawnColor()});
  }
  for (const auto& child : object.children()) Collect(*child, items);
}

}  // namespace

void RegisterCanvas(Canvas* canvas) {
  auto& all = Canvases();
  if (std::find(all.begin(), all.end(), canvas) == all.end()) all.push_back(canvas);
}

void UnregisterCanvas(Canvas* canvas) {
  auto& all = Canvases();
  all.erase(std::remove(all.begin(), all.end(), canvas), all.end());
}

std::vector<UiDrawItem> CollectUiDrawItems(UiLayer layer) {
  // Sorting a copy leaves the registry in registration order, which the stable sort uses to break
  // ties.
  std::vector<Canvas*> canvases = Canvases();
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UiDrawItem> items;
  for (const Canvas* canvas : canvases) {
    // Collect tests activeSelf from this object downwards, so inactive ancestors have to be ruled
    // out here.
    if (!canvas->enabled() || !canvas->gameObject().activeInHierarchy()) continue;
    if (layer == UiLayer::backdrop && canvas->sortingOrder >= 0) continue;
    if (layer == UiLayer::overSprites && canvas->sortingOrder < 0) continue;
    Collect(canvas->gameObject(), items);
  }
  return items;
}

}  // namespace platform
