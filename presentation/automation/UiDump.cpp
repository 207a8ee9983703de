#include "presentation/automation/UiDump.h"

#include <vector>

#include "engine/FenWriter.h"
#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace Assets::Project::Kestrix {

namespace {

// The match controller of the active scene, shown or hidden, if it has set up a board.
const MatchController* RunningMatch() {
    const Platform::Scene& scene = Platform::Runtime::Current().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const auto* match = scene.GetRoot(i).GetComponentInChildren<MatchController>();
        if (match != nullptr && match->IsAlive() && match->SharedBoard())
            return match;
    }
    return nullptr;
}

}  // namespace

void WriteVisibleTexts(std::ostream& out) {
    out << "scene: " << Platform::Runtime::Current().ActiveScene().Name() << '\n';
    if (const MatchController* match = RunningMatch()) {
        // While a computer is on turn its search may be working on the board; the position kept
        // after the last move is the same one. Otherwise (a person on turn, after an undo, at the
        // end) the board is read as it stands.
        const IPlayer* onTurn = match->OnTurn();
        const bool searchMayRun = !match->IsOver() && onTurn != nullptr && !onTurn->IsHuman();
        out << "position: "
            << (searchMayRun ? match->PositionAfterLastMove()
                             : ChessEngine::WriteFen(match->Board()))
            << '\n';
    }
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible) {
        const std::string text = control->DisplayText();
        if (!text.empty())
            out << control->GetGameObject().Name() << ": " << text << '\n';
    }
}

}  // namespace Assets::Project::Kestrix
