#pragma once
// The editor scene's own sprites, drawn by code once per process, each when first drawn: the grid cell
// and its dot marker (each one world unit wide, scaled to the cell), the six row backgrounds of the two
// themes, and the shapes of the panels' buttons and fields at the sizes the layout uses. Icons come from
// the menus' sprites.
#include "platform/engine/Sprite.h"

namespace tonepath {

struct EditorSprites {
  platform::SpritePtr gridCell;  // white rounded square
  platform::SpritePtr gridDot;   // white disc with a dark rim, over the cell's colour
  platform::SpritePtr row1Day, row2Day, row3Day, row1Night, row2Night, row3Night;
  platform::SpritePtr panelButton;  // 190 x 90, the load and save buttons
  platform::SpritePtr field;        // 560 x 84, the text field's background
  platform::SpritePtr ring;         // 80 x 80 circle outline, inside a stepper's disc
};

const EditorSprites& GetEditorSprites();

}  // namespace tonepath
