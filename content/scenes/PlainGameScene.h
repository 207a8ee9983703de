#pragma once
// The plain game scenes "PvsP" (1), "Game" (4) and "Practices" (5): the same content, with the
// match settings each scene's builder chooses. Boards, piece templates, container,
// materials, texts, end panel, undo button, the two cameras with their buttons and the music are
// laid out here.
#include "match/MatchController.h"

namespace Content {

inline constexpr const char* kPvsPSceneName = "PvsP";
inline constexpr int kPvsPBuildIndex = 1;
inline constexpr const char* kGameSceneName = "Game";
inline constexpr int kGameBuildIndex = 4;
inline constexpr const char* kPracticesSceneName = "Practices";
inline constexpr int kPracticesBuildIndex = 5;

// Builds the objects of a plain game scene in the active scene of the current runtime. The board
// is the one "BoardNo" names (1..5); any other value keeps the first board.
void BuildPlainGameScene(const ::Assets::Project::Kestrix::MatchSettings& settings);

void BuildPvsP();
void BuildGame();
void BuildPractices();

}  // namespace Content
