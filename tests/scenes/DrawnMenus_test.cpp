// Menus as a player sees them, drawn by the desktop backend and read back pixel by pixel: the settings
// switches tell on from off at a glance, and a level button's marks keep clear of its number.
#include <algorithm>
#include <string>

#include "core/GlobalState.h"
#include "core/SaveStore.h"
#include "scenes/SwitchLook.h"
#include "tests/scenes/MainRoadFixture.h"

namespace tonepath {
namespace {

using platform::Color32;

class DrawnMenusTest : public test::DrawnRoadFixture {
 protected:
  struct Look {
    double accentShare = 0;  // of the track's pixels
    float knobX = 0;         // the centre of the knob- and icon-coloured pixels, from the track's centre
  };
  // Calls visit(x, y, pixel) for each pixel of the frame inside the canvas rectangle `r` (x and y from the
  // top left).
  template <class Visit>
  static void ForEachPixelIn(const std::vector<Color32>& pixels, const platform::Rect& r, Visit visit) {
    const int top = platform::Screen::kReferenceHeight - static_cast<int>(r.y + r.height);
    for (int y = top; y < top + static_cast<int>(r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        visit(x, y, pixels[static_cast<std::size_t>(y * platform::Screen::kReferenceWidth + x)]);
      }
    }
  }

  // Draws the frame and reads the switch whose track is named `track`.
  Look Read(const std::string& track) {
    EXPECT_TRUE(frame->Draw());
    const platform::Rect r = DrawnRect(track);
    EXPECT_GT(r.width, 0) << track << " is not drawn";
    const Color32 accent = GlobalState::dayMode ? SwitchLook::kAccentDay : SwitchLook::kAccentNight;
    const Color32 ink = GlobalState::dayMode ? GameConst::iconDay : GameConst::iconNight;
    int all = 0, accented = 0, inked = 0;
    double inkX = 0;
    ForEachPixelIn(frame->ReadPixels(), r, [&](int x, int, Color32 p) {
      ++all;
      accented += p == accent ? 1 : 0;
      if (p == ink) {
        ++inked;
        inkX += static_cast<double>(static_cast<float>(x) - (r.x + r.width / 2));
      }
    });
    Look look;
    look.accentShare = static_cast<double>(accented) / all;
    look.knobX = inked > 0 ? static_cast<float>(inkX / inked) : 0;
    return look;
  }
  void ExpectShows(const std::string& track, bool on) {
    const Look look = Read(track);
    const std::string state = std::string(on ? "on" : "off") + (GlobalState::dayMode ? " by day" : " at night");
    if (on) {
      EXPECT_GT(look.accentShare, 0.2) << track << " " << state;
      EXPECT_GT(look.knobX, 20) << track << " " << state;
    } else {
      EXPECT_EQ(look.accentShare, 0) << track << " " << state;
      EXPECT_LT(look.knobX, -20) << track << " " << state;
    }
  }

  // The bounding box, in pixel rows and columns from the top left, of the pixels of exactly `colour`
  // inside the canvas rectangle `r`.
  struct Box {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
  };
  static Box BoxOf(const std::vector<Color32>& pixels, const platform::Rect& r, Color32 colour) {
    Box box;
    ForEachPixelIn(pixels, r, [&](int x, int y, Color32 p) {
      if (p != colour) return;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    });
    return box;
  }
};

// On, the track shows the accent colour and the knob sits at the right end; off, no accent and the knob at
// the left end.
TEST_F(DrawnMenusTest, EachSettingsSwitchShowsOnOrOffInBothThemes) {
  StepSeconds(2.0f);
  Click("menu_button_bg_settings");
  const std::string theme = "optionsDayNightModeButtonImageBG";
  for (int pass = 0; pass < 2; ++pass) {
    for (const char* track : {"optionsSimpleSoundsButtonImageBG", "optionsFieldBGButtonImageBG"}) {
      const auto isOn = [&] {
        return track == std::string("optionsSimpleSoundsButtonImageBG") ? SaveStore::simpleSounds
                                                                        : SaveStore::levelGridBG != 0;
      };
      for (int click = 0; click < 2; ++click) {
        ExpectShows(track, isOn());
        Click(track);
      }
    }
    ExpectShows(theme, !GlobalState::dayMode);
    Click(theme);  // the second pass in the other theme
  }
  ExpectShows(theme, !GlobalState::dayMode);
}

// One-, two- and three-digit numbers with a gold stripe and the hint dot: the stripe lies well below the
// digits and the dot clear of them, by day and at night.
TEST_F(DrawnMenusTest, ALevelButtonsStripeAndHintDotKeepClearOfItsNumber) {
  for (const int level : {8, 58}) {
    SaveStore::levelStatesBeginner[static_cast<std::size_t>(level - 1)] = 3;
    SaveStore::levelUsedHelpBeginner[static_cast<std::size_t>(level - 1)] = true;
  }
  SaveStore::levelStatesEasy[99] = 3;
  SaveStore::levelUsedHelpEasy[99] = true;
  StepSeconds(2.0f);
  Click("menu_button_bg_play");
  struct Case {
    const char* pack;
    const char* button;
    Color32 number;
  };
  const Case cases[] = {{"menu_button_bg_difficulty_beginner", "level8", GameConst::titleLightBeginner},
                        {"menu_button_bg_difficulty_beginner", "level58", GameConst::titleLightBeginner},
                        {"menu_button_bg_difficulty_easy", "level100", GameConst::titleLightEasy}};
  for (const Case& c : cases) {
    Click(c.pack);
    for (int theme = 0; theme < 2; ++theme) {
      ASSERT_TRUE(frame->Draw());
      const std::vector<Color32> pixels = frame->ReadPixels();
      const platform::Rect r = DrawnRect(c.button);
      const std::string where = std::string(c.button) + (GlobalState::dayMode ? " by day" : " at night");
      const Box digits = BoxOf(pixels, r, c.number);
      const Box stripe = BoxOf(pixels, r, Color32{245, 184, 30, 255});
      const Box dot = BoxOf(pixels, r, Color32{235, 235, 235, 255});
      ASSERT_FALSE(digits.empty() || stripe.empty() || dot.empty()) << where;
      EXPECT_GE(stripe.top - digits.bottom, 18) << where << ": the stripe runs into the number";
      const bool apart = dot.bottom + 3 <= digits.top || dot.left >= digits.right + 3;
      EXPECT_TRUE(apart) << where << ": the hint dot touches the number";
      Click("levelsDayNightModeBGButtonImage");
    }
    Click("levelsDifficultyBGButtonImage");
  }
}

}  // namespace
}  // namespace tonepath
