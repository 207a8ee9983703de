#pragma once
// The "Showcase" scene: a board, all 32 pieces of one style in the starting position, two
// characters looping their walk and their attack (with their footsteps and blows), a camera on
// White's side, a key light and music; it steps through every piece style and board in turn. It
// is how a person checks the generated content by eye.
namespace Content {

inline constexpr const char* kShowcaseSceneName = "Showcase";
// Above the game scenes (0..5) and with room for the scene loaded by name only.
inline constexpr int kShowcaseBuildIndex = 10;

struct ShowcaseOptions {
    int pieceStyle = 0;  // 0 (default) .. 5
    int boardNo = 1;     // 1..5
    int musicTrack = 0;  // 0..4
    // The scene moves on to the next piece style and board this often; 0 keeps the first look.
    float cycleSeconds = 10.0f;
};

// Builds the scene's objects in the active scene of the current runtime.
void BuildShowcase(const ShowcaseOptions& options = {});

}  // namespace Content
