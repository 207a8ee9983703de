#include "engine/Board.h"
#include "engine/Failures.h"

namespace Assets::Project::ChessEngine {

void Board::MakeNullMove() {
    History.push_back(ChessEngine::UndoMove{Move(), CastlePerm, EnPassant, FiftyMove,
                                            sideToMoveKingAttacked, StateKey});
    if (EnPassant != Square::None) {
        HashEnPassant();
        EnPassant = Square::None;
    }
    // Positions before a passed turn cannot repeat after it in a real game.
    FiftyMove = 0;
    ++HistoryPly;
    ++Ply;
    OnTurn = static_cast<Color>(OnTurn ^ 1);
    HashSide();
    // The side now to move was not to move in a legal position, so its king is not attacked.
    sideToMoveKingAttacked = 0;
}

void Board::TakeBackNullMove() {
    if (History.empty() || !History.back().Move.IsNone()) {
        Failures::OutOfRange("TakeBackNullMove needs a passed turn to take back");
    }
    const ChessEngine::UndoMove& record = History.back();
    CastlePerm = record.CastlePerm;
    EnPassant = record.EnPassant;
    FiftyMove = record.FiftyMove;
    sideToMoveKingAttacked = record.MoverKingAttacked;
    StateKey = record.StateKey;
    History.pop_back();
    --HistoryPly;
    --Ply;
    OnTurn = static_cast<Color>(OnTurn ^ 1);
}

}  // namespace Assets::Project::ChessEngine
