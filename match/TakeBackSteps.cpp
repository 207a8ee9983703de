/*
 * Decides how many plies a take-back covers and reverses one ply on the board and among the piece
 * objects. In TakeBackLastMove, UndoMove is the turning point: the same PieceOn lookup answers
 * from the position after the move above it and from the one before the move below it.
 */
#include "match/TakeBackSteps.h"

#include <stdexcept>

namespace Assets::Project::Kestrix {

using ChessEngine::Move;
using Sq = ChessEngine::Square;
using ChessBoardT = ChessEngine::Board;

int PliesToTakeBack(const std::string& mode, bool whiteIsPerson, std::size_t historySize) {
    const std::size_t n = historySize;
    if (mode == "pvsb") {
        // An even count means White is on turn, given that White moved first. With a person as
        // White, 2 plies give 2 and 3 give 0; with a person as Black, 3 give 2, while 1 is just
        // the computer's opening move and gives 0.
        const bool personOnTurn = whiteIsPerson ? n >= 1 && n % 2 == 0 : n >= 2 && n % 2 == 1;
        return personOnTurn ? 2 : 0;
    }
    if (mode == "pvsp")
        return n >= 1 ? 1 : 0;
    return 0;
}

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
    const EnginePiece* piece = board.PieceAt(sq120);
    if (piece == nullptr)
        throw std::logic_error("no piece on " + std::to_string(sq120) + " to put back");
    return *piece;
}

void TakeBackLastMove(ChessBoardT& b, IPieceObjects& objects, IPieceObjectEditor& editor) {
    if (b.History().empty())
        return;
    // A copy, because m is still read after UndoMove has taken the move back.
    const Move m = b.History().back().Move;
    const int from = m.FromSq();
    const int to = m.ToSq();

    // Objects are moved while the board still shows the position after the move...
    if (m.IsCastle()) {
        // The king's target square tells which rook to move: for G1 it stands on F1 and returns to
        // H1.
        switch (ChessEngine::ToSquare(to)) {
            case Sq::C1:
                editor.MovePieceObject(PieceOn(b, ChessEngine::ToInt(Sq::D1)),
                                       ChessBoardT::Sq64(Sq::A1));
                break;
            case Sq::G1:
                editor.MovePieceObject(PieceOn(b, ChessEngine::ToInt(Sq::F1)),
                                       ChessBoardT::Sq64(Sq::H1));
                break;
            case Sq::C8:
                editor.MovePieceObject(PieceOn(b, ChessEngine::ToInt(Sq::D8)),
                                       ChessBoardT::Sq64(Sq::A8));
                break;
            case Sq::G8:
                editor.MovePieceObject(PieceOn(b, ChessEngine::ToInt(Sq::F8)),
                                       ChessBoardT::Sq64(Sq::H8));
                break;
            default:
                break;
        }
    }
    editor.MovePieceObject(PieceOn(b, to), ChessBoardT::Sq64(from));

    b.UndoMove();

    // ... and created from the position before it.
    if (m.IsEnPassant()) {
        // After the undo the side on turn is the one that captured, and the pawn it took stood one
        // rank behind the target: for White capturing onto d6 that is d5, to - 10.
        const int taken = b.OnTurn() == ChessEngine::White ? to - 10 : to + 10;
        objects.SpawnPieceObject(PieceOn(b, taken));
    }
    if (m.CapturedPiece())
        objects.SpawnPieceObject(PieceOn(b, to));
    if (m.PromotedPiece()) {
        // The object on this square is still the promoted piece, moved here before the undo, while
        // the board already has the pawn; it goes before the pawn's object is created.
        editor.DestroyPieceObject(PieceOn(b, from));
        objects.SpawnPieceObject(PieceOn(b, from));
    }
}

}  // namespace Assets::Project::Kestrix
