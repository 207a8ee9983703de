#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bitboard.h"
#include "engine/Constants.h"
#include "engine/Geometry.h"
#include "engine/Keys.h"
#include "engine/Move.h"
#include "engine/MoveList.h"
#include "engine/Types.h"
#include "engine/UndoMove.h"
#include "engine/pieces/OffLimits.h"
#include "engine/pieces/Piece.h"
#include "engine/pieces/PieceFactory.h"
#include "engine/pieces/PieceList.h"

namespace Assets::Project::ChessEngine {

class PvTable;
struct SearchInfo;

// Positions in a MoveList, one byte each.
using ScoredMovePositions = std::array<std::uint8_t, MoveList::maxMoves>;

// The position: the 120-square array with its piece lists, pawn bitboards, king squares and
// material kept in step, side to move, castling rights, en-passant square, fifty-move counter,
// the 64-bit key and the records that take moves back.
//
// A board is used by one thread at a time. It owns its piece objects (through its factory) and
// its principal-variation table, so it is not copyable; share it with std::shared_ptr.
class Board {
  public:
    // ---- geometry (shared, immutable) ----
    static constexpr const auto& SqIndexes120To64 = Geometry::SqIndexes120To64;
    static constexpr const auto& SqIndexes64To120 = Geometry::SqIndexes64To120;
    static constexpr const auto& FileBoard = Geometry::FileBoard;
    static constexpr const auto& RankBoard = Geometry::RankBoard;
    static constexpr const auto& KnDirection = Geometry::KnDirection;
    static constexpr const auto& RkDirection = Geometry::RkDirection;
    static constexpr const auto& BiDirection = Geometry::BiDirection;
    static constexpr const auto& KiDirection = Geometry::KiDirection;
    static constexpr const auto& PieceDirection = Geometry::PieceDirection;

    // ---- generation loop tables (0 = the empty entry that ends a side's run) ----
    static constexpr std::array<std::size_t, 2> StartLoopSlideIndex = {0, 4};
    static constexpr std::array<PieceCode, 8> LoopSlidePieces = {
        PieceCode::WhiteBishop, PieceCode::WhiteRook, PieceCode::WhiteQueen, PieceCode::Empty,
        PieceCode::BlackBishop, PieceCode::BlackRook, PieceCode::BlackQueen, PieceCode::Empty};
    static constexpr std::array<std::size_t, 2> StartLoopNonSlideIndex = {0, 3};
    static constexpr std::array<PieceCode, 6> LoopNonSlidePieces = {
        PieceCode::WhiteKnight, PieceCode::WhiteKing, PieceCode::Empty,
        PieceCode::BlackKnight, PieceCode::BlackKing, PieceCode::Empty};

    // ---- capture ordering ----
    static constexpr std::array<int, Constants::PieceTypeCount> VictimScore = {
        0, 100, 200, 300, 400, 500, 600, 100, 200, 300, 400, 500, 600};
    using PieceTable = TableBy<PieceCode, int, Constants::PieceTypeCount>;
    static constexpr TableBy<PieceCode, PieceTable, Constants::PieceTypeCount> MvvLvaScores = [] {
        TableBy<PieceCode, PieceTable, Constants::PieceTypeCount> scores{};
        for (int victim = 1; victim < Constants::PieceTypeCount; ++victim) {
            for (int attacker = 1; attacker < Constants::PieceTypeCount; ++attacker) {
                scores[victim][attacker] = VictimScore[victim] + 6 - VictimScore[attacker] / 100;
            }
        }
        return scores;
    }();

    // ---- evaluation tables (defined with the evaluation) ----
    static const std::array<int, 64> PawnPositionValue;
    static const std::array<int, 64> KnightPositionValue;
    static const std::array<int, 64> BishopPositionValue;
    static const std::array<int, 64> RookPositionValue;
    static const std::array<int, 64> Mirror64;

    // ---- square conversions; an index outside the table throws std::out_of_range ----
    static constexpr int ConvertToSq120(int f, int r) { return 21 + f + 10 * r; }
    static int Sq64(int sq120) { return SqIndexes120To64[Checked(sq120, 120)]; }
    static int Sq120(int sq64) { return SqIndexes64To120[Checked(sq64, 64)]; }
    static int GetRank(int square) { return RankBoard[Checked(square, 120)]; }
    static int Sq64(Square sq) { return Sq64(ToInt(sq)); }
    static Square Sq120(Square64 sq) { return ToSquare(Sq120(ToInt(sq))); }

    // ---- construction ----
    // The empty board: no pieces, no kings, nobody to move (OnTurn = Both).
    Board();
    // Reads a FEN string; any failure raises FENFormatException "FEN parsing error. Try again.".
    // The half-move clock and move number are taken when they are whole numbers, and otherwise
    // left at 0 and 1.
    explicit Board(std::string_view fen);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Takes away the castling rights in `castlingPermits` and, with `enPassantSquare`, the
    // en-passant square, and works the key out afresh: for a position read from a text that
    // claims rights its pieces do not back.
    void DropRights(int castlingPermits, bool enPassantSquare);

