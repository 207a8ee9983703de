#pragma once
// The animated game scenes "PvsPFinalAnim" (2: a person against the computer, or two people) and
// "BvsBFinalAnim" (3: the computer against itself): every piece a character that walks, fights
// and dies, run by the match controller with characters, on the stored board alone, with the undo
// and its offer.
namespace Content {

inline constexpr const char* kPvsPFinalAnimSceneName = "PvsPFinalAnim";
inline constexpr int kPvsPFinalAnimBuildIndex = 2;
inline constexpr const char* kBvsBFinalAnimSceneName = "BvsBFinalAnim";
inline constexpr int kBvsBFinalAnimBuildIndex = 3;

void BuildPvsPFinalAnim();
void BuildBvsBFinalAnim();

}  // namespace Content
