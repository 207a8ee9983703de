#include "match/Undo.h"

#include <exception>
#include <string>

#include "match/GameController.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;
using Sq = ChessEngine::Square;
using ChessBoardT = ChessEngine::Board;

namespace {

const char* ColorName(ChessEngine::Color color) {
    switch (color) {
        case ChessEngine::White:
            return "White";
        case ChessEngine::Black:
            return "Black";
        default:
            return "Both";
    }
}

const EnginePiece& PieceOn(const ChessBoardT& board, int sq120) {
    const EnginePiece* piece = board.Pieces.at(static_cast<std::size_t>(sq120));
    if (piece == nullptr)
        throw std::logic_error("no piece on " + std::to_string(sq120) + " to put back");
    return *piece;
}

}  // namespace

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
    i = controller->ResumedUndoCount();  // a resumed game keeps the take-backs it had used
    return true;
}

void undo::back() {
    if (i < 4) {
        test();
        return;
    }
    if (Platform::GameObject* panel = clickadd.Get())
        panel->SetActive(true);
}

bool undo::Allowed(int& plies) const {
    const std::string mode = Platform::PlayerPrefs::GetString("undomade");
    const std::size_t n = board->History.size();
    if (mode == "pvsb") {
        // Only while the person is on turn: the computer's answer and the person's move go
        // together, and the computer's opening move as White is never taken back.
        plies = 2;
        return go ? n >= 1 && n % 2 == 0 : n >= 2 && n % 2 == 1;
    }
    if (mode == "pvsp") {
        plies = 1;
        return n >= 1;
    }
    return false;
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
    ChessBoardT& b = *board;
    const Move m = b.History.back().Move;
    const int from = m.FromSq();
    const int to = m.ToSq();

    const EnginePiece& moved = PieceOn(b, to);
    Platform::Log::Write(ColorName(moved.Color()));
    Platform::Log::Write(" hai null " + std::to_string(b.History.size()));

    // Objects are moved while the board still shows the position after the move...
    if (m.IsCastle()) {
        switch (to) {
            case Sq::C1:
                editor->MovePieceObject(PieceOn(b, Sq::D1), ChessBoardT::Sq64(Sq::A1));
                break;
            case Sq::G1:
                editor->MovePieceObject(PieceOn(b, Sq::F1), ChessBoardT::Sq64(Sq::H1));
                break;
            case Sq::C8:
                editor->MovePieceObject(PieceOn(b, Sq::D8), ChessBoardT::Sq64(Sq::A8));
                break;
            case Sq::G8:
                editor->MovePieceObject(PieceOn(b, Sq::F8), ChessBoardT::Sq64(Sq::H8));
                break;
            default:
                break;
        }
    }
    editor->MovePieceObject(moved, ChessBoardT::Sq64(from));

    b.UndoMove();

    // ... and created from the position before it.
    if (m.IsEnPassant()) {
        const int taken = b.OnTurn == ChessEngine::White ? to - 10 : to + 10;
        objects->SpawnPieceObject(PieceOn(b, taken));
    }
    if (m.CapturedPiece())
        objects->SpawnPieceObject(PieceOn(b, to));
    if (m.PromotedPiece()) {
        editor->DestroyPieceObject(PieceOn(b, from));
        objects->SpawnPieceObject(PieceOn(b, from));
    }
}

}  // namespace Assets::Project::Kestrix
