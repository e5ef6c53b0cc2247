/*
 * Turns the level model into pooled scene objects and keeps grids of pointers for finding them
 * again. Awake must run first, since it sets the templates, the pools and the overlay scales. Init
 * then loads the level, lets PrepareGOs size the grids and choose the overlay, places a cell and
 * four links per square, and hangs the dots on the finished cells. The colour arrays in GameData
 * are rewritten on the way, so the model and the view start the level in step.
 */
#include "board/LinkDot.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "board/PairColour.h"
#include "board/TouchDots.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/json/JsonNode.h"

namespace tonepath {

using platform::Color32;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vec3;

namespace {

constexpr Color32 kTransparent{0, 0, 0, 0};

// Names the object prefix + x + "_" + y; a copy that had the name in the last build keeps it untouched.
void SetCellName(GameObject& object, std::string_view prefix, int32_t x, int32_t y) {
  // Two int32 values of at most 11 characters each, such as -2147483648, plus the underscore need
  // 23 characters, so 24 are enough.
  std::array<char, 24> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + 11, x).ptr;
  *end++ = '_';
  end = std::to_chars(end, digits.data() + digits.size(), y).ptr;
  const std::string_view suffix(digits.data(), static_cast<std::size_t>(end - digits.data()));
  const std::string& current = object.name();
  // With the lengths equal, a matching start and end cover the whole name, so the comparison needs
  // no joined string.
  if (current.size() == prefix.size() + suffix.size() && current.starts_with(prefix) && current.ends_with(suffix))
    return;
  object.SetName(std::string(prefix).append(suffix));
}

void SetRenderer(GameObject& object, int sortingOrder, platform::Color colour) {
  if (auto* r = object.GetComponent<SpriteRenderer>()) {
    r->sortingOrder = sortingOrder;
    r->color = colour;
  }
}

// A point coordinate of the level text, read as text: an empty text counts as 0; a text that is not a
// whole number leaves the point unusable.
std::optional<int32_t> Coordinate(const platform::JsonNode& value) {
  const std::string text = value.AsText();
  if (text.empty()) return 0;
  int32_t result = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return result;
}

// An empty n x n grid in the storage of the last one, so a board of a size seen before allocates nothing.
void ClearGrid(std::vector<std::vector<GameObject*>>& grid, int32_t n) {
  const auto size = static_cast<std::size_t>(n > 0 ? n : 0);
  grid.resize(size);
  for (auto& column : grid) column.assign(size, nullptr);
}

}  // namespace

void LinkDot::Awake() {
  if (inGameContainer) inGameContainer->SetActive(false);
  if (container) container->SetActive(false);
  cellTemplate = cellSource;
  dotTemplate = dotSource;
  linkTemplate = linkSource;
  // Copies are parented to the container, and setUp puts their scale back to one; Init and
  // PlaceDot then set the scale the board needs.
  pools = platform::ObjectPools(
      {.parent = container, .setUp = [](GameObject& copy) { copy.transform().localScale = Vec3::one(); }});
  if (cellTemplate) CreatePool(*cellTemplate, 50);
  if (dotTemplate) CreatePool(*dotTemplate, 20);
  if (linkTemplate) CreatePool(*linkTemplate, 200);
  // PrepareGOs reads these scales, each paired with the image of the same name; they are set here
  // and not in the scene.
  gridBG4x4Scale = Vec3(3.696f, 3.696f, 3.696f);
  gridBG5x5Scale = Vec3(3.804f, 3.804f, 3.804f);
  gridBG6x6Scale = Vec3(3.96f, 3.96f, 3.96f);
  gridBG7x7Scale = Vec3(4.06f, 4.06f, 4.06f);
  gridBG8x8Scale = Vec3(4.184f, 4.184f, 4.184f);
  gridBG9x9Scale = Vec3(4.166f, 4.166f, 4.166f);
  gridBG10x10Scale = Vec3(4.248f, 4.248f, 4.248f);
  gridBG11x11Scale = Vec3(4.23f, 4.23f, 4.23f);
  gridBG12x12Scale = Vec3(4.228f, 4.228f, 4.228f);
}

// Recolours just the frame. The rims built in BuildBoardView read the frame's colour in
// LateUpdate, so they change shade with it: white gives darker rims, the night grey lighter ones.
void LinkDot::SwitchDayNightMode(bool day) {
  if (containerGridBG) containerGridBG->color = day ? gridDayColor : gridNightColor;
}

