#pragma once
// The search depth a computer player takes from the stored settings.
#include "match/StoredKeys.h"

namespace Assets::Project::Kestrix {

inline constexpr int kMinDepth = 1;
inline constexpr int kMaxDepth = 10;

// The integer stored under `setting`, brought into kMinDepth..kMaxDepth. A value outside, a text
// that is no number, or no value at all gives the nearest allowed depth and a warning in the log
// when `usedByComputer` (a person's side never searches, so its depth is not worth a line).
int ReadStoredDepth(const StoredKeys::IntSetting& setting, bool usedByComputer);

}  // namespace Assets::Project::Kestrix
