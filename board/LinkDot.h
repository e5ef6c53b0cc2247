#pragma once
// The board view: builds the visible board of the current level from the level model. One cell object per
// board cell, four links per cell (one toward each neighbour; a path is shown by colouring, for each step,
// the first cell's link toward the next) and one dot on each end of each pair, all taken from the pools
// and given back with ClearData. The stroke input finds cells through their TouchDots and recolours links
// through the getters; the hints find links by their names "linkr", "linku", "linkl", "linkd" + x + "_" + y.
//
// The scene sets the references (containers, the three templates, the frame and overlay renderers and the
// overlay sprites) before the object wakes; Awake fills the pools.

#include <array>
#include <vector>

#include "board/BoardCell.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectPools.h"
#include "platform/engine/Sprite.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace tonepath {

class LinkDot : public platform::Behaviour {
 public:
  using GameObject = platform::GameObject;

  // Set in the scene.
  GameObject* inGameContainer = nullptr;
  GameObject* container = nullptr;
  GameObject* cellSource = nullptr;
  GameObject* dotSource = nullptr;
  GameObject* linkSource = nullptr;

  // The templates in use, copied from the scene's references when the view wakes.
  GameObject* cellTemplate = nullptr;
  GameObject* dotTemplate = nullptr;
  GameObject* linkTemplate = nullptr;

  platform::SpriteRenderer* containerGridBG = nullptr;
  platform::Color32 gridDayColor{255, 255, 255, 255};
  platform::Color32 gridNightColor{38, 38, 38, 255};

  // [x][y] grids of the current board.
  std::vector<std::vector<GameObject*>> bgObjects;
  std::vector<std::vector<GameObject*>> linkRObjects;
  std::vector<std::vector<GameObject*>> linkLObjects;
  std::vector<std::vector<GameObject*>> linkUObjects;
  std::vector<std::vector<GameObject*>> linkDObjects;

  platform::ObjectPools pools;

  platform::SpritePtr gridBG4x4Image;
  platform::SpritePtr gridBG5x5Image;
  platform::SpritePtr gridBG6x6Image;
  platform::SpritePtr gridBG7x7Image;
  platform::SpritePtr gridBG8x8Image;
  platform::SpritePtr gridBG9x9Image;
  platform::SpritePtr gridBG10x10Image;
  platform::SpritePtr gridBG11x11Image;
  platform::SpritePtr gridBG12x12Image;
  platform::Vec3 gridBG4x4Scale, gridBG5x5Scale, gridBG6x6Scale, gridBG7x7Scale, gridBG8x8Scale, gridBG9x9Scale,
      gridBG10x10Scale, gridBG11x11Scale, gridBG12x12Scale;
  platform::SpriteRenderer* gridBG = nullptr;

  void Awake() override;

  void Init(bool resetRecorded, bool animateDots);
  void ClearData() { ResetPool(); }
  void SwitchDayNightMode(bool day);
  void PrepareGOs();

  GameObject* GetBgGO(int32_t x, int32_t y) const { return Slot(bgObjects, x, y); }
  GameObject* GetLinkRGO(int32_t x, int32_t y) const { return Slot(linkRObjects, x, y); }
  GameObject* GetLinkLGO(int32_t x, int32_t y) const { return Slot(linkLObjects, x, y); }
  GameObject* GetLinkUGO(int32_t x, int32_t y) const { return Slot(linkUObjects, x, y); }
  GameObject* GetLinkDGO(int32_t x, int32_t y) const { return Slot(linkDObjects, x, y); }
  GameObject* GetLinkGO(BoardCell cell, LinkSide side) const;
  void ResetLineItems();

  // The pool operations this owner offers.
  GameObject* TakeFromPool(const GameObject& templ) { return pools.TakeFromPool(templ); }
  GameObject& InstantObject(const GameObject& templ) { return pools.InstantObject(templ); }
  void CreatePool(const GameObject& templ, int count) { pools.CreatePool(templ, count); }
  void ResetPool() { pools.ResetPool(); }
  void ResetTemplatePool(const GameObject& templ) { pools.ResetTemplatePool(templ); }
  void CleanPool(const GameObject& templ) { pools.CleanPool(templ); }
  void CleanAllPools() { pools.CleanAllPools(); }

 private:
  static GameObject* Slot(const std::vector<std::vector<GameObject*>>& grid, int32_t x, int32_t y);
  void PlaceDot(int32_t pair, int32_t x, int32_t y, bool animate);
};

}  // namespace tonepath
