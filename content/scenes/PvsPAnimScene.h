#pragma once
// "PvsPAnim": the game from a position typed in the menu's custom-game panel, with the
// characters of the animated scenes placed square by square, run by the match controller. Two
// computers play it out with a pause after each move; a colour chosen as "Human" is played by
// touch.
namespace Content {

inline constexpr const char* kPvsPAnimSceneName = "PvsPAnim";
inline constexpr int kPvsPAnimBuildIndex = 6;

void BuildPvsPAnim();

}  // namespace Content
