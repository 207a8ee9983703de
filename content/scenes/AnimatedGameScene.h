#pragma once
// The animated game scenes "PvsPFinalAnim" (2: a person against the computer, or two people) and
// "BvsBFinalAnim" (3: the computer against itself): every piece a character that walks, fights
// and dies, run by MatchController. Board, character container, the viewpoints the characters
// turn to, "CurrentWrapper", "gamemanager", "Spawner", highlight, texts, end panel, undo button
// and camera are laid out here.
#include <memory>
#include <vector>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"

namespace Content {

inline constexpr const char* kPvsPFinalAnimSceneName = "PvsPFinalAnim";
inline constexpr int kPvsPFinalAnimBuildIndex = 2;
inline constexpr const char* kBvsBFinalAnimSceneName = "BvsBFinalAnim";
inline constexpr int kBvsBFinalAnimBuildIndex = 3;

// What an animated game scene chooses: how its match runs and how fast its characters walk.
struct AnimatedSceneChoices {
    ::Assets::Project::Kestrix::MatchSettings match;
    float walkSpeed;
};

// Builds the objects of an animated game scene in the active scene of the current runtime, with
// the character templates given (13 entries by piece index). The board is the one "BoardNo"
// names (1..5); any other value keeps the first board.
void BuildAnimatedGameScene(const std::vector<std::shared_ptr<Platform::GameObject>>& templates,
                            const AnimatedSceneChoices& choices);

void BuildPvsPFinalAnim();
void BuildBvsBFinalAnim();

}  // namespace Content
