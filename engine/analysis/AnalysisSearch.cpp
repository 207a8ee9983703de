/*
 * Finds the best move by iterative deepening: Run searches the position to depth 1, 2, 3 and so on
 * until a limit ends it. Each iteration is an alpha-beta search in which Search calls itself with
 * the window negated and, once the depth is used up, hands over to Quiesce, which plays out
 * captures and promotions. Table moves, killers and history gathered earlier order the moves of
 * later nodes. All of this works on the caller's one board, so each move made is taken back on the
 * way out, also when a limit has set the stopped flag.
 */
#include "engine/analysis/AnalysisSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Board.h"
#include "engine/analysis/AnalysisEvaluation.h"

namespace Assets::Project::ChessEngine::Analysis {

bool IsMateScore(int score) {
    return std::abs(score) >= MateThreshold;
}

// A mate score is MateScore less the plies to mate. MateScore - 3 means own move, reply, mating
// move: (3 + 1) / 2 = 2 moves. For the losing side -MateScore + 2 gives -1, and -MateScore itself,
// already mated, gives 0.
int MateInMoves(int score) {
    if (score > 0) {
        return (MateScore - score + 1) / 2;
    }
    return -((MateScore + score) / 2);
}

namespace {

// The bands lie at least a million apart, while the terms added inside one stay below 31,000, so
// no capture can climb into the next band. Quiet moves score by history, within 16384 of 0, and so
// sort below these bands.
constexpr std::int32_t TableMoveOrder = 30'000'000;
constexpr std::int32_t CaptureOrder = 20'000'000;
constexpr std::int32_t FirstKillerOrder = 19'000'000;
constexpr std::int32_t SecondKillerOrder = 18'000'000;
constexpr std::int32_t BadCaptureOrder = 17'000'000;
// History scores stay within +-HistoryLimit: each update moves them part of the way there.
constexpr std::int32_t HistoryLimit = 16384;
static_assert(32 * 512 == HistoryLimit);
constexpr int MaxQuietsRemembered = 64;

void UpdateHistory(std::int32_t& entry, int bonus) {
    // The second term pulls back in proportion to the entry, so gains shrink near the limit: at
    // 16384 with bonus 400 the parts are +12800 and -12800. From 0, a bonus of 16 gives 512, then
    // 1008. The bonus must stay within +-512, or the entry could overshoot; the caller caps it at
    // 400.
    entry += 32 * bonus - entry * std::abs(bonus) / 512;
}

constexpr std::array<int, 4> LateMoveLimit = {0, 7, 12, 19};

bool IsQuiet(const Move& move) {
    return move.CapturedPieceIndex() == 0 && move.PromotedPieceIndex() == 0 && !move.IsEnPassant();
}

// Inside the search a mate score counts plies from the root; in the table it must count from the
// stored position, which can be reached at different plies. MateScore - 7 found at ply 3 is stored
// as MateScore - 4 and read back at ply 5 as MateScore - 9.
int ScoreToTable(int score, int ply) {
    if (score >= MateThreshold) {
        return score + ply;
    }
    if (score <= -MateThreshold) {
        return score - ply;
    }
    return score;
}

int ScoreFromTable(int score, int ply) {
    if (score >= MateThreshold) {
        return score - ply;
    }
    if (score <= -MateThreshold) {
        return score + ply;
    }
    return score;
}

}  // namespace

// Scratch memory with one slot per ply, so a node's moves and line survive while its children fill
// the next slot. Row ply of pv starts at index ply, and pvLength holds the index just past its
// end, not a count: a value equal to ply means an empty line.
struct AnalysisSearch::Workspace {
    std::array<MoveList, MaxPly + 1> moves;
    std::array<std::array<Move, MaxPly + 1>, MaxPly + 1> pv;
    std::array<int, MaxPly + 1> pvLength{};
    std::array<std::array<Move, 2>, MaxPly + 1> killers;
    // By moving piece and destination square.
    TableBy<PieceCode, TableBy<Square, std::int32_t, Constants::BoardSquareCount>,
            Constants::PieceTypeCount>
        history{};
    std::array<std::array<std::uint8_t, 64>, 64> reductions{};
    std::array<Move, MaxPly + 1> lastPv;
    int lastPvLength = 0;
};

AnalysisSearch::AnalysisSearch(std::size_t hashMegabytes)
    : table(hashMegabytes), hashMegabytes(hashMegabytes), work(std::make_unique<Workspace>()) {
    for (int depth = 1; depth < 64; ++depth) {
        for (int count = 1; count < 64; ++count) {
            // Reductions grow with both depth and move number: depth 3 and move 3 give 1.29, cut
            // to 1; depth 8 and move 10 give 2.88, cut to 2. Row and column 0 keep their zeros,
            // since the logarithm of 0 is not finite.
            const double r = 0.75 + std::log(depth) * std::log(count) / 2.25;
            work->reductions[static_cast<std::size_t>(depth)][static_cast<std::size_t>(count)] =
                static_cast<std::uint8_t>(std::clamp(r, 0.0, 20.0));
        }
    }
}

AnalysisSearch::~AnalysisSearch() = default;

void AnalysisSearch::SetHashMegabytes(std::size_t megabytes) {
    if (megabytes != hashMegabytes) {
        hashMegabytes = megabytes;
        table.Resize(megabytes);
    }
}

void AnalysisSearch::Clear() {
    table.Clear();
    for (auto& row : work->history) {
        row.fill(0);
    }
}

std::int64_t AnalysisSearch::ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 started)
        .count();
}