// Needs bsize of the level already loaded. Emptying the grids drops the pointers but returns no
// object to the pools; that is the work of ClearData.
void LinkDot::PrepareGOs() {
  const int32_t n = GameData::Instance().bsize;
  if (GameConst::linkDotOption && gridBG) {
    GameObject& overlay = gridBG->gameObject();
    overlay.SetActive(true);
    const std::pair<platform::SpritePtr, Vec3> table[] = {
        {gridBG4x4Image, gridBG4x4Scale},   {gridBG5x5Image, gridBG5x5Scale},   {gridBG6x6Image, gridBG6x6Scale},
        {gridBG7x7Image, gridBG7x7Scale},   {gridBG8x8Image, gridBG8x8Scale},   {gridBG9x9Image, gridBG9x9Scale},
        {gridBG10x10Image, gridBG10x10Scale}, {gridBG11x11Image, gridBG11x11Scale}, {gridBG12x12Image, gridBG12x12Scale}};
    // The table starts at size 5, so the index is n - 5: bsize 5 takes the first entry and 13 the
    // ninth. For other sizes the overlay is hidden and its scale reset.
    if (n >= 5 && n <= 13) {
      const auto& [sprite, scale] = table[n - 5];
      gridBG->sprite = sprite;
      overlay.transform().localScale = scale;
    } else {
      overlay.SetActive(false);
      overlay.transform().localScale = Vec3::one();
    }
  }
  for (auto* grid : {&bgObjects, &linkRObjects, &linkLObjects, &linkUObjects, &linkDObjects}) ClearGrid(*grid, n);
}

// Takes copies for a whole board without giving earlier ones back, so ClearData belongs before a
// rebuild. The level is loaded first because the size, the paths and the length of recordedVorkets
// come from it. The early returns below leave the grids sized but filled with null, which the
// getters pass on as "no object".
void LinkDot::Init(bool resetRecorded, bool animateDots) {
  if (inGameContainer) inGameContainer->SetActive(true);
  if (container) container->SetActive(true);

  GameData& model = GameData::Instance();
  model.LoadLevel(false, "", 0);
  if (resetRecorded) model.recordedVorkets.assign(model.linkedVorkets.size(), 0);
  PrepareGOs();
  if (!container || !cellTemplate || !linkTemplate || !containerGridBG || !containerGridBG->sprite) return;

  const int32_t n = model.bsize;
  if (n <= 0) return;
  const auto cells = static_cast<std::size_t>(n * n);
  // The loop below writes both arrays for indices up to n * n - 1 without further checks.
  if (model.ColorData.size() < cells || model.DotColorData.size() < cells) return;

  // Geometry in the container's local space.
  const platform::Rect frame = containerGridBG->sprite->bounds();
  const float cw = frame.width / static_cast<float>(n);
  const float ch = frame.height / static_cast<float>(n);
  const Vec3 templateScale = cellTemplate->transform().localScale;
  const auto* templateRenderer = cellTemplate->GetComponent<SpriteRenderer>();
  const platform::Rect cellBounds = templateRenderer ? templateRenderer->bounds() : platform::Rect{0, 0, 1, 1};
  const float rw = cellBounds.width;
  const float rh = cellBounds.height;
  // Scales the template so that its bounds fill one cell. With a frame 5 wide, n = 5 and a
  // template of scale 1 whose bounds are 0.5 wide, cw is 1 and the x scale 1 * 1 / 0.5 = 2. The
  // links use the same scale.
  const Vec3 cellScale(templateScale.x * cw / rw, templateScale.y * ch / rh, 1.0f);
  // Offset of the first cell's centre from the middle of the frame: with cw = 1 and n = 5 it is
  // 0.5 - 2.5 = -2, so the columns run from -2 to 2.
  const float o = cw * 0.5f - cw * static_cast<float>(n) * 0.5f;
  const Vec3 origin = container->transform().localPosition;

  // Cells are numbered row by row, a = x + y * n: with n = 5, a = 7 is x = 2, y = 1. PlaceDot
  // computes its index the same way.
  for (int32_t a = 0; a < n * n; ++a) {
    const int32_t x = a % n;
    const int32_t y = a / n;
    const auto ux = static_cast<std::size_t>(x);
    const auto uy = static_cast<std::size_t>(y);
    const Vec3 position(origin.x + cw * static_cast<float>(x) + o, origin.y + ch * static_cast<float>(y) + o, 0.0f);

    GameObject* cell = TakeFromPool(*cellTemplate);
    // Without a copy the square is skipped whole, links included, and its slots stay null.
    if (!cell) continue;
    cell->transform().localScale = cellScale;
    cell->transform().localPosition = position;
    SetCellName(*cell, "bg", x, y);
    bgObjects[ux][uy] = cell;
    SetRenderer(*cell, 1, kTransparent);
    if (auto* box = cell->GetComponent<platform::BoxCollider2D>()) box->size = {rw, rh};
    if (auto* touch = cell->GetComponent<TouchDots>()) {
      touch->tx = x;
      touch->ty = y;
    }
    cell->SetActive(true);
    // Clears what the model held for this square; PlaceDot writes the dot colours afterwards, so
    // the dots have to wait until this loop is done.
    model.ColorData[static_cast<std::size_t>(a)] = 0;
    model.DotColorData[static_cast<std::size_t>(a)] = 0;

    struct LinkSlot {
      const char* prefix;
      float angle;
      std::vector<std::vector<GameObject*>>* grid;
    };
    // One sprite serves all four directions: unturned it points right, and each further quarter
    // turn leads to up, left and down.
    const LinkSlot links[] = {{"linkr", 0.0f, &linkRObjects},
                              {"linku", 90.0f, &linkUObjects},
                              {"linkl", 180.0f, &linkLObjects},
                              {"linkd", 270.0f, &linkDObjects}};
    for (const LinkSlot& slot : links) {
      GameObject* link = TakeFromPool(*linkTemplate);
      if (!link) continue;
      link->transform().localPosition = position;
      link->transform().localScale = cellScale;
      link->transform().localEulerZ = slot.angle;
      SetRenderer(*link, 2, kTransparent);
      SetCellName(*link, slot.prefix, x, y);
      (*slot.grid)[ux][uy] = link;
      link->SetActive(true);
    }
  }

  if (!dotTemplate) return;
  const platform::JsonNode& paths = model.dotPoses;
  for (int32_t k = 0; k < paths.Count(); ++k) {
    const platform::JsonNode& points = paths[k]["v"];
    if (points.Count() == 0) continue;
    for (const int index : {0, points.Count() - 1}) {
      const auto x = Coordinate(points[index]["x"]);
      const auto y = Coordinate(points[index]["y"]);
      if (x && y) PlaceDot(k, *x, *y, animateDots);
    }
  }
}

