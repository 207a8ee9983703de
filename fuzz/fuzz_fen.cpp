// Any text given to the FEN form check, to the FEN reader and then to the playability check: the
// form check either passes or names a reason, the reader either builds a board or refuses with
// its FEN error, the playability check either passes or names a reason, and nothing else may
// happen (no crash, no sanitizer report, no other exception). Every text the form check passes
// must be read by the board, with the side to move and the castling rights it names. A playable
// position is then driven a little further: its moves are made and taken back, and the bookkeeping
// must agree before and after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "engine/Board.h"
#include "engine/Exceptions.h"
#include "engine/FenFormCheck.h"
#include "engine/Playability.h"

namespace {

using namespace Assets::Project::ChessEngine;

[[noreturn]] void Fault() {
    std::abort();
}

void Exercise(Board& board) {
    const std::uint64_t key = board.StateKey();
    for (const Move& move : board.GenerateAllMoves()) {
        if (board.DoMove(move)) {
            board.CheckIntegrity();
            board.UndoMove();
        }
    }
    if (board.StateKey() != key || !board.History().empty()) {
        Fault();
    }
}

// A text of the right form is read as written: no reader error, and the side it names.
void ReadWellFormed(std::string_view fen) {
    try {
        const Board board(fen);
        const std::size_t sideAt = fen.find(' ') + 1;
        const std::string_view castling =
            fen.substr(sideAt + 2, fen.find(' ', sideAt + 2) - sideAt - 2);
        int permit = 0;
        for (const char c : castling) {
            permit |= c == 'K' ? 1 : c == 'Q' ? 2 : c == 'k' ? 4 : c == 'q' ? 8 : 0;
        }
        if (board.OnTurn() != (fen[sideAt] == 'w' ? White : Black) ||
            board.CastlePerm() != permit) {
            Fault();
        }
    } catch (...) {
        Fault();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fen(reinterpret_cast<const char*>(data), size);
    bool wellFormed = false;
    try {
        wellFormed = !CheckFenForm(fen).has_value();
    } catch (...) {
        Fault();
    }
    if (wellFormed) {
        ReadWellFormed(fen);
    }
    try {
        Board board(fen);
        (void)board.ToString();
        try {
            board.CheckIntegrity();
        } catch (const Exceptions::BoardIntegrityException&) {
            // a FEN may name an impossible en-passant square or leave out a king
        }
        if (!CheckPlayable(board).has_value()) {
            board.CheckIntegrity();  // a playable position is always sound
            Exercise(board);
        }
        Board normalised(fen);
        if (!NormalisePosition(normalised).has_value()) {
            normalised.CheckIntegrity();
            Exercise(normalised);
        }
    } catch (const Exceptions::FENFormatException& error) {
        if (std::string_view(error.what()) != "FEN parsing error. Try again.") {
            Fault();
        }
    } catch (...) {
        Fault();
    }
    return 0;
}
