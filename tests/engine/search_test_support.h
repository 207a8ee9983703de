/*
 * Helpers for search tests that let positions be given as FEN and moves as text such as "g1f3".
 * Texts are matched against the board's own generated moves, so a test never assembles a Move by
 * hand.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Board.h"
#include "engine/Move.h"

namespace SearchTestSupport {

namespace Engine = Assets::Project::ChessEngine;

inline constexpr std::string_view StartFen =
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

inline std::shared_ptr<Engine::Board> MakeBoard(std::string_view fen) {
    return std::make_shared<Engine::Board>(fen);
}

// The generated move whose text is `text`, or a none move.
inline Engine::Move GeneratedMove(const Engine::Board& board, std::string_view text) {
    for (const Engine::Move& move : board.GenerateAllMoves()) {
        if (move.ToString() == text) {
            return move;
        }
    }
    return Engine::Move();
}

// Plays the moves given as texts; each must be legal.
inline bool Play(Engine::Board& board, const std::vector<std::string>& moves) {
    for (const std::string& text : moves) {
        const Engine::Move move = GeneratedMove(board, text);
        // Being generated does not make a move legal, so DoMove has the last word. The none test
        // comes first to keep a none move away from it. On failure, the moves already played stay
        // on the board.
        if (move.IsNone() || !board.DoMove(move)) {
            return false;
        }
    }
    return true;
}

inline std::vector<std::string> MoveTexts(const std::vector<Engine::Move>& moves) {
    std::vector<std::string> texts;
    for (const Engine::Move& move : moves) {
        texts.push_back(move.ToString());
    }
    return texts;
}

}  // namespace SearchTestSupport
