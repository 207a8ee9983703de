// Taking moves back in the animated match (the undo component asks for it).
#include "match/ComputerPlayer.h"
#include "match/GameController1.h"
#include "match/TakeBackViews.h"

namespace Assets::Project::Kestrix {

bool GameController1::ComputerMoveInProgress() const {
    for (const auto& player : Players())
        if (const auto* bot = dynamic_cast<const ComputerPlayer*>(player.get());
            bot != nullptr && bot->RunningSearch())
            return true;
    const IPlayer* player = OnTurn();
    return !IsOver() && player != nullptr && !player->IsHuman();
}

void GameController1::BeginTakeBack() {
    if (IsOver())
        return;  // the loop has ended; nobody waits
    if (const EnginePiece* selected = SelectedPiece())
        DoMove(selected->Square());  // a deselection, which lets the waiting person go
    else
        ReleaseHumanSemaphore();
}

void GameController1::EndTakeBack() {
    TakenBack();
    // The last search report was about a move that is gone.
    if (IMatchTexts* texts = Texts())
        texts->SetSearchInfo("");
    // A person's selection raised `Pause`; with every character standing nothing is being shown.
    if (IMoveReadiness* flags = Readiness())
        flags->SetPause(false);
    if (!IsOver())
        return;
    ReopenGame();
    if (auto* panel = dynamic_cast<IEndPanel*>(UiController.Get()))
        panel->CloseEndPanel();
    if (auto* input = dynamic_cast<IBoardInputReopen*>(EventManager.Get()))
        input->UnblockEvents();
    StartGame();
}

}  // namespace Assets::Project::Kestrix
