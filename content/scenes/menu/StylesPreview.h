#pragma once
// "StylesPreview": the style panels open on their own, with the music and its buttons, so a
// person (or a screenshot) can look at every piece style and board without going through the
// menu. Every 40 frames it presses PieceNext and BoardNext, so the picture after 40 k + 30
// frames shows piece style k (up to 5) and board k + 1 (up to 5). Loaded by name only.
namespace Content {

inline constexpr const char* kStylesPreviewSceneName = "StylesPreview";
inline constexpr int kStylesPreviewFramesPerStep = 40;

void BuildStylesPreview();

}  // namespace Content
