/*
 * Tests a position in a fixed order and gives back the first reason for refusing it, or an empty
 * optional when every test passes. The order matters: the side to move and the single king of each
 * side are settled first, because the later tests on king distance and attack rely on them.
 * NormalisePosition clears castling and en-passant rights by the same two predicates that
 * CheckPlayable refuses them by, then hands the board to CheckPlayable.
 */
#include "engine/Playability.h"

#include <array>
#include <utility>

#include "engine/Labels.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Sq = ChessEngine::Square;

namespace {

constexpr std::string_view Prefix = "Position not playable: ";

// Ties one bit of the castling mask to the squares its king and rook must still stand on; the
// letter only serves the message.
struct CastlingRight {
    int permit;
    char letter;
    Color color;
    Square kingSquare;
    Square rookSquare;
};
constexpr std::array<CastlingRight, 4> CastlingRights = {{
    {WhiteKingCastling, 'K', White, Sq::E1, Sq::H1},
    {WhiteQueenCastling, 'Q', White, Sq::E1, Sq::A1},
    {BlackKingCastling, 'k', Black, Sq::E8, Sq::H8},
    {BlackQueenCastling, 'q', Black, Sq::E8, Sq::A8},
}};

bool Holds(const Board& board, Square square, PieceCode code) {
    const Piece* piece = board.PieceAt(square);
    return piece != nullptr && piece->Code() == code;
}

bool IsEmpty(const Board& board, Square square) {
    return board.PieceAt(square) == nullptr;
}

// The white codes are recoloured through WithColor, so one test serves all four rows of the table.
bool IsBacked(const Board& board, const CastlingRight& right) {
    return Holds(board, right.kingSquare, WithColor(PieceCode::WhiteKing, right.color)) &&
           Holds(board, right.rookSquare, WithColor(PieceCode::WhiteRook, right.color));
}

// The pawn of the side not to move that has just gone two squares forward passed over the
// en-passant square: it stands one square beyond it, and the square it came from is empty.
bool IsExplained(const Board& board) {
    const Square ep = board.EnPassant();
    // An unset or off-board value ends here, before the neighbouring squares are looked up.
    if (!Geometry::IsPlayingSquare(ep) || !IsEmpty(board, ep)) {
        return false;
    }
    // One rank is a step of 10. After e7-e5 White is to move and the square is e6: a black pawn
    // must stand on e5 (e6 - 10) and e7 (e6 + 10) must be empty. The rank test comes first, so
    // both neighbours lie on the board.
    if (board.OnTurn() == White) {
        return Geometry::RankOf(ep) == Rank6 && Holds(board, ep - 10, PieceCode::BlackPawn) &&
               IsEmpty(board, ep + 10);
    }
    if (board.OnTurn() == Black) {
        return Geometry::RankOf(ep) == Rank3 && Holds(board, ep + 10, PieceCode::WhitePawn) &&
               IsEmpty(board, ep - 10);
    }
    return false;
}

std::string Refusal(const std::string& reason) {
    return std::string(Prefix) + reason + ".";
}

}  // namespace

