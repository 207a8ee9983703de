#pragma once
// A person at the board. The match loop awaits SelectPiece() and DoMove(); each completes when
// the controller releases the semaphore after a touch was handled. The wait suspends the loop
// without holding any thread.
#include <string>

#include "match/IPlayer.h"
#include "platform/tasks/Semaphore.h"

namespace Assets::Project::Kestrix {

class MatchController;

class HumanPlayer : public IPlayer {
  public:
    HumanPlayer(MatchController& host, std::string id);

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    // Completes at once with an empty move; the loop does not use it.
    Platform::Task<ChessEngine::Move> CalculateNextMove() override;
    // Shows "(White) <Id> Turn." (or Black) and waits for the controller's release.
    Platform::Task<void> SelectPiece() override;
    Platform::Task<void> DoMove() override;
    bool IsHuman() const override { return true; }

    Platform::Semaphore& Semaphore() { return semaphore; }

  private:
    static Platform::Task<void> WaitForRelease(Platform::Semaphore& semaphore);

    MatchController& host;
    std::string id;
    Platform::Semaphore semaphore{0, 1};
};

}  // namespace Assets::Project::Kestrix
