#pragma once
// The parts the main menu is built from, one file each.
#include <string>

#include "menus/loading/LoadingScreen.h"
#include "menus/mode/GameStartActions.h"
#include "platform/core/GameObject.h"

namespace Content::MainMenuParts {

// A panel of the menu that is opened from the main screen and leads back to it.
struct Screens {
    Platform::GameObject& canvas;
    Platform::GameObject& mainScreen;
    Menus::GameStartActions& starts;
};

// The three name forms, each followed by its start panel. Returns the three forms, in the order
// two players, against the computer, computer against computer.
struct NameForms {
    Platform::GameObject& twoPlayers;
    Platform::GameObject& againstComputer;
    Platform::GameObject& computerVsComputer;
};
NameForms BuildNameForms(const Screens& screens);

// The two custom-game panels: with characters ("PvsPAnim") and plain ("Game").
struct CustomPanels {
    Platform::GameObject& animated;
    Platform::GameObject& plain;
};
CustomPanels BuildCustomPanels(const Screens& screens);

// The "How to play" button and the panel of hints it slides in and out; `covered` (the main
// screen's other buttons) is hidden while the hints show.
void BuildHelp(Platform::GameObject& mainScreen, Platform::GameObject& covered);

// The saved-games panel ("SavedGamesPanel"), hidden until its button opens it.
Platform::GameObject& BuildSavedGames(const Screens& screens);

// The loading screen, hidden until a start action uses it.
Menus::LoadingScreen& BuildLoadingScreen(Platform::GameObject& mainCanvas);

}  // namespace Content::MainMenuParts
