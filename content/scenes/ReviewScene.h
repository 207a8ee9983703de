#pragma once
// The scene "Review" (loaded by name): a game's review on the plain board, with the analysis's
// progress, the evaluation graph, the move and its judgement, the previous and next buttons, the
// figures of each side and the way back to the menu.
namespace Content {

inline constexpr const char* kReviewSceneName = "Review";

void BuildReview();

}  // namespace Content
