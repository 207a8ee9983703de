#include "engine/Board.h"

namespace Assets::Project::ChessEngine {

using Pieces::Piece;
using Pieces::PieceKind;

namespace {

struct PawnSteps {
    int forward;
    int captureFirst;
    int captureSecond;
    int startRank;
};
constexpr std::array<PawnSteps, 2> PawnStepsOf = {{{10, 9, 11, Rank2}, {-10, -9, -11, Rank7}}};
constexpr std::array<std::array<int, 4>, 2> PromotionOrder = {{{5, 4, 3, 2}, {11, 10, 9, 8}}};
constexpr std::array<int, 2> PromotionRank = {Rank7, Rank2};

inline bool Holds(const Piece* piece, int pieceIndex) {
    return piece != nullptr && piece->Index() == pieceIndex;
}

}  // namespace

bool Board::IsSquareAttacked(int sq, Color side) const {
    if (!Geometry::IsPlayingSquare(sq)) {
        throw std::out_of_range("IsSquareAttacked needs a playing square");
    }
    const auto at = [this](int square) { return Pieces[static_cast<std::size_t>(square)]; };

    // Indices of the attacking side's pieces; any other colour value matches nothing, as the
    // sentinel's colour Both matches no piece.
    const bool white = side == White;
    const bool black = side == Black;
    if (!white && !black) {
        return false;
    }
    const int pawn = white ? 1 : 7;
    const int knight = pawn + 1;
    const int bishop = pawn + 2;
    const int rook = pawn + 3;
    const int queen = pawn + 4;
    const int king = pawn + 5;

    if (black) {
        if (Holds(at(sq + 11), pawn) || Holds(at(sq + 9), pawn)) {
            return true;
        }
    } else {
        if (Holds(at(sq - 11), pawn) || Holds(at(sq - 9), pawn)) {
            return true;
        }
    }
    for (const int step : KnDirection) {
        if (Holds(at(sq + step), knight)) {
            return true;
        }
    }
    for (const int step : RkDirection) {
        int t = sq + step;
        const Piece* piece = at(t);
        while (piece == nullptr) {
            t += step;
            piece = at(t);
        }
        if (piece->Index() == rook || piece->Index() == queen) {
            return true;
        }
    }
    for (const int step : BiDirection) {
        int t = sq + step;
        const Piece* piece = at(t);
        while (piece == nullptr) {
            t += step;
            piece = at(t);
        }
        if (piece->Index() == bishop || piece->Index() == queen) {
            return true;
        }
    }
    for (const int step : KiDirection) {
        if (Holds(at(sq + step), king)) {
            return true;
        }
    }
    return false;
}

MoveList Board::GenerateAllMoves() const {
    MoveList list;
    GenerateAllMoves(list);
    return list;
}

void Board::GenerateAllMoves(MoveList& list) const {
    list.Count = 0;
    if (OnTurn != White && OnTurn != Black) {
        throw std::out_of_range("GenerateAllMoves needs White or Black on turn");
    }
    const Color side = OnTurn;
    const Color opponent = static_cast<Color>(side ^ 1);
    const auto at = [this](int square) { return Pieces[static_cast<std::size_t>(square)]; };
    const auto opposing = [opponent](const Piece* piece) {
        return piece != nullptr && piece->Color() == opponent;
    };

    // 1. Pawns.
    const PawnSteps& steps = PawnStepsOf[side];
    const int pawnIndex = side == White ? 1 : 7;
    const auto& pawns = PieceList.RowOf(pawnIndex);
    for (int n = 0; n < PieceList.CountOf(pawnIndex); ++n) {
        const int from = pawns[static_cast<std::size_t>(n)]->Square();
        const bool promotes = RankBoard[static_cast<std::size_t>(from)] == PromotionRank[side];
        const int forward = from + steps.forward;
        if (at(forward) == nullptr) {
            if (promotes) {
                for (const int promoted : PromotionOrder[side]) {
                    list.AddScored(Move::Make(from, forward, 0, promoted), 0);
                }
            } else {
                list.AddScored(Move::Make(from, forward), 0);
            }
            const int doubleStep = forward + steps.forward;
            if (RankBoard[static_cast<std::size_t>(from)] == steps.startRank &&
                at(doubleStep) == nullptr) {
                list.AddScored(Move::Make(from, doubleStep, 0, 0, Move::isPawnStartMask), 0);
            }
        }
        for (const int capture : {steps.captureFirst, steps.captureSecond}) {
            const int target = from + capture;
            const Piece* victim = at(target);
            if (opposing(victim)) {
                const int captured = victim->Index();
                const int score = MvvLvaScores[static_cast<std::size_t>(captured)]
                                              [static_cast<std::size_t>(pawnIndex)];
                if (promotes) {
                    for (const int promoted : PromotionOrder[side]) {
                        list.AddScored(Move::Make(from, target, captured, promoted), score);
                    }
                } else {
                    list.AddScored(Move::Make(from, target, captured), score);
                }
            }
        }
        if (EnPassant != ChessEngine::Square::None) {
            for (const int capture : {steps.captureFirst, steps.captureSecond}) {
                if (from + capture == EnPassant) {
                    list.AddScored(Move::Make(from, EnPassant, 0, 0, Move::isEnPassantMask), 105);
                }
            }
        }
    }

    // 2. Castling. The rights are trusted; the king's destination is tested when the move is
    // made.
    using Sq = ChessEngine::Square;
    if (side == White) {
        if ((CastlePerm & WhiteKingCastling) != 0 && at(Sq::F1) == nullptr &&
            at(Sq::G1) == nullptr && !IsSquareAttacked(Sq::E1, Black) &&
            !IsSquareAttacked(Sq::F1, Black)) {
            list.AddScored(Move::Make(Sq::E1, Sq::G1, 0, 0, Move::isCastleMask), 0);
        }
        if ((CastlePerm & WhiteQueenCastling) != 0 && at(Sq::D1) == nullptr &&
            at(Sq::C1) == nullptr && at(Sq::B1) == nullptr && !IsSquareAttacked(Sq::E1, Black) &&
            !IsSquareAttacked(Sq::D1, Black)) {
            list.AddScored(Move::Make(Sq::E1, Sq::C1, 0, 0, Move::isCastleMask), 0);
        }
    } else {
        if ((CastlePerm & BlackKingCastling) != 0 && at(Sq::F8) == nullptr &&
            at(Sq::G8) == nullptr && !IsSquareAttacked(Sq::E8, White) &&
            !IsSquareAttacked(Sq::F8, White)) {
            list.AddScored(Move::Make(Sq::E8, Sq::G8, 0, 0, Move::isCastleMask), 0);
        }
        if ((CastlePerm & BlackQueenCastling) != 0 && at(Sq::D8) == nullptr &&
            at(Sq::C8) == nullptr && at(Sq::B8) == nullptr && !IsSquareAttacked(Sq::E8, White) &&
            !IsSquareAttacked(Sq::D8, White)) {
            list.AddScored(Move::Make(Sq::E8, Sq::C8, 0, 0, Move::isCastleMask), 0);
        }
    }

    // 3. Sliding pieces: bishops, rooks, queens.
    for (int loop = StartLoopSlideIndex[side]; LoopSlidePieces[static_cast<std::size_t>(loop)] != 0;
         ++loop) {
        const int pieceIndex = LoopSlidePieces[static_cast<std::size_t>(loop)];
        const auto& directions = PieceDirection[static_cast<std::size_t>(loop - StartLoopSlideIndex[side])];
        const auto& row = PieceList.RowOf(pieceIndex);
        const auto& scores = MvvLvaScores;
        for (int n = 0; n < PieceList.CountOf(pieceIndex); ++n) {
            const int from = row[static_cast<std::size_t>(n)]->Square();
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const int step = directions[static_cast<std::size_t>(d)];
                int t = from + step;
                const Piece* piece = at(t);
                while (piece == nullptr) {
                    list.AddScored(Move::Make(from, t), 0);
                    t += step;
                    piece = at(t);
                }
                if (piece->Color() == opponent) {
                    const int captured = piece->Index();
                    list.AddScored(Move::Make(from, t, captured),
                                   scores[static_cast<std::size_t>(captured)]
                                         [static_cast<std::size_t>(pieceIndex)]);
                }
            }
        }
    }

