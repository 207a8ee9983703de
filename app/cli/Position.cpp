/*
 * Turns an optional FEN argument into a board for the commands, in three degrees of strictness.
 * Each reader starts from the same form check and parse; one then demands a playable position,
 * another first drops unbacked rights and reports that on stderr. Refusals leave as
 * PositionRefused.
 */
#include "app/cli/Position.h"

#include <iostream>
#include <utility>

#include "engine/Exceptions.h"
#include "engine/FenFormCheck.h"
#include "engine/Labels.h"
#include "engine/Playability.h"

namespace Kestrix::Cli {

using Assets::Project::ChessEngine::Board;

namespace {

std::shared_ptr<Board> Read(std::string_view fen) {
    // The reader would make some position of almost any text; a typed FEN must say exactly what
    // it means.
    if (const auto reason = Assets::Project::ChessEngine::CheckFenForm(fen)) {
        throw PositionRefused("FEN refused: " + *reason + ".");
    }
    // Text that passes the form check can still be refused by the board's own reader.
    try {
        return std::make_shared<Board>(fen);
    } catch (const Assets::Project::ChessEngine::Exceptions::FENFormatException& error) {
        throw PositionRefused(error.what());
    }
}

std::shared_ptr<Board> Playable(std::shared_ptr<Board> board) {
    if (const auto reason = Assets::Project::ChessEngine::CheckPlayable(*board)) {
        throw PositionRefused(*reason);
    }
    return board;
}

}  // namespace

std::shared_ptr<Board> ReadPositionArgument(Arguments positional, std::size_t index) {
    // An argument given as "" still counts as present, so it goes to the form check and does not
    // fall back to the start position.
    return Read(index < positional.size() ? positional[index] : StartPosition);
}

std::shared_ptr<Board> ReadPlayablePositionArgument(Arguments positional, std::size_t index) {
    return Playable(ReadPositionArgument(positional, index));
}

std::shared_ptr<Board> ReadNormalisedPositionArgument(Arguments positional, std::size_t index) {
    auto board = ReadPositionArgument(positional, index);
    // NormalisePosition changes the board in place, so the written values are saved first to tell
    // afterwards what was dropped.
    const int writtenCastling = board->CastlePerm();
    const auto writtenEnPassant = board->EnPassant();
    if (const auto reason = Assets::Project::ChessEngine::NormalisePosition(*board)) {
        throw PositionRefused(*reason);
    }
    if (board->CastlePerm() != writtenCastling) {
        std::string letters;
        // Picks the bits that were set before and are clear now: 15 written and 13 left gives 15 &
        // ~13 = 2, printed as "Q".
        for (const auto& [permit, letter] : {std::pair{1, 'K'}, {2, 'Q'}, {4, 'k'}, {8, 'q'}}) {
            if ((writtenCastling & ~board->CastlePerm() & permit) != 0) {
                letters += letter;
            }
        }
        std::cerr << "castling rights " << letters
                  << " dropped: their king and rook are not on their home squares\n";
    }
    if (board->EnPassant() != writtenEnPassant) {
        std::cerr << "en-passant square "
                  << Assets::Project::ChessEngine::SquareMethods::GetLabel(writtenEnPassant)
                  << " dropped: no pawn has just made a double step past it\n";
    }
    return board;
}

void ExpectAtMost(Arguments positional, std::size_t count) {
    if (positional.size() > count) {
        throw BadUsage("too many arguments (a FEN is one argument: quote it)");
    }
}

}  // namespace Kestrix::Cli
