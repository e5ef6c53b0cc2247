#pragma once
// The transition controller's fields of each menu panel, so that what goes panel by panel (the scene
// builder wiring a panel, the controller hiding every panel or restyling their bars) names the panels
// once. The in-game panel has no bottom-buttons group of its own: its four button sets have theirs.
//
//   for (const FaderPanel& panel : kFaderPanels) Show(fader.*panel.object, false);

#include <array>

#include "menus/ScreenFader.h"

namespace tonepath {

struct FaderPanel {
  platform::GameObject* ScreenFader::*object;
  platform::CanvasGroup* ScreenFader::*group;
  platform::Animator* ScreenFader::*bottomAnimator;
  platform::CanvasGroup* ScreenFader::*bottomButtons;  // nullptr for the in-game panel
  platform::Image* ScreenFader::*bottomBG;
  platform::Image* ScreenFader::*lowBG;
};

inline constexpr FaderPanel kFaderMainPanel{&ScreenFader::menuMainObject,         &ScreenFader::menuMainCanvasGrp,
                                            &ScreenFader::menuMainBottomAnimator, &ScreenFader::menuMainBottomButtons,
                                            &ScreenFader::menuMainBottomBGImage,  &ScreenFader::menuMainLowBGImage};
inline constexpr FaderPanel kFaderDifficultyPanel{
    &ScreenFader::menuDifficultyObject,        &ScreenFader::menuDifficultyCanvasGrp,
    &ScreenFader::menuDifficultyBottomAnimator, &ScreenFader::menuDifficultyBottomButtons,
    &ScreenFader::menuDifficultyBottomBGImage,  &ScreenFader::menuDifficultyLowBGImage};
inline constexpr FaderPanel kFaderLevelsPanel{&ScreenFader::menuLevelsObject,         &ScreenFader::menuLevelsCanvasGrp,
                                              &ScreenFader::menuLevelsBottomAnimator, &ScreenFader::menuLevelsBottomButtons,
                                              &ScreenFader::menuLevelsBottomBGImage,  &ScreenFader::menuLevelsLowBGImage};
inline constexpr FaderPanel kFaderSettingsPanel{
    &ScreenFader::menuSettingsObject,         &ScreenFader::menuSettingsCanvasGrp,
    &ScreenFader::menuSettingsBottomAnimator, &ScreenFader::menuSettingsBottomButtons,
    &ScreenFader::menuSettingsBottomBGImage,  &ScreenFader::menuSettingsLowBGImage};
inline constexpr FaderPanel kFaderInfoPanel{&ScreenFader::menuInfoObject,         &ScreenFader::menuInfoCanvasGrp,
                                            &ScreenFader::menuInfoBottomAnimator, &ScreenFader::menuInfoBottomButtons,
                                            &ScreenFader::menuInfoBottomBGImage,  &ScreenFader::menuInfoLowBGImage};
inline constexpr FaderPanel kFaderInGamePanel{&ScreenFader::menuInGameObject,         &ScreenFader::menuInGameCanvasGrp,
                                              &ScreenFader::menuInGameBottomAnimator, nullptr,
                                              &ScreenFader::menuInGameBottomBGImage,  &ScreenFader::menuInGameLowBGImage};
inline constexpr FaderPanel kFaderFinishPanel{&ScreenFader::menuFinishObject,         &ScreenFader::menuFinishCanvasGrp,
                                              &ScreenFader::menuFinishBottomAnimator, &ScreenFader::menuFinishBottomButtons,
                                              &ScreenFader::menuFinnishBottomBGImage, &ScreenFader::menuFinnishLowBGImage};
inline constexpr FaderPanel kFaderExitPanel{&ScreenFader::menuExitObject,         &ScreenFader::menuExitCanvasGrp,
                                            &ScreenFader::menuExitBottomAnimator, &ScreenFader::menuExitBottomButtons,
                                            &ScreenFader::menuExitBottomBGImage,  &ScreenFader::menuExitLowBGImage};

// Every panel, in the order the controller hides them.
inline constexpr std::array<FaderPanel, 8> kFaderPanels{kFaderMainPanel,     kFaderDifficultyPanel, kFaderLevelsPanel,
                                                        kFaderSettingsPanel, kFaderInfoPanel,       kFaderInGamePanel,
                                                        kFaderFinishPanel,   kFaderExitPanel};

}  // namespace tonepath
