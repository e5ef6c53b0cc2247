#pragma once

#include <cstdint>

namespace tonepath {

// The music's volume ramp in progress (`AudioManager::SongFadeSelected`).
enum class SongFade : std::int32_t { songFadingIn, songFadingOut, musicFadingOutIn, musicFadingIn, musicFadingOut, none };

}  // namespace tonepath
