/*
 * Checks the SDL clipboard in two states of the video subsystem: not started, where reads give no
 * value and writes are refused, and with a backend open, where the static Clipboard calls reach it
 * and texts come back byte for byte.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlBackend.h"

namespace platform {
namespace {

TEST(SdlClipboard, WithoutVideoNothingIsReadAndNothingSet) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  SdlClipboard clipboard;
  EXPECT_EQ(clipboard.GetText(), std::nullopt);
  EXPECT_FALSE(clipboard.SetText("level"));
}

// Under the offscreen driver SDL keeps the clipboard itself; under X11 it is the desktop's.
TEST(SdlClipboard, TheWindowPutsTheSystemClipboardInPlaceForAsLongAsItIsOpen) {
  Engine engine;
  // Set before the backend opens, and not expected back after it closes: the last check wants an
  // empty text.
  Clipboard::SetText("in memory");
  {
    SdlBackend backend(engine);
    std::string error;
    ASSERT_TRUE(backend.Open("clipboard", error)) << error;
    EXPECT_NE(dynamic_cast<SdlClipboard*>(&Clipboard::Current()), nullptr);
    const std::string texts[] = {"{\"r\":5,\"l\":[]}", "gr\xC3\xBC\xC3\x9F \xE2\x9C\x93", std::string(300000, 'v')};
    for (const std::string& text : texts) {
      ASSERT_TRUE(Clipboard::SetText(text));
      EXPECT_EQ(Clipboard::GetText(), text);
    }
  }
  EXPECT_EQ(dynamic_cast<SdlClipboard*>(&Clipboard::Current()), nullptr) << "headless again: in memory";
  EXPECT_EQ(Clipboard::GetText(), "");
}

}  // namespace
}  // namespace platform