bool AnalysisSearch::InCheck() const {
    const Color side = board->OnTurn();
    return board->IsSquareAttacked(board->KingSquare(side), OtherSide(side));
}

bool AnalysisSearch::HasPieces(int side) const {
    const Color color = side == White ? White : Black;
    const auto& list = board->PieceList();
    return list.CountOf(WithColor(PieceCode::WhiteKnight, color)) +
               list.CountOf(WithColor(PieceCode::WhiteBishop, color)) +
               list.CountOf(WithColor(PieceCode::WhiteRook, color)) +
               list.CountOf(WithColor(PieceCode::WhiteQueen, color)) >
           0;
}

void AnalysisSearch::CheckLimits() {
    // The first iteration always finishes, so there is always a move to give.
    if (iterationDepth <= 1) {
        return;
    }
    // Tested once every 1024 nodes, which keeps clock reads rare but lets a node limit be overrun
    // by up to about that many. stopped is only set here; Run clears it.
    if ((limits.stop != nullptr && limits.stop->load(std::memory_order_relaxed)) ||
        (limits.nodes > 0 && nodes >= limits.nodes) ||
        (limits.hardMilliseconds > 0 && ElapsedMilliseconds() >= limits.hardMilliseconds)) {
        stopped = true;
    }
}

void AnalysisSearch::ScoreMoves(MoveList& moves, std::int32_t tableMove, int ply) const {
    const auto& killers = work->killers[static_cast<std::size_t>(ply)];
    for (Move& move : moves) {
        const Square to = move.To();
        const PieceCode mover = board->PieceAt(move.From())->Code();
        std::int32_t order = 0;
        if (move.Value() == tableMove) {
            order = TableMoveOrder;
        } else if (!IsQuiet(move)) {
            const int victim =
                move.IsEnPassant() ? PieceWorth::Pawn : WorthOfIndex(move.CapturedPieceIndex());
            const int promoted = WorthOfIndex(move.PromotedPieceIndex());
            // Under-promotions that capture nothing come after the quiet moves.
            if (victim == 0 && promoted < PieceWorth::Queen) {
                order = -1;
            } else {
                // The biggest victim comes first; the mover's share, at most 950 / 64 = 14, only
                // breaks ties in favour of the smaller attacker. Pawn takes queen gives 20,000,000
                // + 15,200 - 1; queen takes pawn gives 20,000,000 + 1,600 - 14, or 17,001,586 if
                // the pawn is defended.
                order = CaptureOrder + 16 * (victim + promoted) - WorthOfIndex(ToInt(mover)) / 64;
                // A bigger piece taking a defended smaller one most likely loses the difference:
                // tried after the killers.
                if (promoted == 0 && WorthOfIndex(ToInt(mover)) > victim &&
                    board->IsSquareAttacked(to, OtherSide(board->OnTurn()))) {
                    order = BadCaptureOrder + 16 * victim - WorthOfIndex(ToInt(mover)) / 64;
                }
            }
        } else if (move == killers[0]) {
            order = FirstKillerOrder;
        } else if (move == killers[1]) {
            order = SecondKillerOrder;
        } else {
            order = work->history[mover][to];
        }
        move.SetScore(order);
    }
}

