/*
 * Mirrors a match on a board of its own and keeps the standard notation of its moves beside it.
 * Follow sets up the start position through Reset and plays the resumed moves; Apply and
 * TakeBackTo then move the board and the notation list together, one entry for each ply.
 */
#include "presentation/record/GameReplay.h"

#include <stdexcept>

#include "engine/FenWriter.h"
#include "engine/San.h"
#include "match/MatchController.h"
#include "platform/log/Log.h"

namespace Assets::Project::Kestrix {

namespace ChessEngine = Assets::Project::ChessEngine;

bool GameReplay::Follow(const MatchController& match) {
    if (IsStarted())
        return true;
    if (!match.SharedBoard() || match.PositionAfterLastMove().empty())
        return false;
    try {
        // Reset throws on a FEN the board refuses; here that becomes false, so callers may try
        // again later.
        Reset(match.StartFen());
    } catch (const std::exception& e) {
        Platform::Log::Write(e.what());
        return false;
    }
    for (const ChessEngine::Move& move : match.ResumedMoves())
        Apply(move);
    return true;
}

void GameReplay::Reset(const std::string& fen) {
    try {
        // The new board is built before anything is replaced, so a refused FEN leaves the previous
        // game whole.
        board = std::make_unique<ChessEngine::Board>(fen);
    } catch (const std::exception& e) {
        throw std::invalid_argument("game record: \"" + fen + "\": " + e.what());
    }
    startFen = fen;
    san.clear();
}

bool GameReplay::Apply(const ChessEngine::Move& move) {
    if (!board)
        return false;
    for (const ChessEngine::Move& legal : ChessEngine::LegalMoves(*board)) {
        if (!legal.Equals(move))
            continue;
        // Notation depends on the position before the move, so it must be written before DoMove.
        san.push_back(ChessEngine::ToSan(*board, legal));
        board->DoMove(legal);
        return true;
    }
    return false;
}

bool GameReplay::TakeBackTo(const std::string& fen) {
    if (!board)
        return false;
    std::size_t plies = 0;
    std::vector<ChessEngine::Move> undone;
    while (ChessEngine::WriteFen(*board) != fen) {
        if (board->History().empty()) {
            // No earlier position matches: replay what was taken and leave the copy as it was.
            for (auto it = undone.rbegin(); it != undone.rend(); ++it)
                board->DoMove(*it);
            return false;
        }
        undone.push_back(board->History().back().Move);
        board->UndoMove();
        ++plies;
    }
    // Ten entries with two plies undone leave eight; nothing is cut if the position already
    // matched.
    san.resize(san.size() - plies);
    return true;
}

ChessEngine::Move GameReplay::LastMove() const {
    if (!board || board->History().empty())
        return ChessEngine::Move{};
    return board->History().back().Move;
}

}  // namespace Assets::Project::Kestrix
