/*
 * Turns a stroke effect into a repaint or a sound by testing its type in turn; a MoveCounted or
 * WinCheckDue matches no branch and passes without effect.
 */
#include "board/StrokePresentation.h"

#include "audio/AudioManager.h"
#include "board/LinkDot.h"
#include "core/GameData.h"
#include "core/SaveStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tonepath {

namespace {

// Index 0 is accepted, since clearing a background paints colors[0]. A null object, an index
// outside the palette or an object without a sprite renderer leaves the picture as it was.
void Paint(platform::GameObject* object, int32_t colour) {
  const auto& colors = GameData::Instance().colors;
  if (!object || colour < 0 || static_cast<std::size_t>(colour) >= colors.size()) return;
  if (auto* renderer = object->GetComponent<platform::SpriteRenderer>())
    renderer->color = colors[static_cast<std::size_t>(colour)];
}

// Uses the current board size, so an effect has to be presented before another level changes
// bsize, or its cell id would map to different coordinates.
BoardCell At(int32_t cell) { return CellAt(cell, GameData::Instance().bsize); }

}  // namespace

void PresentStrokeEffect(const StrokeEffect& effect, const LinkDot* linkDot) {
  AudioManager* audio = AudioManager::Instance();
  if (const auto* link = std::get_if<stroke::LinkColoured>(&effect)) {
    if (linkDot) Paint(linkDot->GetLinkGO(At(link->cell), link->side), link->colour);
  } else if (const auto* cleared = std::get_if<stroke::CellCleared>(&effect)) {
    if (linkDot) {
      const BoardCell c = At(cleared->cell);
      Paint(linkDot->GetBgGO(c.x, c.y), 0);
    }
  } else if (const auto* tone = std::get_if<stroke::ToneStarted>(&effect)) {
    if (audio) audio->PlayInstrumentTone(tone->colour, tone->step);
  } else if (const auto* joined = std::get_if<stroke::PairJoined>(&effect)) {
    if (audio) {
      audio->PlaySound(SoundId::inGameConnectedDots);
      if (!SaveStore::simpleSounds) audio->PlayInstrumentTone(joined->colour, joined->step);
    }
  } else if (std::holds_alternative<stroke::TonesQueueReset>(effect)) {
    if (audio) audio->ResetInstrumentsQueue();
  }
}

}  // namespace tonepath
