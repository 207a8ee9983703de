#include "engine/Board.h"
#include "engine/Failures.h"

namespace Assets::Project::ChessEngine {

void Board::MakeNullMove() {
    history.push_back(ChessEngine::UndoMove{Move(), castlePerm, enPassant, fiftyMove,
                                            sideToMoveKingAttacked, stateKey});
    if (enPassant != Square::None) {
        HashEnPassant();
        enPassant = Square::None;
    }
    // Positions before a passed turn cannot repeat after it in a real game.
    fiftyMove = 0;
    ++historyPly;
    ++Ply;
    onTurn = static_cast<Color>(onTurn ^ 1);
    HashSide();
    // The side now to move was not to move in a legal position, so its king is not attacked.
    sideToMoveKingAttacked = 0;
}

void Board::TakeBackNullMove() {
    if (history.empty() || !history.back().Move.IsNone()) {
        Failures::OutOfRange("TakeBackNullMove needs a passed turn to take back");
    }
    const ChessEngine::UndoMove& record = history.back();
    castlePerm = record.CastlePerm;
    enPassant = record.EnPassant;
    fiftyMove = record.FiftyMove;
    sideToMoveKingAttacked = record.MoverKingAttacked;
    stateKey = record.StateKey;
    history.pop_back();
    --historyPly;
    --Ply;
    onTurn = static_cast<Color>(onTurn ^ 1);
}

}  // namespace Assets::Project::ChessEngine
