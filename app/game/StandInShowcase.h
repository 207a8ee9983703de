#pragma once
// A "Showcase" scene built from the generated content for as long as the content offers none of
// its own: a board, the 32 pieces of one style in the start position, two characters on the empty
// ranks looping their walk and attack, a camera on White's side, the key light and music.
namespace Game {

inline constexpr int kShowcaseBuildIndex = 6;  // above the game scenes

void RegisterStandInShowcase();
// Starts making the showcase's content on worker threads (call early: the window opens meanwhile).
void WarmShowcaseAssets();

}  // namespace Game