    // Fills piece lists, king squares, pawn bitboards and material from the square array (adds
    // to what is there; meant for a freshly read board).
    void UpdateListsAndMaterial();
    std::string ToString() const;

    // ---- keys ----
    std::uint64_t CalculateStateKey() const;

    // ---- rules ----
    // Whether `side` attacks the playing square `sq` (std::out_of_range for any other index).
    bool IsSquareAttacked(Square sq, Color side) const;
    bool IsSquareAttacked(int sq120, Color side) const {
        return IsSquareAttacked(ToSquare(sq120), side);
    }
    // Every pseudo-legal move of the side to move, in the fixed generation order.
    MoveList GenerateAllMoves() const;
    void GenerateAllMoves(MoveList& list) const;
    // Makes a move from the generator; false (board unchanged) when it leaves the mover's king
    // attacked.
    bool DoMove(const Move& move);
    // Takes back the last move made; std::out_of_range when there is none.
    void UndoMove();
    // Passes the turn (the analysis search's null move): only while the side to move is not in
    // check, taken back by TakeBackNullMove before any other take-back.
    void MakeNullMove();
    void TakeBackNullMove();
    bool IsRepetition() const;
    // Raises BoardIntegrityException at the first disagreement of the bookkeeping.
    void CheckIntegrity() const;

    // ---- search (defined with the search and the evaluation) ----
    int EvaluatePosition() const;
    bool MoveExists(const Move& move);
    Move ProbePvMove();
    void GetPvLine(int depth);
    std::string SearchPosition(SearchInfo& info);
    void PrepareForSearch();
    int AlphaBeta(int alpha, int beta, int depth, SearchInfo& info);
    PvTable& GetPvTable() { return *pvTable; }
    const PvTable& GetPvTable() const { return *pvTable; }

    // ---- state ----
    // The piece on a square (null when empty, the off-board sentinel on the border); a number
    // outside the mailbox throws std::out_of_range.
    const ChessEngine::Pieces::Piece* PieceAt(Square sq) const {
        return pieces[CheckedIndex(ToInt(sq), Constants::BoardSquareCount)];
    }
    const ChessEngine::Pieces::Piece* PieceAt(int sq120) const { return PieceAt(ToSquare(sq120)); }
    // All 120 entries, by mailbox index.
    std::span<const ChessEngine::Pieces::Piece* const, Constants::BoardSquareCount> AllSquares()
        const {
        return std::span<const ChessEngine::Pieces::Piece* const, Constants::BoardSquareCount>(
            pieces.data(), pieces.size());
    }
    // Square::None for a side without a king.
    Square KingSquare(Color side) const { return kings[CheckedIndex(side, Constants::ColorWB)]; }
    // White's, Black's or (Both) all pawns.
    const Bitboard& Pawns(Color side) const {
        return pawns[CheckedIndex(side, Constants::ColorWBB)];
    }
    const ChessEngine::Pieces::PieceList& PieceList() const { return pieceList; }
    int Material(Color side) const { return material[CheckedIndex(side, Constants::ColorWB)]; }
    Color OnTurn() const { return onTurn; }
    int FiftyMove() const { return fiftyMove; }
    // For a position whose text did not carry the half-move clock.
    void SetFiftyMove(int halfMoves) { fiftyMove = halfMoves; }
    Square EnPassant() const { return enPassant; }
    int CastlePerm() const { return castlePerm; }
    int HistoryPly() const { return historyPly; }
    std::uint64_t StateKey() const { return stateKey; }
    // One record per move made and not taken back, the most recent last.
    const std::vector<ChessEngine::UndoMove>& History() const { return history; }

    // The move number of the board's first position, from the FEN's last field (1 when the text
    // has none): the move list, the FEN writer and PGN count on from it. HistoryPly stays the
    // number of moves made on this board.
    int StartMoveNumber = 1;
    // The search's distance from its root.
    int Ply = 0;
    // The principal variation the last search or GetPvLine found.
    std::vector<Move> PvMoves;

    static constexpr std::size_t ReservedHistory = 512;

  private:
    friend class BoardTestAccess;

    static constexpr const auto& pieceKeys = Keys::Tables.pieceKeys;
    static constexpr const std::uint64_t& sideKey = Keys::Tables.sideKey;
    static constexpr const auto& castleKeys = Keys::Tables.castleKeys;
    using SquareTable = TableBy<Square, int, Constants::BoardSquareCount>;
    static constexpr SquareTable CastlePermMasks = [] {
        SquareTable masks{};
        masks.fill(15);
        masks[Square::A1] = 13;
        masks[Square::E1] = 12;
        masks[Square::H1] = 14;
        masks[Square::A8] = 7;
        masks[Square::E8] = 3;
        masks[Square::H8] = 11;
        return masks;
    }();

