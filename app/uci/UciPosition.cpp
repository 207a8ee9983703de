/*
 * Builds a board from the words of a position command, in stages that each rely on the one before:
 * the FEN text is picked out, checked for form, loaded, normalised, and then the listed moves are
 * played. A failure up to normalisation returns no board and a reason. After that a bad move only
 * cuts the list short, and the board is still returned with a note.
 */
#include "app/uci/UciPosition.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "app/uci/UciFormat.h"
#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/FenFormCheck.h"
#include "engine/Labels.h"
#include "engine/Playability.h"

namespace Kestrix::Uci {

namespace Engine = Assets::Project::ChessEngine;

namespace {

constexpr const char* StartFen = Assets::Project::ChessEngine::kStartPositionFen;

std::string Lowered(std::string text) {
    // tolower is undefined for negative values, so each character is passed as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last) {
    std::string text;
    for (auto word = first; word != last; ++word) {
        if (!text.empty()) {
            text += ' ';
        }
        text += *word;
    }
    return text;
}

// One bit per right, written in FEN order: 5 is 1 + 4 and gives "Kk".
std::string CastlingLetters(int permits) {
    std::string letters;
    for (const auto& [permit, letter] : {std::pair{1, 'K'}, {2, 'Q'}, {4, 'k'}, {8, 'q'}}) {
        if ((permits & permit) != 0) {
            letters += letter;
        }
    }
    return letters;
}

}  // namespace

Engine::Move FindLegalMove(Engine::Board& board, const std::string& text) {
    const std::string wanted = Lowered(text);
    const Engine::MoveList moves = board.GenerateAllMoves();
    for (const Engine::Move& move : moves) {
        // The text is compared first, so MoveExists is asked only about a move that already
        // matches. Lowering the input lets "E7E8Q" find e7e8q.
        if (move.ToString() == wanted && board.MoveExists(move)) {
            return move;
        }
    }
    return Engine::Move();
}

PositionResult BuildPosition(const std::vector<std::string>& words) {
    if (words.empty()) {
        return {nullptr, "position: expected startpos or fen", {}};
    }
    const auto movesWord = std::find(words.begin(), words.end(), "moves");
    std::string fen;
    if (words.front() == "startpos") {
        // Without a moves list movesWord is words.end(), which for a lone "startpos" equals
        // begin() + 1, so both accepted forms pass this one test.
        if (movesWord != words.begin() + 1) {
            return {nullptr, "position: unexpected words after startpos", {}};
        }
        fen = StartFen;
    } else if (words.front() == "fen") {
        // The FEN's fields arrive as separate words and are joined again by single spaces, up to
        // "moves" or the end.
        fen = Joined(words.begin() + 1, movesWord);
        if (fen.empty()) {
            return {nullptr, "position: fen without a FEN", {}};
        }
    } else {
        return {
            nullptr, "position: expected startpos or fen, got " + EscapeForEcho(words.front()), {}};
    }

    const std::string quoted = "'" + EscapeForEcho(fen) + "'";
    // Checked before the board is constructed, so malformed text gets a specific reason and never
    // reaches the constructor.
    if (const auto malformed = Engine::CheckFenForm(fen)) {
        return {nullptr, "refused FEN " + quoted + ": " + *malformed, {}};
    }
    std::shared_ptr<Engine::Board> board;
    try {
        board = std::make_shared<Engine::Board>(fen);
    } catch (const std::exception& error) {
        return {nullptr, "refused FEN " + quoted + ": " + error.what(), {}};
    }
    // GUIs write castling rights and en-passant squares loosely; what no king, rook or double
    // step backs is dropped (and said), anything else unplayable is refused.
    const int writtenCastling = board->CastlePerm();
    const auto writtenEnPassant = board->EnPassant();
    if (const auto reason = Engine::NormalisePosition(*board)) {
        return {nullptr, "refused FEN " + quoted + ": " + *reason, {}};
    }
    std::vector<std::string> notes;
    if (board->CastlePerm() != writtenCastling) {
        notes.push_back("position: castling rights " +
                        CastlingLetters(writtenCastling & ~board->CastlePerm()) +
                        " dropped: their king and rook are not on their home squares");
    }
    if (board->EnPassant() != writtenEnPassant) {
        notes.push_back("position: en-passant square " +
                        Engine::SquareMethods::GetLabel(writtenEnPassant) +
                        " dropped: no pawn has just made a double step past it");
    }

    if (movesWord != words.end()) {
        int played = 0;
        for (auto word = movesWord + 1; word != words.end(); ++word) {
            // Each word is looked up on the board as the earlier moves left it, so the list has to
            // be played in order.
            const Engine::Move move = FindLegalMove(*board, *word);
            // IsNone is tested first, so DoMove is not called with the none move that stands for
            // unmatched text.
            if (move.IsNone() || !board->DoMove(move)) {
                notes.push_back("position: illegal move '" + EscapeForEcho(*word) +
                                "' in the moves list; the position after the " +
                                std::to_string(played) + (played == 1 ? " move" : " moves") +
                                " before it is set, the rest of the list is left out");
                break;
            }
            ++played;
        }
    }
    return {board, {}, notes};
}

}  // namespace Kestrix::Uci
