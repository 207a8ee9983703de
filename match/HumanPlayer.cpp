/*
 * Turns a person's turn into two waits on one semaphore, first for the selection and then for the
 * move. Each release lets one wait through.
 */
#include "match/HumanPlayer.h"

#include "match/MatchController.h"

namespace Assets::Project::Kestrix {

namespace {

// Built by appending: GCC 12 warns falsely about the chain of operator+ on a short literal.
std::string TurnLine(const std::string& side, const std::string& id) {
    std::string line;
    // The fixed parts take 9 characters: "(White) Anna Turn." is 5 + 4 + 9 = 18, within the 19
    // reserved.
    line.reserve(side.size() + id.size() + 10);
    line.append("(").append(side).append(") ").append(id).append(" Turn.");
    return line;
}

}  // namespace

HumanPlayer::HumanPlayer(MatchController& host, std::string id) : host(host), id(std::move(id)) {}

Platform::Task<ChessEngine::Move> HumanPlayer::CalculateNextMove() {
    co_return ChessEngine::Move{};
}

Platform::Task<void> HumanPlayer::SelectPiece() {
    Platform::Task<void> wait = WaitForRelease(semaphore);
    if (IMatchTexts* texts = host.Texts())
        texts->ShowInputInfoText(TurnLine(host.SideName(*this), id));
    return wait;
}

Platform::Task<void> HumanPlayer::DoMove() {
    return WaitForRelease(semaphore);
}

// The coroutine holds only a reference, so the player that owns the semaphore must outlive the
// wait.
Platform::Task<void> HumanPlayer::WaitForRelease(Platform::Semaphore& semaphore) {
    co_await semaphore.WaitAsync();
}

}  // namespace Assets::Project::Kestrix