    static int Checked(int index, int size) {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(size)) {
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
        return index;
    }
    static std::size_t CheckedIndex(int index, int size) {
        return static_cast<std::size_t>(Checked(index, size));
    }

    void ReadFen(std::string_view fen);

    // With foldKey false the key is left alone (taking a move back restores it from the record).
    void AddPiece(PieceCode piece, Square square, bool foldKey = true);
    void RemovePiece(Square square, bool foldKey = true);
    void MovePiece(Square from, Square to, bool foldKey = true);
    void HashPiece(const ChessEngine::Pieces::Piece* piece, Square square) {
        stateKey ^= Keys::PieceKeys64[piece->Code()][Geometry::To64(square)];
    }
    void HashCastle() { stateKey ^= castleKeys[static_cast<std::size_t>(castlePerm & 15)]; }
    void HashSide() { stateKey ^= sideKey; }
    void HashEnPassant() { stateKey ^= pieceKeys[0][IndexOf(enPassant)]; }
    // Throws before anything changes when the move cannot be made on this board.
    void CheckMakeable(const Move& move) const;
    void CheckMakeableInDetail(const Move& move) const;

    // Piece code per square (0 empty, -1 off the board): the same content as pieces, one byte a
    // square, so the inner loops test squares without following pointers. Kept in step by
    // AddPiece, RemovePiece and MovePiece, rebuilt by UpdateListsAndMaterial. The byte is an
    // enumeration rather than a char type so that writing it does not force the compiler to
    // reload every other field (char types may alias anything). Indices 120..127 (a move's 7-bit
    // square fields reach 127) read as off the board.
    enum class SquareCode : std::int8_t {};
    static constexpr int SquareCodeCount = 128;
    static constexpr std::array<SquareCode, SquareCodeCount> EmptySquareIndex = [] {
        std::array<SquareCode, SquareCodeCount> codes{};
        for (int sq = 0; sq < SquareCodeCount; ++sq) {
            codes[static_cast<std::size_t>(sq)] =
                static_cast<SquareCode>(Geometry::IsPlayingSquare(sq) ? 0 : -1);
        }
        return codes;
    }();
    std::array<SquareCode, SquareCodeCount> squareIndex = EmptySquareIndex;
    PieceCode CodeAt(Square square) const {
        return static_cast<PieceCode>(squareIndex[IndexOf(square)]);
    }
    void SetCodeAt(Square square, PieceCode piece) {
        squareIndex[IndexOf(square)] = static_cast<SquareCode>(piece);
    }
    // Whether the king of the side to move is attacked in the current position: -1 not worked
    // out yet, 0 no, 1 yes. Lets DoMove decide most moves' legality from the one line that the
    // move can open. Worked out on first use, also by the generator's castling test, hence
    // mutable.
    mutable std::int8_t sideToMoveKingAttacked = -1;
    // Records from this position of the history on were made by DoMove after the board was last
    // read or changed by hand; each of them passed its legality test, so the king of the side
    // that made it was not attacked right after it.
    std::size_t trustedHistory = 0;
    bool SideToMoveInCheck() const;
    // The generation that also lists the positions of the moves with a positive score (the
    // captures), in increasing order, so that the search picks among them alone.
    void GenerateAllMoves(MoveList& list, ScoredMovePositions& scored, int& scoredCount) const;
    template <bool ListScored>
    void GenerateInto(MoveList& list, ScoredMovePositions& scored, int& scoredCount) const;
    bool IsAttackedThrough(Square kingSquare, Square vacated, Color side) const;
    // Whether DoMove(move) would accept the generated move `move`, worked out without making it.
    bool LeavesKingSafe(const Move& move);
    bool IsAttackedByLastMove() const;

    TableBy<Square, ChessEngine::Pieces::Piece*, Constants::BoardSquareCount> pieces{};
    std::array<Bitboard, Constants::ColorWBB> pawns{};
    std::array<Square, Constants::ColorWB> kings{Square::None, Square::None};
    ChessEngine::Pieces::PieceList pieceList;
    std::array<int, Constants::ColorWB> material{};
    Color onTurn = Both;
    int fiftyMove = 0;
    Square enPassant = Square::None;
    int castlePerm = 0;
    int historyPly = 0;
    std::uint64_t stateKey = 0;
    // Room for a long game plus a deep search is reserved up front, so making a move does not
    // allocate in practice.
    std::vector<ChessEngine::UndoMove> history;

    ChessEngine::Pieces::PieceFactory pieceFactory;
    SquareTable castlePermXorValues = CastlePermMasks;
    std::unique_ptr<PvTable> pvTable;
};

}  // namespace Assets::Project::ChessEngine