namespace {

// Brings the best-ordered remaining move to position `index`. Equal orders go by the move's
// value, so the order never depends on the generator's, which follows the piece lists that
// making and taking back moves reshuffle: a search to a fixed depth is the same on any board
// object holding the position.
const Move& PickMove(MoveList& moves, int index) {
    // One selection step per move tried instead of a full sort: after an early cut-off the rest
    // never needs ordering. Entries before index have been handed out and stay put.
    int best = index;
    for (int i = index + 1; i < moves.Count; ++i) {
        const Move& candidate = moves.Moves[static_cast<std::size_t>(i)];
        const Move& held = moves.Moves[static_cast<std::size_t>(best)];
        if (candidate.Score() > held.Score() ||
            (candidate.Score() == held.Score() && candidate.Value() < held.Value())) {
            best = i;
        }
    }
    if (best != index) {
        std::swap(moves.Moves[static_cast<std::size_t>(best)],
                  moves.Moves[static_cast<std::size_t>(index)]);
    }
    return moves.Moves[static_cast<std::size_t>(index)];
}

}  // namespace

int AnalysisSearch::Quiesce(int alpha, int beta, int ply, int knownCheck) {
    ++nodes;
    if ((nodes & 1023) == 0) {
        CheckLimits();
    }
    if (stopped) {
        return 0;
    }
    selectiveDepth = std::max(selectiveDepth, ply);
    if (ply >= MaxPly) {
        return Evaluate(*board);
    }
    if (IsInsufficientMaterial(*board)) {
        return 0;
    }
    const bool inCheck = knownCheck >= 0 ? knownCheck != 0 : InCheck();
    int best = -InfiniteScore;
    int standPat = 0;
    if (!inCheck) {
        // Not capturing is an option, so the static score is a floor. In check it is not, since
        // the side must answer the threat: best then stays at -InfiniteScore and the full move
        // list is searched.
        standPat = Evaluate(*board);
        if (standPat >= beta) {
            return standPat;
        }
        alpha = std::max(alpha, standPat);
        best = standPat;
    }
    std::int32_t tableMove = 0;
    if (const TableEntry* entry = table.Probe(board->StateKey())) {
        tableMove = entry->move;
        const int score = ScoreFromTable(entry->score, ply);
        // The entry's depth need not be tested: Search stores only nodes of depth 1 or more, which
        // is deeper than anything here.
        if ((entry->bound == Bound::Exact) || (entry->bound == Bound::Lower && score >= beta) ||
            (entry->bound == Bound::Upper && score <= alpha)) {
            return score;
        }
    }

    MoveList& moves = work->moves[static_cast<std::size_t>(ply)];
    board->GenerateAllMoves(moves);
    if (!inCheck) {
        // Only captures and promotions are searched here: the rest leave the list before the
        // ordering, which then picks among a few moves instead of all of them.
        int kept = 0;
        for (int i = 0; i < moves.Count; ++i) {
            const Move& move = moves.Moves[static_cast<std::size_t>(i)];
            if (!IsQuiet(move)) {
                moves.Moves[static_cast<std::size_t>(kept++)] = move;
            }
        }
        moves.Count = kept;
    }
    ScoreMoves(moves, tableMove, ply);
    const Color mover = board->OnTurn();
    const auto opponent = static_cast<Color>(mover ^ 1);
    int legal = 0;
    for (int i = 0; i < moves.Count; ++i) {
        const Move move = PickMove(moves, i);
        if (!inCheck) {
            if (IsQuiet(move) || move.Score() < 0) {
                continue;
            }
            const int victim =
                move.IsEnPassant() ? PieceWorth::Pawn : WorthOfIndex(move.CapturedPieceIndex());
            const int promoted = WorthOfIndex(move.PromotedPieceIndex());
            // A capture that cannot lift the score near alpha even if it goes unanswered.
            if (promoted == 0 && standPat + victim + 200 <= alpha) {
                continue;
            }
            // A bigger piece taking a smaller one on a defended square most likely loses the
            // difference.
            const int attacker = WorthOfIndex(board->PieceAt(move.FromSq())->Index());
            if (promoted == 0 && attacker > victim &&
                board->IsSquareAttacked(move.ToSq(), opponent)) {
                continue;
            }
        }
        if (!board->DoMove(move)) {
            continue;
        }
        ++legal;
        const int score = -Quiesce(-beta, -alpha, ply + 1);
        // Taken back before the stop test, so that an aborted search also unwinds to the board it
        // was given. The 0 returned then is no score, and the callers drop it.
        board->UndoMove();
        if (stopped) {
            return 0;
        }
        if (score > best) {
            best = score;
            if (score > alpha) {
                alpha = score;
                if (score >= beta) {
                    break;
                }
            }
        }
    }
    // Having no legal move proves mate only in check, where the whole move list was kept;
    // otherwise the quiet moves were left out and nothing follows from the count. Adding ply makes
    // a later mate less bad, so the defender holds out longest.
    if (inCheck && legal == 0) {
        return -MateScore + ply;
    }
    return best;
}

