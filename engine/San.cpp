/*
 * Writes a move in Standard Algebraic Notation and finds the move that such a text means. Both
 * directions work from LegalMoves, which tries each generated move on the board and takes it back,
 * so the board must be writable but ends in the position it started from. ToSan throws on a move
 * that is not in that list, whereas FromSan returns an empty optional for text that is malformed,
 * illegal or ambiguous.
 */
#include "engine/San.h"

#include <stdexcept>

#include "engine/Geometry.h"
#include "engine/Labels.h"

namespace Assets::Project::ChessEngine {

namespace {

using Pieces::PieceKind;

// A letter's index is cast to PieceKind and back, so the order here must match the enum. The
// pawn's P at index 0 is never written, nor accepted as a leading piece letter.
constexpr std::string_view kKindLetters = "PNBRQK";

// An empty square gives OffLimits, which equals no kind a move is matched against.
PieceKind KindOn(const Board& board, Square square) {
    const Pieces::Piece* piece = board.PieceAt(square);
    return piece == nullptr ? PieceKind::OffLimits : piece->Kind();
}

// A refused move is not undone here: this relies on DoMove having restored the board itself when
// it returns false.
bool IsLegal(Board& board, const Move& move) {
    if (!board.DoMove(move))
        return false;
    board.UndoMove();
    return true;
}

char FileLetter(Square square) {
    return static_cast<char>('a' + Geometry::FileOf(square));
}
char RankDigit(Square square) {
    return static_cast<char>('1' + Geometry::RankOf(square));
}

// The check mark the move earns ('\0' for none), made and taken back on the board.
char CheckMark(Board& board, const Move& move) {
    // The result is ignored, so the move must already be known to be legal. Afterwards the turn
    // has passed, and OnTurn names the opponent whose king is tested.
    board.DoMove(move);
    const Color mover = board.OnTurn() == White ? Black : White;
    const Square king = board.KingSquare(board.OnTurn());
    char mark = '\0';
    // Replies are counted only when the king is attacked, so a stalemating move gets no mark.
    if (king != Square::None && board.IsSquareAttacked(king, mover))
        mark = LegalMoves(board).Count == 0 ? '#' : '+';
    board.UndoMove();
    return mark;
}

}  // namespace

MoveList LegalMoves(Board& board) {
    MoveList legal;
    for (const Move& move : board.GenerateAllMoves()) {
        if (IsLegal(board, move))
            legal.Moves[static_cast<std::size_t>(legal.Count++)] = move;
    }
    return legal;
}

std::string ToSan(Board& board, const Move& move) {
    bool found = false;
    for (const Move& candidate : LegalMoves(board)) {
        if (candidate.Equals(move))
            found = true;
    }
    if (!found)
        throw std::invalid_argument("not a legal move in this position: " + move.ToString());

    const Square from = move.From();
    const Square to = move.To();
    const PieceKind kind = KindOn(board, from);
    std::string san;
    if (move.IsCastle()) {
        san = Geometry::FileOf(to) == FileG ? "O-O" : "O-O-O";
    } else if (kind == PieceKind::Pawn) {
        // En passant is asked for separately, so it is written as a capture even if the move
        // carries no captured piece index.
        const bool capture = move.CapturedPieceIndex() != 0 || move.IsEnPassant();
        // A pawn capture always names its file, as in "exd5". Two pawns that can take on one
        // square come from different files, so nothing more is needed.
        if (capture) {
            san += FileLetter(from);
            san += 'x';
        }
        san += SquareMethods::GetLabel(to);
        if (const int promoted = move.PromotedPieceIndex(); promoted != 0) {
            san += '=';
            san += kKindLetters[static_cast<std::size_t>(
                Pieces::Piece::GetTypeFromPieceIndex(promoted))];
        }
    } else {
        san += kKindLetters[static_cast<std::size_t>(kind)];
        // Other pieces of the same kind that may go to the same square ask for the file, the
        // rank, or both of the moving piece.
        bool ambiguous = false, sameFile = false, sameRank = false;
        // Only legal moves count, so a pinned piece of the same kind does not force a longer text.
        for (const Move& other : LegalMoves(board)) {
            const Square otherFrom = other.From();
            if (other.To() != to || otherFrom == from || KindOn(board, otherFrom) != kind)
                continue;
            ambiguous = true;
            sameFile |= Geometry::FileOf(otherFrom) == Geometry::FileOf(from);
            sameRank |= Geometry::RankOf(otherFrom) == Geometry::RankOf(from);
        }
        // The file is preferred, then the rank, then both. Knights on b1 and f3 give "Nbd2"; rooks
        // on a1 and a5 give "R1a3"; a queen on h4 with others on e4 and h1 shares a rank and a
        // file, giving "Qh4e1".
        if (ambiguous) {
            if (!sameFile)
                san += FileLetter(from);
            else if (!sameRank)
                san += RankDigit(from);
            else {
                san += FileLetter(from);
                san += RankDigit(from);
            }
        }
        if (move.CapturedPieceIndex() != 0)
            san += 'x';
        san += SquareMethods::GetLabel(to);
    }
    if (const char mark = CheckMark(board, move); mark != '\0')
        san += mark;
    return san;
}

std::optional<Move> FromSan(Board& board, std::string_view san) {
    // Marks go first, so that "exd6e.p.+" still ends in "e.p." for the next test.
    while (!san.empty() && std::string_view("+#!?").find(san.back()) != std::string_view::npos)
        san.remove_suffix(1);
    // "exd6e.p." as some older texts mark an en-passant capture.
    if (san.ends_with("e.p."))
        san.remove_suffix(4);
    // The text must not be empty from here on, as san[0] is read below.
    if (san.empty())
        return std::nullopt;

    const MoveList legal = LegalMoves(board);
    const auto castle = [&](int toFile) -> std::optional<Move> {
        for (const Move& move : legal) {
            if (move.IsCastle() && Geometry::FileOf(move.To()) == toFile)
                return move;
        }
        return std::nullopt;
    };
    if (san == "O-O" || san == "0-0")
        return castle(FileG);
    if (san == "O-O-O" || san == "0-0-0")
        return castle(FileC);

    // [piece][from file][from rank][x]to[=promotion]
    PieceKind kind = PieceKind::Pawn;
    std::size_t at = 0;
    // Case decides: "Bxc3" is a bishop move, while "bxc3" stays a pawn move from the b-file.
    if (const auto letter = kKindLetters.find(san[0]);
        letter != std::string_view::npos && letter != 0) {
        kind = static_cast<PieceKind>(letter);
        at = 1;
    }
    std::optional<PieceKind> promotion;
    if (san.size() >= 2) {
        const char last = san.back();
        const auto letter = kKindLetters.find(last);
        // Only pawns promote, and not to a pawn (0) or king (5). "e8=Q" and "e8Q" both leave "e8"
        // with a queen noted.
        if (kind == PieceKind::Pawn && letter != std::string_view::npos && letter != 0 &&
            letter != 5) {
            promotion = static_cast<PieceKind>(letter);
            san.remove_suffix(1);
            if (!san.empty() && san.back() == '=')
                san.remove_suffix(1);
        }
    }
    std::string_view body = san.substr(at);
    if (body.size() < 2)
        return std::nullopt;
    const std::string_view target = body.substr(body.size() - 2);
    body.remove_suffix(2);
    if (target[0] < 'a' || target[0] > 'h' || target[1] < '1' || target[1] > '8')
        return std::nullopt;
    const Square to = SquareAt(target[0] - 'a', target[1] - '1');
    // "x" for a capture; "-" between the squares of long algebraic notation ("e2-e4", "Ng1-f3").
    if (!body.empty() && (body.back() == 'x' || body.back() == '-'))
        body.remove_suffix(1);
    // -1 means not given. "Ng1f3" leaves "g1" here, giving file 6 and rank 0; a rank before a
    // file, or a repeated one, is refused.
    int fromFile = -1, fromRank = -1;
    for (const char c : body) {
        if (c >= 'a' && c <= 'h' && fromFile < 0 && fromRank < 0)
            fromFile = c - 'a';
        else if (c >= '1' && c <= '8' && fromRank < 0)
            fromRank = c - '1';
        else
            return std::nullopt;
    }

    std::optional<Move> found;
    for (const Move& move : legal) {
        const Square from = move.From();
        // Castling is left out, so "Kg1" cannot stand for "O-O".
        if (move.To() != to || move.IsCastle() || KindOn(board, from) != kind)
            continue;
        if (fromFile >= 0 && Geometry::FileOf(from) != fromFile)
            continue;
        if (fromRank >= 0 && Geometry::RankOf(from) != fromRank)
            continue;
        const int promoted = move.PromotedPieceIndex();
        const bool promotes = promoted != 0;
        // Both sides must agree: a bare "e8" does not match a promoting move, and "e8=Q" does not
        // match a plain one.
        if (promotes != promotion.has_value())
            continue;
        if (promotes && Pieces::Piece::GetTypeFromPieceIndex(promoted) != *promotion)
            continue;
        // With knights on b1 and f3 both able to reach d2, "Nd2" matches twice and gives nothing
        // rather than the first hit.
        if (found)
            return std::nullopt;  // ambiguous
        found = move;
    }
    return found;
}

}  // namespace Assets::Project::ChessEngine
