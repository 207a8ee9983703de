/*
 * Scores a chess position from piece-placement tables and positional terms, without searching any
 * moves. Evaluate calls SideScore once per colour; each call returns a middle-game and an end-game
 * total from that side's own point of view and adds its pieces to a shared phase count. The totals
 * are then subtracted, blended by that phase, damped where the leader lacks winning material, and
 * turned to the side to move. The masks for files, passed pawns and king zones are worked out at
 * compile time, so scoring only looks them up.
 */
#include "engine/analysis/AnalysisEvaluation.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

#include "engine/Board.h"
#include "engine/Geometry.h"

namespace Assets::Project::ChessEngine::Analysis {

namespace {

using Table = std::array<int, 64>;

// Tables as seen from White, rank 8 first (so a white piece on sq64 s reads entry s ^ 56 and a
// black piece entry s).
// clang-format off
constexpr Table PawnMiddle = {
     0,  0,  0,  0,  0,  0,  0,  0,
    50, 50, 50, 50, 50, 50, 50, 50,
    10, 10, 20, 30, 30, 20, 10, 10,
     5,  5, 10, 25, 25, 10,  5,  5,
     0,  0,  0, 20, 20,  0,  0,  0,
     5, -5,-10,  0,  0,-10, -5,  5,
     5, 10, 10,-20,-20, 10, 10,  5,
     0,  0,  0,  0,  0,  0,  0,  0};
constexpr Table PawnEnd = {
     0,  0,  0,  0,  0,  0,  0,  0,
    80, 80, 80, 80, 80, 80, 80, 80,
    50, 50, 50, 50, 50, 50, 50, 50,
    30, 30, 30, 30, 30, 30, 30, 30,
    15, 15, 15, 15, 15, 15, 15, 15,
     5,  5,  5,  5,  5,  5,  5,  5,
     0,  0,  0,  0,  0,  0,  0,  0,
     0,  0,  0,  0,  0,  0,  0,  0};
constexpr Table Knight = {
   -50,-40,-30,-30,-30,-30,-40,-50,
   -40,-20,  0,  0,  0,  0,-20,-40,
   -30,  0, 10, 15, 15, 10,  0,-30,
   -30,  5, 15, 20, 20, 15,  5,-30,
   -30,  0, 15, 20, 20, 15,  0,-30,
   -30,  5, 10, 15, 15, 10,  5,-30,
   -40,-20,  0,  5,  5,  0,-20,-40,
   -50,-40,-30,-30,-30,-30,-40,-50};
constexpr Table Bishop = {
   -20,-10,-10,-10,-10,-10,-10,-20,
   -10,  0,  0,  0,  0,  0,  0,-10,
   -10,  0,  5, 10, 10,  5,  0,-10,
   -10,  5,  5, 10, 10,  5,  5,-10,
   -10,  0, 10, 10, 10, 10,  0,-10,
   -10, 10, 10, 10, 10, 10, 10,-10,
   -10,  5,  0,  0,  0,  0,  5,-10,
   -20,-10,-10,-10,-10,-10,-10,-20};
constexpr Table Rook = {
     0,  0,  0,  0,  0,  0,  0,  0,
     5, 10, 10, 10, 10, 10, 10,  5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
    -5,  0,  0,  0,  0,  0,  0, -5,
     0,  0,  0,  5,  5,  0,  0,  0};
constexpr Table Queen = {
   -20,-10,-10, -5, -5,-10,-10,-20,
   -10,  0,  0,  0,  0,  0,  0,-10,
   -10,  0,  5,  5,  5,  5,  0,-10,
    -5,  0,  5,  5,  5,  5,  0, -5,
     0,  0,  5,  5,  5,  5,  0, -5,
   -10,  5,  5,  5,  5,  5,  0,-10,
   -10,  0,  5,  0,  0,  0,  0,-10,
   -20,-10,-10, -5, -5,-10,-10,-20};
constexpr Table KingMiddle = {
   -30,-40,-40,-50,-50,-40,-40,-30,
   -30,-40,-40,-50,-50,-40,-40,-30,
   -30,-40,-40,-50,-50,-40,-40,-30,
   -30,-40,-40,-50,-50,-40,-40,-30,
   -20,-30,-30,-40,-40,-30,-30,-20,
   -10,-20,-20,-20,-20,-20,-20,-10,
    20, 20,  0,  0,  0,  0, 20, 20,
    20, 30, 10,  0,  0, 10, 30, 20};
constexpr Table KingEnd = {
   -50,-40,-30,-20,-20,-30,-40,-50,
   -30,-20,-10,  0,  0,-10,-20,-30,
   -30,-10, 20, 30, 30, 20,-10,-30,
   -30,-10, 30, 40, 40, 30,-10,-30,
   -30,-10, 30, 40, 40, 30,-10,-30,
   -30,-10, 20, 30, 30, 20,-10,-30,
   -30,-30,  0,  0,  0,  0,-30,-30,
   -50,-30,-30,-30,-30,-30,-30,-50};
// clang-format on

// Material, middle game and end game, by piece kind (pawn .. queen).
constexpr std::array<int, 5> MaterialMiddle = {100, 320, 330, 480, 950};
constexpr std::array<int, 5> MaterialEnd = {120, 300, 320, 530, 950};
constexpr std::array<int, 5> PhaseWeight = {0, 1, 1, 2, 4};
// The sum of PhaseWeight over a full set: four knights and four bishops at 1, four rooks at 2 and
// two queens at 4 give 4 + 4 + 8 + 8 = 24. The weights and this total must change together.
constexpr int FullPhase = 24;

// Passed-pawn bonus by the rank the pawn has reached from its own side (0 = first rank).
constexpr std::array<int, 8> PassedMiddle = {0, 5, 10, 15, 30, 50, 80, 0};
constexpr std::array<int, 8> PassedEnd = {0, 10, 20, 35, 60, 100, 160, 0};

// Square numbers are rank * 8 + file, so each byte of the mask is one rank and the constant sets
// the lowest bit of each byte; shifting by 0..7 moves that column to the wanted file.
constexpr std::uint64_t FileMask(int file) {
    return 0x0101010101010101ULL << file;
}

constexpr std::array<std::uint64_t, 8> AdjacentFiles = [] {
    std::array<std::uint64_t, 8> masks{};
    for (int f = 0; f < 8; ++f) {
        masks[f] = (f > 0 ? FileMask(f - 1) : 0) | (f < 7 ? FileMask(f + 1) : 0);
    }
    return masks;
}();

// The squares in front of a pawn on its own and the adjacent files: a passed pawn has no enemy
// pawn there.
constexpr std::array<std::array<std::uint64_t, 64>, 2> PassedSpan = [] {
    // Row 0 looks towards higher ranks, row 1 towards lower ones. For s = 28 (file 4, rank 3) row
    // 0 holds files 3 to 5 on ranks 4 to 7, twelve squares. The pawn's own rank is in neither,
    // since an enemy pawn beside it can no longer stop it.
    std::array<std::array<std::uint64_t, 64>, 2> spans{};
    for (int s = 0; s < 64; ++s) {
        const int file = s % 8;
        const int rank = s / 8;
        const std::uint64_t files = FileMask(file) | AdjacentFiles[file];
        std::uint64_t ahead = 0;
        std::uint64_t behind = 0;
        for (int r = 0; r < 8; ++r) {
            const std::uint64_t row = 0xFFULL << (8 * r);
            if (r > rank) {
                ahead |= row;
            } else if (r < rank) {
                behind |= row;
            }
        }
        spans[0][s] = files & ahead;
        spans[1][s] = files & behind;
    }
    return spans;
}();

// Middle-game and end-game totals stay apart until Evaluate knows the phase, which depends on both
// sides' pieces.
struct Score {
    int middle = 0;
    int end = 0;
    void Add(int m, int e) {
        middle += m;
        end += e;
    }
};

// The enemy king's square, its neighbours and the three squares beyond them towards the
// attacker: where attacks count for king safety.
constexpr std::array<std::array<std::uint64_t, 64>, 2> KingZone = [] {
    // Squares off the board are dropped, so the zone shrinks at the edge: a king of side 0 on s =
    // 4 has ranks 0 to 2 on files 3 to 5, nine squares, against twelve in mid-board.
    std::array<std::array<std::uint64_t, 64>, 2> zones{};
    for (int s = 0; s < 64; ++s) {
        const int file = s % 8;
        const int rank = s / 8;
        for (int side = 0; side < 2; ++side) {
            // side: the colour of the king; its attackers come from the other side.
            const int forward = side == 0 ? 1 : -1;
            std::uint64_t zone = 0;
            for (int dr = -1; dr <= 2; ++dr) {
                for (int df = -1; df <= 1; ++df) {
                    const int r = rank + dr * forward;
                    const int f = file + df;
                    if (r >= 0 && r < 8 && f >= 0 && f < 8) {
                        zone |= std::uint64_t{1} << (r * 8 + f);
                    }
                }
            }
            zones[static_cast<std::size_t>(side)][static_cast<std::size_t>(s)] = zone;
        }
    }
    return zones;
}();

// The board and its piece lists use one square numbering, the masks and tables the 64-square one.
// Convert only squares known to be on the board, as the result serves as a shift count or an
// index.
constexpr int Sq64Of(Square sq) {
    return ToInt(Geometry::To64(sq));
}

// Squares a piece reaches (empty or holding an enemy piece); `hits` counts those in `zone`.
int KnightMobility(const Board& board, Square from, Color own, std::uint64_t zone, int& hits) {
    // Targets coloured Both are refused like own pieces, which is what keeps steps past the edge
    // out of the count. Sq64Of is therefore called only after the target has been accepted.
    int count = 0;
    for (const int step : Geometry::KnDirection) {
        const Square to = from + step;
        const Pieces::Piece* target = board.PieceAt(to);
        if (target == nullptr || (target->Color() != own && target->Color() != Both)) {
            ++count;
            hits += static_cast<int>((zone >> Sq64Of(to)) & 1U);
        }
    }
    return count;
}

template <std::size_t N>
int SliderMobility(const Board& board, Square from, Color own, const std::array<int, N>& steps,
                   std::uint64_t zone, int& hits) {
    int count = 0;
    for (const int step : steps) {
        // The ray has no bound of its own: it ends at the first square where PieceAt gives a
        // piece, so the squares past the edge must give one as well. An enemy blocker counts as
        // reached, an own one does not.
        for (Square to = from + step;; to += step) {
            const Pieces::Piece* target = board.PieceAt(to);
            if (target == nullptr) {
                ++count;
                hits += static_cast<int>((zone >> Sq64Of(to)) & 1U);
                continue;
            }
            if (target->Color() != own && target->Color() != Both) {
                ++count;
                hits += static_cast<int>((zone >> Sq64Of(to)) & 1U);
            }
            break;
        }
    }
    return count;
}

int CentreDistance(int sq64) {
    const int file = sq64 % 8;
    const int rank = sq64 / 8;
    // Files 3 and 4 give 0, files 0 and 7 give 3, and ranks likewise: 0 on the four centre
    // squares, 6 in a corner.
    return std::max(3 - file, file - 4) + std::max(3 - rank, rank - 4);
}

int KingDistance(int a64, int b64) {
    return std::max(std::abs(a64 % 8 - b64 % 8), std::abs(a64 / 8 - b64 / 8));
}

// One side's terms, from its own point of view.
Score SideScore(const Board& board, Color side, int& phase, int& nonPawnMaterial) {
    // phase is added to, not set, so that both sides' calls build one total; nonPawnMaterial
    // belongs to this side alone and must start at 0. It is summed from MaterialMiddle, where a
    // rook is 480, not from PieceWorth.
    Score score;
    const Color enemy = side == White ? Black : White;
    const std::uint64_t ownPawns = board.Pawns(side).Value();
    const std::uint64_t enemyPawns = board.Pawns(enemy).Value();
    // XOR with 56 flips the rank and keeps the file. A white pawn on square 12 (rank 1, file 4)
    // reads entry 52, -20 in PawnMiddle, and a black pawn on square 52 reads the same entry
    // directly.
    const auto tableIndex = [side](int sq64) { return side == White ? sq64 ^ 56 : sq64; };
    const Square enemyKing = board.KingSquare(enemy);
    const std::uint64_t zone = enemyKing == Square::None
                                   ? 0
                                   : KingZone[enemy][static_cast<std::size_t>(Sq64Of(enemyKing))];
    int attackUnits = 0;
    int attackers = 0;
    // Adds the attacks on the enemy king's zone of one piece, weighted by its kind.
    const auto attack = [&attackUnits, &attackers](int hits, int weight) {
        if (hits > 0) {
            attackUnits += hits * weight;
            ++attackers;
        }
    };

    for (int kind = 0; kind < 5; ++kind) {
        const PieceCode piece = PieceOf(kind, side);
        const int count = board.PieceList().CountOf(piece);
        const auto& row = board.PieceList().RowOf(piece);
        phase += PhaseWeight[kind] * count;
        if (kind > 0) {
            nonPawnMaterial += MaterialMiddle[kind] * count;
        }
        for (int n = 0; n < count; ++n) {
            const Square sq120 = row[static_cast<std::size_t>(n)]->StandsOn();
            const int sq64 = Sq64Of(sq120);
            const int t = tableIndex(sq64);
            score.Add(MaterialMiddle[kind], MaterialEnd[kind]);
            switch (kind) {
                case 0: {
                    score.Add(PawnMiddle[t], PawnEnd[t]);
                    const int file = sq64 % 8;
                    const int relativeRank = side == White ? sq64 / 8 : 7 - sq64 / 8;
                    if ((PassedSpan[side][sq64] & enemyPawns) == 0) {
                        score.Add(PassedMiddle[relativeRank], PassedEnd[relativeRank]);
                    }
                    if ((AdjacentFiles[file] & ownPawns) == 0) {
                        score.Add(-10, -15);
                    }
                    break;
                }
                case 1:
                    score.Add(Knight[t], Knight[t]);
                    {
                        int hits = 0;
                        // Mobility is measured against a middling count, 4 here, so a cramped
                        // piece loses points: 2 reachable squares give 4 * (2 - 4) = -8, all 8
                        // give +16. The other pieces follow the same scheme with 6, 7 and 12.
                        const int mobility = KnightMobility(board, sq120, side, zone, hits) - 4;
                        score.Add(4 * mobility, 4 * mobility);
                        attack(hits, 2);
                    }
                    break;
                case 2: {
                    score.Add(Bishop[t], Bishop[t]);
                    int hits = 0;
                    const int mobility =
                        SliderMobility(board, sq120, side, Geometry::BiDirection, zone, hits) - 6;
                    score.Add(5 * mobility, 5 * mobility);
                    attack(hits, 2);
                    break;
                }
                case 3: {
                    score.Add(Rook[t], Rook[t]);
                    int hits = 0;
                    const int mobility =
                        SliderMobility(board, sq120, side, Geometry::RkDirection, zone, hits) - 7;
                    score.Add(2 * mobility, 4 * mobility);
                    attack(hits, 3);
                    const std::uint64_t file = FileMask(sq64 % 8);
                    if ((file & ownPawns) == 0) {
                        if ((file & enemyPawns) == 0) {
                            score.Add(25, 10);
                        } else {
                            score.Add(12, 5);
                        }
                    }
                    break;
                }
                default: {
                    score.Add(Queen[t], Queen[t]);
                    int hits = 0;
                    const int mobility =
                        SliderMobility(board, sq120, side, Geometry::KiDirection, zone, hits) - 12;
                    score.Add(mobility, 2 * mobility);
                    attack(hits, 5);
                    break;
                }
            }
        }
    }

    // An attack on the king grows faster than the number of pieces in it, and needs the queen.
    if (attackers >= 2 && board.PieceList().CountOf(WithColor(PieceCode::WhiteQueen, side)) > 0) {
        // Squaring makes the pieces strengthen each other: a knight hitting two zone squares and a
        // queen hitting three give 2 * 2 + 3 * 5 = 19 units, and 19 * 19 * 2 / 3 = 240. The cap of
        // 500 takes hold from 28 units on.
        score.Add(std::min(attackUnits * attackUnits * 2 / 3, 500), 0);
    }

    // Doubled pawns: every pawn beyond the first on a file.
    for (int file = 0; file < 8; ++file) {
        const std::uint64_t onFile = ownPawns & FileMask(file);
        // x & (x - 1) clears the lowest set bit, so it is non-zero only with two or more pawns on
        // the file. Three pawns give extra = 2, hence -24 and -40.
        if ((onFile & (onFile - 1)) != 0) {
            const int extra = std::popcount(onFile) - 1;
            score.Add(-12 * extra, -20 * extra);
        }
    }
    if (board.PieceList().CountOf(WithColor(PieceCode::WhiteBishop, side)) >= 2) {
        score.Add(30, 50);
    }

    const Square kingSq120 = board.KingSquare(side);
    if (kingSq120 != Square::None) {
        const int kingSq64 = Sq64Of(kingSq120);
        const int t = tableIndex(kingSq64);
        score.Add(KingMiddle[t], KingEnd[t]);
        // The pawn shield: own pawns on the king's and the adjacent files, one or two ranks ahead.
        const int file = kingSq64 % 8;
        const int rank = kingSq64 / 8;
        const int forward = side == White ? 1 : -1;
        int shield = 0;
        for (int df = -1; df <= 1; ++df) {
            const int f = file + df;
            if (f < 0 || f > 7) {
                continue;
            }
            for (int step = 1; step <= 2; ++step) {
                const int r = rank + forward * step;
                if (r < 0 || r > 7) {
                    continue;
                }
                if ((ownPawns >> (r * 8 + f)) & 1U) {
                    shield += step == 1 ? 12 : 6;
                    // Only the nearest pawn on the file counts: 12 right ahead, 6 one rank
                    // further. Three pawns directly in front make the full 36.
                    break;
                }
            }
            // Open lines towards the king invite the heavy pieces in.
            if ((FileMask(f) & ownPawns) == 0) {
                shield -= (FileMask(f) & enemyPawns) == 0 ? 25 : 15;
            }
        }
        score.Add(shield, 0);
    }
    return score;
}

}  // namespace

int WorthOfIndex(int pieceIndex) {
    static constexpr std::array<int, 13> Worth = {0,
                                                  PieceWorth::Pawn,
                                                  PieceWorth::Knight,
                                                  PieceWorth::Bishop,
                                                  PieceWorth::Rook,
                                                  PieceWorth::Queen,
                                                  0,
                                                  PieceWorth::Pawn,
                                                  PieceWorth::Knight,
                                                  PieceWorth::Bishop,
                                                  PieceWorth::Rook,
                                                  PieceWorth::Queen,
                                                  0};
    // Converting to unsigned turns a negative index into a huge one, so one comparison catches
    // both ends and such an index is worth 0.
    return static_cast<unsigned>(pieceIndex) < Worth.size()
               ? Worth[static_cast<std::size_t>(pieceIndex)]
               : 0;
}

// A single pawn, rook or queen is enough to play on. Otherwise minor pieces are counted over both
// sides together, so one against one already makes 2 and returns false.
bool IsInsufficientMaterial(const Board& board) {
    const auto& list = board.PieceList();
    using P = PieceCode;
    if (list.CountOf(P::WhitePawn) + list.CountOf(P::BlackPawn) + list.CountOf(P::WhiteRook) +
            list.CountOf(P::BlackRook) + list.CountOf(P::WhiteQueen) + list.CountOf(P::BlackQueen) >
        0) {
        return false;
    }
    const int whiteMinors = list.CountOf(P::WhiteKnight) + list.CountOf(P::WhiteBishop);
    const int blackMinors = list.CountOf(P::BlackKnight) + list.CountOf(P::BlackBishop);
    return whiteMinors + blackMinors <= 1;
}

int Evaluate(const Board& board) {
    int phase = 0;
    int whiteNonPawn = 0;
    int blackNonPawn = 0;
    const Score white = SideScore(board, White, phase, whiteNonPawn);
    const Score black = SideScore(board, Black, phase, blackNonPawn);
    // Promotions can lift the count above 24 (an extra queen beside a full set of pieces gives
    // 28); without the cap the end-game weight would turn negative.
    phase = std::min(phase, FullPhase);
    int middle = white.middle - black.middle;
    int end = white.end - black.end;

    const int whitePawns = board.PieceList().CountOf(PieceCode::WhitePawn);
    const int blackPawns = board.PieceList().CountOf(PieceCode::BlackPawn);
    // A won ending against a king without pawns: drive that king to the edge and bring the own
    // king near, which a search of modest depth cannot see by itself.
    const auto mopUp = [&board](Color strong) {
        const Square strongKing = board.KingSquare(strong);
        const Square weakKing = board.KingSquare(OtherSide(strong));
        if (strongKing == Square::None || weakKing == Square::None) {
            return 0;
        }
        const int weak64 = Sq64Of(weakKing);
        // Cornering weighs more than approaching: a weak king in the corner with the strong king
        // two moves away gives 20 * 6 + 8 * 5 = 160.
        return 20 * CentreDistance(weak64) + 8 * (7 - KingDistance(Sq64Of(strongKing), weak64));
    };
    // Rook - 20 is 480, the middle-game value that nonPawnMaterial is built from, so being just
    // one rook ahead qualifies. The bonus goes into the end-game part and hardly counts while many
    // pieces remain.
    if (blackPawns == 0 && whiteNonPawn - blackNonPawn >= PieceWorth::Rook - 20) {
        end += mopUp(White);
    } else if (whitePawns == 0 && blackNonPawn - whiteNonPawn >= PieceWorth::Rook - 20) {
        end -= mopUp(Black);
    }

    // A weighted mean: phase 24 gives the middle-game score alone, phase 0 the end-game one. With
    // a single rook left (phase 2) the weights are 2 and 22. The division rounds towards zero, so
    // it treats both colours alike.
    int score = (middle * phase + end * (FullPhase - phase)) / FullPhase;
    // Without pawns, a side with no more than a minor piece cannot win.
    if (score > 0 && whitePawns == 0 && whiteNonPawn < PieceWorth::Bishop + 50) {
        // The limit of 380 catches a lone knight (320) or bishop (330) but not two minor pieces or
        // a rook. Only the side that leads is tested; a score of 320 becomes 20.
        score /= 16;
    } else if (score < 0 && blackPawns == 0 && blackNonPawn < PieceWorth::Bishop + 50) {
        score /= 16;
    }
    constexpr int Tempo = 10;
    // The search negates scores between plies, so the value must be from the mover's side. Tempo
    // is added after that turn, as a small bonus for having the move whichever colour it is.
    return (board.OnTurn() == White ? score : -score) + Tempo;
}

}  // namespace Assets::Project::ChessEngine::Analysis
