#include "engine/Playability.h"

#include <array>
#include <utility>

#include "engine/Labels.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Sq = ChessEngine::Square;

namespace {

constexpr std::string_view Prefix = "Position not playable: ";

struct CastlingRight {
    int permit;
    char letter;
    Color color;
    int kingSquare;
    int rookSquare;
};
constexpr std::array<CastlingRight, 4> CastlingRights = {{
    {WhiteKingCastling, 'K', White, Sq::E1, Sq::H1},
    {WhiteQueenCastling, 'Q', White, Sq::E1, Sq::A1},
    {BlackKingCastling, 'k', Black, Sq::E8, Sq::H8},
    {BlackQueenCastling, 'q', Black, Sq::E8, Sq::A8},
}};

bool Holds(const Board& board, int square, int pieceIndex) {
    const Piece* piece = board.Pieces[static_cast<std::size_t>(square)];
    return piece != nullptr && piece->Index() == pieceIndex;
}

bool IsEmpty(const Board& board, int square) {
    return board.Pieces[static_cast<std::size_t>(square)] == nullptr;
}

bool IsBacked(const Board& board, const CastlingRight& right) {
    const int offset = right.color == White ? 0 : 6;
    return Holds(board, right.kingSquare, 6 + offset) && Holds(board, right.rookSquare, 4 + offset);
}

// The pawn of the side not to move that has just gone two squares forward passed over the
// en-passant square: it stands one square beyond it, and the square it came from is empty.
bool IsExplained(const Board& board) {
    const int ep = board.EnPassant;
    if (!Geometry::IsPlayingSquare(ep) || !IsEmpty(board, ep)) {
        return false;
    }
    if (board.OnTurn == White) {
        return Board::RankBoard[static_cast<std::size_t>(ep)] == Rank6 &&
               Holds(board, ep - 10, 7) && IsEmpty(board, ep + 10);
    }
    if (board.OnTurn == Black) {
        return Board::RankBoard[static_cast<std::size_t>(ep)] == Rank3 &&
               Holds(board, ep + 10, 1) && IsEmpty(board, ep - 10);
    }
    return false;
}

std::string Refusal(const std::string& reason) {
    return std::string(Prefix) + reason + ".";
}

}  // namespace

std::optional<std::string> CheckPlayable(const Board& board) {
    if (board.OnTurn != White && board.OnTurn != Black) {
        return Refusal("no side to move");
    }
    for (const Color color : {White, Black}) {
        const std::string name = color == White ? "white" : "black";
        const int kings = board.PieceList.GetPieceCount(color == White ? 6 : 12);
        if (kings == 0) {
            return Refusal("no " + name + " king");
        }
        if (kings > 1) {
            return Refusal("more than one " + name + " king");
        }
    }
    for (const int pawnIndex : {1, 7}) {
        for (const Piece* pawn : board.PieceList.GetList(pawnIndex)) {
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
        const int pawns = board.PieceList.GetPieceCount(1 + offset);
        for (const auto& [kind, name] : {std::pair{2, "knights"}, std::pair{3, "bishops"},
                                         std::pair{4, "rooks"}, std::pair{5, "queens"}}) {
            if (board.PieceList.GetPieceCount(kind + offset) + pawns >
                Constants::MaxSamePieceCount) {
                return Refusal(std::string("more than ") +
                               std::to_string(Constants::MaxSamePieceCount) + " " +
                               (color == White ? "white " : "black ") + name +
                               " counting the pawns that may promote");
            }
        }
    }
    for (const CastlingRight& right : CastlingRights) {
        if ((board.CastlePerm & right.permit) != 0 && !IsBacked(board, right)) {
            return Refusal(std::string("castling right ") + right.letter + " without the " +
                           (right.color == White ? "white" : "black") + " king on " +
                           SquareMethods::GetLabel(right.kingSquare) + " and rook on " +
                           SquareMethods::GetLabel(right.rookSquare));
        }
    }
    if ((board.CastlePerm & ~15) != 0) {
        return Refusal("castling rights out of range");
    }
    if (board.EnPassant != Sq::None && !IsExplained(board)) {
        const std::string square = Geometry::IsPlayingSquare(board.EnPassant)
                                       ? SquareMethods::GetLabel(board.EnPassant)
                                       : std::to_string(board.EnPassant);
        return Refusal("en-passant square " + square +
                       " without a pawn that has just made its double step");
    }
    // Kings side by side would each be in check; said as such, it tells what to fix.
    const int whiteKing = board.Kings[White];
    const int blackKing = board.Kings[Black];
    const int fileApart = Board::FileBoard[static_cast<std::size_t>(whiteKing)] -
                          Board::FileBoard[static_cast<std::size_t>(blackKing)];
    const int rankApart = Board::GetRank(whiteKing) - Board::GetRank(blackKing);
    if (fileApart >= -1 && fileApart <= 1 && rankApart >= -1 && rankApart <= 1) {
        return Refusal("the kings stand on touching squares (" +
                       SquareMethods::GetLabel(whiteKing) + " and " +
                       SquareMethods::GetLabel(blackKing) + ")");
    }
    const Color notToMove = static_cast<Color>(board.OnTurn ^ 1);
    if (board.IsSquareAttacked(board.Kings[notToMove], board.OnTurn)) {
        return Refusal("the side not to move is in check");
    }
    return std::nullopt;
}

std::optional<std::string> NormalisePosition(Board& board) {
    bool changed = false;
    for (const CastlingRight& right : CastlingRights) {
        if ((board.CastlePerm & right.permit) != 0 && !IsBacked(board, right)) {
            board.CastlePerm &= ~right.permit;
            changed = true;
        }
    }
    if (board.EnPassant != Sq::None && !IsExplained(board)) {
        board.EnPassant = Sq::None;
        changed = true;
    }
    if (changed) {
        board.StateKey = board.CalculateStateKey();
    }
    return CheckPlayable(board);
}

}  // namespace Assets::Project::ChessEngine