// Relies on Init having checked dotTemplate and the length of DotColorData, and on the cells being
// in place, since the dot becomes a child of its cell.
void LinkDot::PlaceDot(int32_t pair, int32_t x, int32_t y, bool animate) {
  GameData& model = GameData::Instance();
  const int32_t n = model.bsize;
  // A point outside the board has no cell to stand on: the dot is left out.
  if (x < 0 || y < 0 || x >= n || y >= n) return;
  GameObject* cell = GetBgGO(x, y);
  if (!cell) return;
  GameObject* dot = TakeFromPool(*dotTemplate);
  if (!dot) return;
  dot->SetParent(cell, false);
  dot->transform().localScale = Vec3(0.9f, 0.9f, 0.9f);

  const int32_t colour = PairColour(model, pair);
  const auto id = static_cast<std::size_t>(x + y * n);
  model.DotColorData[id] = colour;
  // A colour outside the palette makes the dot transparent, yet its number stays in DotColorData,
  // where the stroke input reads it.
  const bool inPalette = colour >= 0 && static_cast<std::size_t>(colour) < model.colors.size();
  SetRenderer(*dot, 3, inPalette ? model.colors[static_cast<std::size_t>(colour)] : kTransparent);

  dot->SetName("dot");
  dot->SetActive(true);
  if (animate)
    if (auto* animator = dot->GetComponent<platform::Animator>()) animator->SetTrigger(GameConst::triggerOpen);
}

// Checks both indices against the real grid sizes, so the getters answer null for coordinates off
// the board and before the first build.
GameObject* LinkDot::Slot(const std::vector<std::vector<GameObject*>>& grid, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= grid.size()) return nullptr;
  const auto& column = grid[static_cast<std::size_t>(x)];
  if (static_cast<std::size_t>(y) >= column.size()) return nullptr;
  return column[static_cast<std::size_t>(y)];
}

GameObject* LinkDot::GetLinkGO(BoardCell cell, LinkSide side) const {
  switch (side) {
    case LinkSide::right: return GetLinkRGO(cell.x, cell.y);
    case LinkSide::left: return GetLinkLGO(cell.x, cell.y);
    case LinkSide::up: return GetLinkUGO(cell.x, cell.y);
    case LinkSide::down: return GetLinkDGO(cell.x, cell.y);
  }
  return nullptr;
}

// Resets the pool of the link template alone; cells and dots stay out.
void LinkDot::ResetLineItems() {
  if (linkTemplate) ResetTemplatePool(*linkTemplate);
}

}  // namespace tonepath