std::optional<std::string> CheckPlayable(const Board& board) {
    if (board.OnTurn() != White && board.OnTurn() != Black) {
        return Refusal("no side to move");
    }
    for (const Color color : {White, Black}) {
        const std::string name = color == White ? "white" : "black";
        const int kings = board.PieceList().GetPieceCount(WithColor(PieceCode::WhiteKing, color));
        if (kings == 0) {
            return Refusal("no " + name + " king");
        }
        if (kings > 1) {
            return Refusal("more than one " + name + " king");
        }
    }
    // Black's piece indices are White's plus 6, so 1 and 7 are the two pawn lists.
    for (const int pawnIndex : {1, 7}) {
        for (const Piece* pawn : board.PieceList().GetList(pawnIndex)) {
            const int rank = Board::GetRank(pawn->Square());
            if (rank == Rank1 || rank == Rank8) {
                return Refusal("pawn on the first or last rank (" +
                               SquareMethods::GetLabel(pawn->Square()) + ")");
            }
        }
    }
    // A promotion adds a piece to the board's list of its kind, which has a fixed length. A game
    // from the start never comes near it; a typed position with, say, ten queens and a pawn
    // could.
    for (const Color color : {White, Black}) {
        const int offset = color == White ? 0 : 6;
        const int pawns = board.PieceList().GetPieceCount(1 + offset);
        for (const auto& [kind, name] : {std::pair{2, "knights"}, std::pair{3, "bishops"},
                                         std::pair{4, "rooks"}, std::pair{5, "queens"}}) {
            // Each pawn could become this same kind, so all pawns are added to every kind in turn:
            // 3 queens and 8 pawns count as 11. Reaching the limit exactly is still allowed.
            if (board.PieceList().GetPieceCount(kind + offset) + pawns >
                Constants::MaxSamePieceCount) {
                return Refusal(std::string("more than ") +
                               std::to_string(Constants::MaxSamePieceCount) + " " +
                               (color == White ? "white " : "black ") + name +
                               " counting the pawns that may promote");
            }
        }
    }
    for (const CastlingRight& right : CastlingRights) {
        if ((board.CastlePerm() & right.permit) != 0 && !IsBacked(board, right)) {
            return Refusal(std::string("castling right ") + right.letter + " without the " +
                           (right.color == White ? "white" : "black") + " king on " +
                           SquareMethods::GetLabel(right.kingSquare) + " and rook on " +
                           SquareMethods::GetLabel(right.rookSquare));
        }
    }
    // The loop above looks only at the permits in the table, so a stray higher bit needs its own
    // test: a mask of 15 passes here, 16 does not.
    if ((board.CastlePerm() & ~15) != 0) {
        return Refusal("castling rights out of range");
    }
    if (board.EnPassant() != Sq::None && !IsExplained(board)) {
        // The value may lie outside the playing squares; the message then shows the raw number
        // instead of a label.
        const std::string square = Geometry::IsPlayingSquare(board.EnPassant())
                                       ? SquareMethods::GetLabel(board.EnPassant())
                                       : std::to_string(ToInt(board.EnPassant()));
        return Refusal("en-passant square " + square +
                       " without a pawn that has just made its double step");
    }
    // Kings side by side would each be in check; said as such, it tells what to fix.
    const Square whiteKing = board.KingSquare(White);
    const Square blackKing = board.KingSquare(Black);
    // Touching means both differences lie within -1 to 1: d4 and e5 give -1 and -1 and are
    // refused, while e1 and g1 are two files apart and pass.
    const int fileApart =
        Board::FileBoard[IndexOf(whiteKing)] - Board::FileBoard[IndexOf(blackKing)];
    const int rankApart = Board::GetRank(ToInt(whiteKing)) - Board::GetRank(ToInt(blackKing));
    if (fileApart >= -1 && fileApart <= 1 && rankApart >= -1 && rankApart <= 1) {
        return Refusal("the kings stand on touching squares (" +
                       SquareMethods::GetLabel(whiteKing) + " and " +
                       SquareMethods::GetLabel(blackKing) + ")");
    }
    // The side to move may be in check, but the other side may not: its king could be captured at
    // once.
    const Color notToMove = OtherSide(board.OnTurn());
    if (board.IsSquareAttacked(board.KingSquare(notToMove), board.OnTurn())) {
        return Refusal("the side not to move is in check");
    }
    return std::nullopt;
}

// The board stays changed even when a reason is returned afterwards, for instance for a missing
// king.
std::optional<std::string> NormalisePosition(Board& board) {
    // Gathers the bits to drop, so one DropRights call removes them together with the en-passant
    // square. If White holds both rights but h1 has no rook, only the K bit is gathered.
    int unbacked = 0;
    for (const CastlingRight& right : CastlingRights) {
        if ((board.CastlePerm() & right.permit) != 0 && !IsBacked(board, right)) {
            unbacked |= right.permit;
        }
    }
    const bool unexplained = board.EnPassant() != Sq::None && !IsExplained(board);
    if (unbacked != 0 || unexplained) {
        board.DropRights(unbacked, unexplained);
    }
    return CheckPlayable(board);
}

}  // namespace Assets::Project::ChessEngine
