#include "match/Undo.h"

#include <exception>
#include <string>

#include "match/GameController.h"
#include "match/TakeBackSteps.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

void undo::Start() {
    Bind();
}

bool undo::Bind() {
    if (board)
        return true;
    GameController* controller = gc.Get();
    if (controller == nullptr || !controller->SharedBoard())
        return false;
    board = controller->SharedBoard();
    go = controller->wc == "Human";
    personPlays = go || controller->bc == "Human";
    i = controller->ResumedUndoCount();  // a resumed game keeps the take-backs it had used
    return true;
}

void undo::back() {
    if (Bind() && !personPlays)
        return;
    if (i < 4) {
        test();
        return;
    }
    if (Platform::GameObject* panel = clickadd.Get())
        panel->SetActive(true);
}

bool undo::Allowed(int& plies) const {
    if (!personPlays) {
        plies = 0;
        return false;
    }
    plies =
        PliesToTakeBack(Platform::PlayerPrefs::GetString("undomade"), go, board->History.size());
    return plies > 0;
}

void undo::test() {
    GameController* controller = gc.Get();
    if (controller == nullptr || !Bind() || controller->SharedBoard() != board)
        return;
    // The board belongs to the search while the computer thinks: a press that still arrives
    // (a script, an advert that ends late) is refused like any other.
    if (controller->ComputerMoveInProgress()) {
        Platform::Log::Write("undo refused: the computer is moving");
        return;
    }
    int plies = 0;
    if (!Allowed(plies))
        return;
    controller->BeginTakeBack();
    try {
        for (int ply = 0; ply < plies; ++ply)
            backmethod();
    } catch (const std::exception& e) {
        // The scene and the board disagreed; what was taken back stays taken back.
        Platform::Log::Write(std::string("undo: ") + e.what());
    }
    ++i;
    controller->EndTakeBack();
}

void undo::backmethod() {
    if (!Bind() || board->History.empty())
        return;
    auto* objects = dynamic_cast<IPieceObjects*>(Spawner.Get());
    auto* editor = dynamic_cast<IPieceObjectEditor*>(Spawner.Get());
    if (objects == nullptr || editor == nullptr)
        return;
    const EnginePiece& moved = PieceOn(*board, board->History.back().Move.ToSq());
    Platform::Log::Write(ColorName(moved.Color()));
    Platform::Log::Write(" hai null " + std::to_string(board->History.size()));
    TakeBackLastMove(*board, *objects, *editor);
}

}  // namespace Assets::Project::Kestrix
