#pragma once
// The "Characters" scene: the 32 characters of the animated scenes in the start position on the
// first board, seen from the game's camera on White's side. They stand and fidget; every few
// seconds a white knight walks on the spot, a white pawn strikes and a black pawn dies (and is
// back a little later), so a person can look at and listen to every kind of animation and sound
// without playing a game.
namespace Content {

inline constexpr const char* kCharacterLineupSceneName = "Characters";
inline constexpr int kCharacterLineupBuildIndex = 11;

void BuildCharacterLineup();

}  // namespace Content