    // 4. Knights and the king.
    for (int loop = StartLoopNonSlideIndex[side];
         LoopNonSlidePieces[static_cast<std::size_t>(loop)] != 0; ++loop) {
        const int pieceIndex = LoopNonSlidePieces[static_cast<std::size_t>(loop)];
        const auto& directions =
            PieceDirection[static_cast<std::size_t>(loop - StartLoopNonSlideIndex[side] + 3)];
        const auto& row = PieceList.RowOf(pieceIndex);
        for (int n = 0; n < PieceList.CountOf(pieceIndex); ++n) {
            const int from = row[static_cast<std::size_t>(n)]->Square();
            for (int d = 0; directions[static_cast<std::size_t>(d)] != 0; ++d) {
                const int t = from + directions[static_cast<std::size_t>(d)];
                const Piece* piece = at(t);
                if (piece == nullptr) {
                    list.AddScored(Move::Make(from, t), 0);
                } else if (piece->Color() == opponent) {
                    const int captured = piece->Index();
                    list.AddScored(Move::Make(from, t, captured),
                                   MvvLvaScores[static_cast<std::size_t>(captured)]
                                               [static_cast<std::size_t>(pieceIndex)]);
                }
            }
        }
    }
}

}  // namespace Assets::Project::ChessEngine