int AnalysisSearch::Search(int alpha, int beta, int depth, int ply, bool nullAllowed,
                           int knownCheck) {
    Workspace& w = *work;
    // Set before any return, so that a node which ends early leaves an empty line and the parent
    // does not copy a stale one.
    w.pvLength[static_cast<std::size_t>(ply)] = ply;
    const bool root = ply == 0;
    if (!root) {
        if (board->FiftyMove() >= 100 || board->IsRepetition() || IsInsufficientMaterial(*board)) {
            return 0;
        }
        // No line from here can beat a mate already found nearer the root.
        alpha = std::max(alpha, -MateScore + ply);
        // The best result from here is mating with the next move, MateScore - ply - 1; the worst
        // is being mated already, -MateScore + ply. The root is left out of these early returns
        // because it must produce a move.
        beta = std::min(beta, MateScore - ply - 1);
        if (alpha >= beta) {
            return alpha;
        }
    }
    const bool inCheck = knownCheck >= 0 ? knownCheck != 0 : InCheck();
    if (inCheck) {
        // One ply more in check, so a node in check with no depth left is searched with all its
        // evasions instead of going to Quiesce. Nodes handed to Quiesce are counted there, which
        // is why nodes rises only after the hand-over.
        ++depth;
    }
    if (depth <= 0) {
        return Quiesce(alpha, beta, ply, inCheck ? 1 : 0);
    }
    ++nodes;
    if ((nodes & 1023) == 0) {
        CheckLimits();
    }
    if (stopped) {
        return 0;
    }
    selectiveDepth = std::max(selectiveDepth, ply);
    if (ply >= MaxPly) {
        return Evaluate(*board);
    }

    const bool pvNode = beta - alpha > 1;
    std::int32_t tableMove = 0;
    if (const TableEntry* entry = table.Probe(board->StateKey())) {
        tableMove = entry->move;
        if (!pvNode && entry->depth >= depth) {
            const int score = ScoreFromTable(entry->score, ply);
            if ((entry->bound == Bound::Exact) || (entry->bound == Bound::Lower && score >= beta) ||
                (entry->bound == Bound::Upper && score <= alpha)) {
                return score;
            }
        }
    }

    const int staticEval = inCheck ? -InfiniteScore : Evaluate(*board);
    if (!pvNode && !inCheck) {
        // So far above beta that a shallow search will not bring it down.
        if (depth <= 3 && std::abs(beta) < MateThreshold && staticEval - 110 * depth >= beta) {
            return staticEval;
        }
        // Passing the turn still fails high: a real move will too (not trusted without pieces,
        // where passing may be the only way out of zugzwang).
        if (nullAllowed && depth >= 3 && staticEval >= beta && HasPieces(board->OnTurn())) {
            // Depth 6 gives 3 + 1 = 4, leaving 6 - 1 - 4 = 1. The false below forbids two passes
            // in a row, and the 0 says the opponent is not in check: its last move would have been
            // illegal otherwise.
            const int reduction = 3 + depth / 6;
            board->MakeNullMove();
            const int score =
                -Search(-beta, -beta + 1, std::max(depth - 1 - reduction, 0), ply + 1, false, 0);
            board->TakeBackNullMove();
            if (stopped) {
                return 0;
            }
            if (score >= beta) {
                // A mate found after passing is not proven for a real move, so only the bound beta
                // is returned.
                return score >= MateThreshold ? beta : score;
            }
        }
    }

    MoveList& moves = w.moves[static_cast<std::size_t>(ply)];
    board->GenerateAllMoves(moves);
    ScoreMoves(moves, tableMove, ply);
    const Color mover = board->OnTurn();
    // Near the horizon with a static score so low that a quiet move will hardly reach alpha: at
    // depth 2 with alpha 300, a score of 60 or less. Captures and checks are still searched.
    const bool futile = !pvNode && !inCheck && depth <= 2 && std::abs(alpha) < MateThreshold &&
                        staticEval + 120 * depth <= alpha;
    const int originalAlpha = alpha;
    int bestScore = -InfiniteScore;
    Move bestMove;
    int legal = 0;
    int quietsTried = 0;
    // The quiet moves searched before a cut-off lose history; no heap, one array per node.
    std::array<Move, MaxQuietsRemembered> quietsSearched;
    int quietsSearchedCount = 0;

    for (int i = 0; i < moves.Count; ++i) {
        const Move move = PickMove(moves, i);
        const bool quiet = IsQuiet(move);
        if (!board->DoMove(move)) {
            continue;
        }
        ++legal;
        const bool givesCheck = board->IsSquareAttacked(board->KingSquare(board->OnTurn()), mover);
        if (quiet && !givesCheck && !inCheck && legal > 1 && bestScore > -MateThreshold) {
            ++quietsTried;
            // Skipped moves have been counted in legal, so they cannot be mistaken for stalemate.
            // The conditions above ensure that one move is searched first and that nothing is
            // skipped while each line so far ends in being mated.
            if (futile || (!pvNode && depth < static_cast<int>(LateMoveLimit.size()) &&
                           quietsTried > LateMoveLimit[static_cast<std::size_t>(depth)])) {
                board->UndoMove();
                continue;
            }
        }
        const int newDepth = depth - 1;
        int score = 0;
        if (legal == 1) {
            score = -Search(-beta, -alpha, newDepth, ply + 1, true, givesCheck ? 1 : 0);
        } else {
            int reduction = 0;
            const auto& killers = w.killers[static_cast<std::size_t>(ply)];
            if (depth >= 3 && quiet && !inCheck && !givesCheck && move != killers[0] &&
                move != killers[1]) {
                reduction = w.reductions[static_cast<std::size_t>(std::min(depth, 63))]
                                        [static_cast<std::size_t>(std::min(legal, 63))];
                if (pvNode) {
                    reduction -= 1;
                }
                // The reduced search keeps at least one ply, so it does not drop straight into
                // Quiesce. depth >= 3 makes newDepth - 1 at least 1, which keeps the clamp range
                // valid; the lower end catches the -1 that the step above can produce.
                reduction = std::clamp(reduction, 0, newDepth - 1);
            }
            const int check = givesCheck ? 1 : 0;
            // Later moves only have to be shown no better than alpha, which a window of width 1
            // does cheaply. A reduced search that beats alpha is repeated at full depth, and only
            // a score strictly between alpha and beta, possible just in an open window, needs the
            // exact search.
            score = -Search(-alpha - 1, -alpha, newDepth - reduction, ply + 1, true, check);
            if (score > alpha && reduction > 0) {
                score = -Search(-alpha - 1, -alpha, newDepth, ply + 1, true, check);
            }
            if (score > alpha && score < beta) {
                score = -Search(-beta, -alpha, newDepth, ply + 1, true, check);
            }
        }
        board->UndoMove();
        if (stopped) {
            return 0;
        }
        if (quiet && quietsSearchedCount < MaxQuietsRemembered) {
            quietsSearched[static_cast<std::size_t>(quietsSearchedCount++)] = move;
        }
        if (score > bestScore) {
            bestScore = score;
            bestMove = move;
            if (score > alpha) {
                alpha = score;
                auto& line = w.pv[static_cast<std::size_t>(ply)];
                line[static_cast<std::size_t>(ply)] = move;
                // The move goes in front of the child's line: at ply 2 with a child length of 5,
                // entries 3 and 4 are copied and the length becomes 5.
                const int childLength = w.pvLength[static_cast<std::size_t>(ply + 1)];
                for (int n = ply + 1; n < childLength; ++n) {
                    line[static_cast<std::size_t>(n)] =
                        w.pv[static_cast<std::size_t>(ply + 1)][static_cast<std::size_t>(n)];
                }
                w.pvLength[static_cast<std::size_t>(ply)] = std::max(childLength, ply + 1);
                if (root) {
                    rootBestInIteration = move;
                    rootScoreInIteration = score;
                }
                if (score >= beta) {
                    if (quiet) {
                        auto& killers = w.killers[static_cast<std::size_t>(ply)];
                        if (move != killers[0]) {
                            killers[1] = killers[0];
                            killers[0] = move;
                        }
                        const int bonus = std::min(depth * depth, 400);
                        // The cutting move was added to the list too, if there was room, and earns
                        // the bonus; the quiet moves tried before it lose as much. All were taken
                        // back, so each piece still stands on its From square.
                        for (int n = 0; n < quietsSearchedCount; ++n) {
                            const Move& tried = quietsSearched[static_cast<std::size_t>(n)];
                            const PieceCode piece = board->PieceAt(tried.From())->Code();
                            UpdateHistory(w.history[piece][tried.To()],
                                          tried == move ? bonus : -bonus);
                        }
                    }
                    break;
                }
            }
        }
    }

    if (legal == 0) {
        return inCheck ? -MateScore + ply : 0;
    }
    // Measured against alpha as it was before the loop raised it. When no move beat that, the
    // scores are mere upper bounds and name no best move, so 0 is stored in its place.
    const Bound bound = bestScore >= beta           ? Bound::Lower
                        : bestScore > originalAlpha ? Bound::Exact
                                                    : Bound::Upper;
    table.Store(board->StateKey(), bound == Bound::Upper ? 0 : bestMove.Value(),
                ScoreToTable(bestScore, ply), depth, bound);
    return bestScore;
}

