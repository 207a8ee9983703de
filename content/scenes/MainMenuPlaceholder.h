#pragma once
// A stand-in "MainMenu" (build index 0) until the real menu exists: a title and a button that
// starts a game in "PvsP" with the stored settings as they are.
namespace Content {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr int kMainMenuBuildIndex = 0;

void BuildMainMenuPlaceholder();

}  // namespace Content
