#pragma once
// Shows and plays one effect of the stroke logic: link and cell colours on the board view, tones, the
// connect sound and the tone queue through the audio manager's instance. The move counter and the win
// check belong to the stroke input that owns the logic, so they are left to it.

#include "board/StrokeLogic.h"

namespace tonepath {

class LinkDot;

void PresentStrokeEffect(const StrokeEffect& effect, const LinkDot* linkDot);

}  // namespace tonepath
