#pragma once
// The plain game scenes "PvsP" (1), "Game" (4) and "Practices" (5): the same content, with the
// match settings each scene's function chooses. All five boards, plain pieces, the undo with its
// offer, the music and the move sounds.
#include "content/scenes/GameScene.h"

namespace Content {

inline constexpr const char* kPvsPSceneName = "PvsP";
inline constexpr int kPvsPBuildIndex = 1;
inline constexpr const char* kGameSceneName = "Game";
inline constexpr int kGameBuildIndex = 4;
inline constexpr const char* kPracticesSceneName = "Practices";
inline constexpr int kPracticesBuildIndex = 5;

// What the plain game scenes share, with the match settings given.
GameSceneChoices PlainGameSceneChoices(const ::Assets::Project::Kestrix::MatchSettings& match);

void BuildPvsP();
void BuildGame();
void BuildPractices();

}  // namespace Content
