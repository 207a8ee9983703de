#pragma once
// The "Showcase" scene: a board, all 32 pieces of one style in the starting position, two
// characters looping their walk and their attack (with their footsteps and blows), a camera on
// White's side, a key light and music. It is how a person checks the generated content by eye.
namespace Content {

inline constexpr const char* kShowcaseSceneName = "Showcase";
// Above the game scenes (0..5) and with room for the scene loaded by name only.
inline constexpr int kShowcaseBuildIndex = 10;

struct ShowcaseOptions {
    int pieceStyle = 0;  // 0 (default) .. 5
    int boardNo = 1;     // 1..5
    int musicTrack = 0;  // 0..4
};

// Builds the scene's objects in the active scene of the current runtime.
void BuildShowcase(const ShowcaseOptions& options = {});

}  // namespace Content
