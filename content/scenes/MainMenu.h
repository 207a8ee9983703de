#pragma once
// The main menu, build index 0: the main screen with one button per kind of game, the name forms
// and the custom-game panels each followed by the panel that starts the game, the style panels,
// and the loading screen.
namespace Content {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr int kMainMenuBuildIndex = 0;

void BuildMainMenu();

}  // namespace Content
