#pragma once
// The sprites of the menus, drawn by code once per process, each when first drawn: rounded cards and bars at the sizes the
// layout uses (so corners are never stretched), icon glyphs, star and stripe medals, hint dots, the
// padlock and the game logo, each in its day and night form where the theme swaps sprites.
#include "platform/engine/Color.h"
#include "platform/engine/Sprite.h"

namespace tonepath {

struct MenuSprites {
  // Cards and bars.
  platform::SpritePtr wideButton;    // 900 x 150, the main and difficulty menus' buttons
  platform::SpritePtr smallButton;   // 260 x 110, a captioned button inside a card
  platform::SpritePtr roundButton;   // 170 x 170 circle, the icon buttons of the bars
  platform::SpritePtr switchTrack;   // 220 x 110 pill, the track of a settings switch
  platform::SpritePtr levelButton;   // 120 x 120 rounded square, scaled to the grid's cells
  platform::SpritePtr levelButtonPlate;  // the opaque face inside its rim, under the number
  platform::SpritePtr card;          // 960 x 1000 rounded card, white: the finish, settings and exit bodies
  platform::SpritePtr dialogCard;    // 960 x 560 rounded card, white: the reset dialog's body
  platform::SpritePtr bottomRowWhite, bottomRowBlack;  // 1080 x 260, rounded upper corners (the dock)
  platform::SpritePtr lowRowWhite, lowRowBlack;        // 1080 x 440, rounded lower corners (the top bar)
  platform::SpritePtr deepWhite, deepBlack;            // the screen background
  platform::SpritePtr coverUpWhite, coverUpBlack;      // a thin edge line
  // Icons, white: tinted by their image's colour.
  platform::SpritePtr home, restart, hint, next, back, levels, settings, exit, editor, check, cross;
  platform::SpritePtr soundOn, soundOff, simpleOn, simpleOff, day, night, sparkle, badge, fullscreen, clean;
  // Coloured as they are (the theme does not recolour them).
  platform::SpritePtr starGold, starSilver, starBronze;
  platform::SpritePtr stripeWhite, stripeBronze, stripeSilver, stripeGold;
  platform::SpritePtr dotBlack, dotWhite;
  platform::SpritePtr lock;
  platform::SpritePtr fieldGridDay, fieldTransDay, fieldGridNight, fieldTransNight;
  platform::SpritePtr logoDay, logoNight;
  platform::SpritePtr screenCover;  // white, larger than the camera's view: the fader's overlay
};

// Made on first use; made again when a glyph renderer has been installed since (icons need it).
const MenuSprites& GetMenuSprites();

}  // namespace tonepath
