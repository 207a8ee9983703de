/*
 * Compares the facts a board stores more than once: piece lists, squares, pawn bitboards,
 * material, key and king squares. The squares serve as the reference, from which pieces and
 * material are recounted. The first mismatch throws, so later steps build on earlier ones: the
 * pawn counts use list counts already confirmed, and the en-passant test needs a valid side to
 * move. A normal return means that all ten steps passed.
 */
#include "engine/Board.h"
#include "engine/Exceptions.h"

namespace Assets::Project::ChessEngine {

using Exceptions::BoardIntegrityException;
using Pieces::Piece;
using Pieces::PieceKind;

namespace {

bool IsPawnOf(const Piece* piece, Color color) {
    return piece != nullptr && piece->Kind() == PieceKind::Pawn && piece->Color() == color;
}

}  // namespace

void Board::CheckIntegrity() const {
    // 1. Every listed piece stands where it says, under its own index.
    for (int i = 1; i <= 12; ++i) {
        for (const Piece* p : pieceList.GetList(i)) {
            // The square is tested before it is used as an index into pieces below.
            if (p->Index() != i || !Geometry::IsPlayingSquare(p->StandsOn())) {
                throw BoardIntegrityException();
            }
            const Piece* standing = pieces[p->StandsOn()];
            if (standing == nullptr || standing->Index() != i || standing->Color() != p->Color()) {
                throw BoardIntegrityException();
            }
        }
    }

    // 2. Recount from the squares.
    ChessEngine::Pieces::PieceList recount;
    std::array<int, 2> recountedMaterial{};
    for (int sq64 = 0; sq64 < 64; ++sq64) {
        Piece* piece = pieces[Sq120(ToSquare64(sq64))];
        // Sentinels are no real pieces and would spoil both the counts and the material.
        if (piece == nullptr || piece->Kind() == PieceKind::OffLimits) {
            continue;
        }
        try {
            recount.AddPiece(piece);
        } catch (const std::out_of_range&) {
            throw BoardIntegrityException();  // more pieces of one index than a list can hold
        }
        recountedMaterial[static_cast<std::size_t>(Checked(piece->Color(), 2))] += piece->Value();
    }

    // 3. Piece counts.
    for (int i = 1; i <= 12; ++i) {
        // Step 1 goes from the lists to the squares; a piece that stands on the board but is in no
        // list shows up here as a higher recount.
        if (recount.GetPieceCount(i) != pieceList.GetPieceCount(i)) {
            throw BoardIntegrityException();
        }
    }

    // 4. Pawn counts.
    const int whitePawns = pieceList.GetPieceCount(PieceCode::WhitePawn);
    const int blackPawns = pieceList.GetPieceCount(PieceCode::BlackPawn);
    // Equal totals matter for step 5 too, which looks only at set bits. If 8 bits are set for 8
    // pawns and each bit lies on a pawn, no pawn can lack its bit.
    if (pawns[White].CountBit() != whitePawns || pawns[Black].CountBit() != blackPawns ||
        pawns[Both].CountBit() != whitePawns + blackPawns) {
        throw BoardIntegrityException("Bitboard pawn count inequality");
    }

    // 5. Pawn squares.
    for (int position = 0; position < 64; ++position) {
        const Piece* e = pieces[Sq120(ToSquare64(position))];
        // A clear bit passes without a look at the square; a set bit needs a pawn there, of the
        // right colour for the two single-colour boards.
        const bool fits =
            (!pawns[White].IsSet(position) || IsPawnOf(e, White)) &&
            (!pawns[Black].IsSet(position) || IsPawnOf(e, Black)) &&
            (!pawns[Both].IsSet(position) || (e != nullptr && e->Kind() == PieceKind::Pawn));
        if (!fits) {
            throw BoardIntegrityException("Bitboard bit set on square " + std::to_string(position) +
                                          ", unexpected square content " +
                                          (e == nullptr ? "empty square" : e->ClassName()) +
                                          " found");
        }
    }

    // 6. Material.
    if (recountedMaterial[White] != material[White] ||
        recountedMaterial[Black] != material[Black]) {
        throw BoardIntegrityException("Material inequality");
    }

    // 7. Side to move.
    if (static_cast<unsigned>(onTurn) > 1u) {
        throw BoardIntegrityException("Player on turn can be either white or black, found " +
                                      std::to_string(static_cast<int>(onTurn)));
    }

    // 8. Key.
    const std::uint64_t expected = CalculateStateKey();
    if (expected != stateKey) {
        throw BoardIntegrityException("Expected state key " + std::to_string(expected) +
                                      ", found " + std::to_string(stateKey));
    }

    // 9. En passant.
    if (enPassant != Square::None) {
        // A border square gets OffBoard (99), which equals no rank and so fails the test for
        // either side.
        const int rank =
            Geometry::IsPlayingSquare(enPassant) ? Geometry::RankOf(enPassant) : Geometry::OffBoard;
        // The square lies behind a pawn that has just made its double step: after e2 to e4 it is
        // e3, on rank 3, with Black to move.
        if ((onTurn == White && rank != Rank6) || (onTurn == Black && rank != Rank3)) {
            throw BoardIntegrityException("EnPassant square illegal.");
        }
    }

    // 10. Kings.
    for (const Color color : {White, Black}) {
        const Square square = kings[color];
        // The range test comes before the array access, and a value outside the mailbox is treated
        // like a missing king.
        const Piece* king = static_cast<unsigned>(square) < 120u ? pieces[square] : nullptr;
        if (king == nullptr || king->Kind() != PieceKind::King || king->Color() != color) {
            throw BoardIntegrityException("King position inconsistency");
        }
    }
}

}  // namespace Assets::Project::ChessEngine
