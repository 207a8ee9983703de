/*
 * Copies a board into plain values, so that a test can take one snapshot before a move and one
 * after its take-back and compare them. The snapshot keeps no pointer into the board and stays as
 * it was while the board changes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "engine/Board.h"

namespace EngineTests {

// Every field that making and taking back a move must restore, compared by value: the square
// array by piece index (a take-back may bring back another object of the same index).
struct BoardState {
    std::array<int, 120> squares{};
    std::array<int, 13> counts{};
    std::array<std::uint64_t, 3> pawns{};
    std::array<int, 2> kings{};
    std::array<int, 2> material{};
    int onTurn = 0;
    int enPassant = 0;
    int castlePerm = 0;
    int fiftyMove = 0;
    int historyPly = 0;
    int ply = 0;
    std::uint64_t stateKey = 0;
    std::size_t records = 0;

    static BoardState Of(const Assets::Project::ChessEngine::Board& board) {
        BoardState state;
        for (std::size_t sq = 0; sq < 120; ++sq) {
            const auto* piece = board.PieceAt(sq);
            // A null pointer means an empty square and is stored as 0.
            state.squares[sq] = piece == nullptr ? 0 : piece->Index();
        }
        for (int i = 0; i < 13; ++i) {
            state.counts[static_cast<std::size_t>(i)] = board.PieceList().GetPieceCount(i);
        }
        for (std::size_t c = 0; c < 3; ++c) {
            state.pawns[c] =
                board.Pawns(static_cast<Assets::Project::ChessEngine::Color>(c)).Value();
        }
        using Assets::Project::ChessEngine::Black;
        using Assets::Project::ChessEngine::White;
        state.kings = {ToInt(board.KingSquare(White)), ToInt(board.KingSquare(Black))};
        state.material = {board.Material(White), board.Material(Black)};
        state.onTurn = board.OnTurn();
        state.enPassant = ToInt(board.EnPassant());
        state.castlePerm = board.CastlePerm();
        state.fiftyMove = board.FiftyMove();
        state.historyPly = board.HistoryPly();
        state.ply = board.Ply;
        state.stateKey = board.StateKey();
        // Only the number of history records is kept, so histories of equal length compare equal
        // whatever they contain.
        state.records = board.History().size();
        return state;
    }

    // A new field joins this comparison by itself, but Of must fill it too, or both sides keep the
    // default and always match.
    friend bool operator==(const BoardState&, const BoardState&) = default;
    // Prints a summary only: snapshots that differ just in squares or counts give the same text.
    // The "ply" shown is historyPly.
    friend std::ostream& operator<<(std::ostream& out, const BoardState& state) {
        return out << "{key " << state.stateKey << ", ply " << state.historyPly << ", turn "
                   << state.onTurn << ", ep " << state.enPassant << ", castle " << state.castlePerm
                   << "}";
    }
};

}  // namespace EngineTests