SearchResult AnalysisSearch::Run(Board& searched, const SearchLimits& searchLimits,
                                 const IterationCallback& onIteration) {
    // The helpers reach the board through this member, so they may be called only while Run is
    // active; it goes back to null at the end.
    board = &searched;
    limits = searchLimits;
    started = std::chrono::steady_clock::now();
    nodes = 0;
    stopped = false;
    selectiveDepth = 0;
    table.NewSearch();
    Workspace& w = *work;
    for (auto& pair : w.killers) {
        pair = {Move(), Move()};
    }
    // Old statistics still order moves, but no longer dominate the new search.
    for (auto& row : w.history) {
        for (auto& entry : row) {
            entry /= 8;
        }
    }
    w.lastPvLength = 0;
    const int savedPly = searched.Ply;
    searched.Ply = 0;

    SearchResult result;
    int score = 0;
    const int deepest = std::clamp(limits.depth, 1, MaxPly - 1);
    for (int depth = 1; depth <= deepest; ++depth) {
        iterationDepth = depth;
        rootBestInIteration = Move();
        int window = 30;
        int alpha = -InfiniteScore;
        int beta = InfiniteScore;
        if (depth >= 5 && !IsMateScore(score)) {
            alpha = std::max(score - window, -InfiniteScore);
            beta = std::min(score + window, InfiniteScore);
        }
        int found = 0;
        for (;;) {
            found = Search(alpha, beta, depth, 0, false);
            if (stopped) {
                break;
            }
            if (found <= alpha) {
                // A miss moves the side that failed. With 20..80 and a result of 10, the window
                // becomes -20..50; a result of 95 gives 20..125. The margin doubles each time, and
                // the fifth miss, at 960, opens the window fully.
                beta = (alpha + beta) / 2;
                alpha = std::max(found - window, -InfiniteScore);
            } else if (found >= beta) {
                beta = std::min(found + window, InfiniteScore);
            } else {
                break;
            }
            window *= 2;
            if (window > 600) {
                alpha = -InfiniteScore;
                beta = InfiniteScore;
            }
        }
        if (stopped) {
            // A root move that beat the last iteration's line within the window is kept.
            if (!rootBestInIteration.IsNone() && rootBestInIteration != result.best) {
                result.best = rootBestInIteration;
                result.score = rootScoreInIteration;
                w.lastPv[0] = rootBestInIteration;
                w.lastPvLength = 1;
            }
            break;
        }
        score = found;
        w.lastPvLength = w.pvLength[0];
        // Copied because the next iteration writes over pv, even when it is cut short. The span
        // given to the callback views this copy, so a receiver that keeps the line must copy it.
        std::copy_n(w.pv[0].begin(), w.lastPvLength, w.lastPv.begin());
        result.best = w.lastPvLength > 0 ? w.lastPv[0] : Move();
        result.score = score;
        result.depth = depth;
        const std::int64_t elapsed = ElapsedMilliseconds();
        if (onIteration && w.lastPvLength > 0) {
            onIteration(IterationReport{
                depth, selectiveDepth, score, nodes, elapsed, table.Hashfull(),
                std::span<const Move>(w.lastPv.data(), static_cast<std::size_t>(w.lastPvLength))});
        }
        if (w.lastPvLength == 0) {
            break;  // no legal move
        }
        // The soft limit is tested only between iterations, the hard one inside the search: no new
        // iteration begins late, but one under way may go on.
        if (limits.softMilliseconds > 0 && elapsed >= limits.softMilliseconds) {
            break;
        }
        if (limits.nodes > 0 && nodes >= limits.nodes) {
            break;
        }
        if (limits.stop != nullptr && limits.stop->load()) {
            break;
        }
        // A forced mate found with room to spare will not change.
        if (IsMateScore(score) && depth > 2 * std::abs(MateInMoves(score)) + 4 &&
            limits.softMilliseconds == 0 && limits.hardMilliseconds == 0 && limits.nodes == 0 &&
            limits.stop == nullptr) {
            break;
        }
    }
    searched.Ply = savedPly;
    result.selectiveDepth = selectiveDepth;
    result.nodes = nodes;
    result.milliseconds = ElapsedMilliseconds();
    result.pv.assign(w.lastPv.begin(), w.lastPv.begin() + w.lastPvLength);
    board = nullptr;
    return result;
}

}  // namespace Assets::Project::ChessEngine::Analysis
