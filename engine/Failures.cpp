/*
 * Raises std::out_of_range and the engine's IllegalArgumentException with the caller's text as the
 * message, so neither function returns.
 */
#include "engine/Failures.h"

#include <stdexcept>

#include "engine/Exceptions.h"

namespace Assets::Project::ChessEngine::Failures {

void OutOfRange(const char* what) {
    throw std::out_of_range(what);
}

void IllegalArgument(const char* what) {
    throw Exceptions::IllegalArgumentException(what);
}

}  // namespace Assets::Project::ChessEngine::Failures
