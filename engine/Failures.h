#pragma once

// Raising the engine's errors from the inner loops: out of line and marked cold, so that the
// rarely taken error paths do not crowd the code that runs millions of times per second.
namespace Assets::Project::ChessEngine::Failures {

[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void OutOfRange(const char* what);
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void IllegalArgument(const char* what);

}  // namespace Assets::Project::ChessEngine::Failures
