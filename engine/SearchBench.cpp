/*
 * Runs a fixed-depth search on each of a list of chess positions and gathers node counts, times
 * and best moves, with totals. A position goes from FEN text to a new Board, through
 * NormalisePosition and into SearchPosition, which leaves its node count in the SearchInfo and its
 * line in the board's PvMoves. Both are read back before the next position gets a new pair, so
 * counts never carry over. One position that fails ends the whole run, without a partial result.
 */
#include "engine/SearchBench.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "engine/Playability.h"
#include "engine/SearchInfo.h"
#include "engine/SearchStopwatch.h"

namespace Assets::Project::ChessEngine {

namespace {

// The extent is written out, so it must change with the list: too few entries would leave blank
// positions at the end, too many do not compile. In "situation 0.1" both kings stand on the h-file
// while the FEN still grants Qq, which is why these texts need normalising before a search.
const std::array<BenchPosition, 35> Standard = {{
    {"start", kStartPositionFen},
    {"situation 0.0", "3R4/pkq4Q/1p2p1r1/8/8/2P5/Pr5P/2K5 w - - 0 1"},
    {"situation 0.1", "r1b4k/ppqnbrpp/2p2n2/4p1N1/4P3/8/PPP1QPPP/RNBR3K w Qq - 0 1"},
    {"situation 0.2", "r1b2rk1/2pqb1pp/p1n1p3/1p1pP3/4n3/1BP5/PP3PPP/RNBQR1K1 w Qq - 0 1"},
    {"situation 0.3", "5k2/p4b1p/2pqr3/8/6Q1/6P1/PPP4P/4BR1K w - - 0 1"},
    {"situation 0.4", "r1b2b1r/pppp2pp/3k1q2/n3pQ2/3PP3/8/PPP2PPP/RNB1K1NR w KQ - 0 1"},
    {"situation 0.5", "4r3/pbrq1p1k/1p3Bp1/3pP1Qn/5P2/P7/1P4PP/1B3RK1 w - - 0 1"},
    {"situation 0.6", "5k2/2p3p1/p2q3p/b7/2QB4/7P/P5P1/6K1 w - - 0 1"},
    {"situation 1.0", "4bk1r/Q4ppp/1p2q3/8/4B3/8/P4PPP/4R1K1 w - - 0 1"},
    {"situation 1.1", "8/p5k1/3q4/4p3/8/4N3/PPP5/6K1 w - - 0 1"},
    {"situation 1.2", "4r3/pp3pkp/2p2q2/5b2/8/2Q4P/PPP3P1/6K1 w - - 0 1"},
    {"situation 1.3", "6k1/r4r1p/p2NB3/nppP2q1/2P5/1P2N3/PQ5P/7K w - - 0 1"},
    {"situation 1.4", "4k3/p1P3p1/2q1np1p/3N4/8/1Q3PP1/6KP/8 w - - 0 1"},
    {"situation 1.5", "1r3rk1/3B1p1p/p5p1/2P5/1p2R3/8/PP3PPP/6K1 w - - 0 1"},
    {"situation 1.6", "5k2/1p1n1ppp/p2p1n2/3Pp3/4P3/P4P2/1P2B1PP/2B3K1 w - - 0 1"},
    {"situation 2.0", "8/8/p2k1p2/1p1p3p/1P1P3p/P3NPP1/5K2/1b6 w - - 0 1"},
    {"situation 2.1", "r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1"},
    {"situation 2.2", "6k1/4Bp2/p1b3p1/2p5/2p5/2N5/PPP3rP/5R1K w - - 0 1"},
    {"situation 2.3", "3r1rk1/ppp2qpp/2n1bp2/4p3/1n6/3PPN2/4BPPP/RNBQ1RK1 w - - 0 1"},
    {"situation 2.4", "r1bqnbk1/ppp2r2/3p2n1/2PPp1pp/PP2Pp2/2NN1P2/2QBB1PP/2R2RK1 w - - 0 1"},
    {"endgame 0.0", "3k4/8/8/3K4/8/8/3P4/8 w - - 0 1"},
    {"endgame 0.1", "8/6R1/3k4/8/8/8/4R3/2K5 w - - 0 1"},
    {"endgame 0.2", "8/2N5/8/K3k3/8/1P1b4/P7/8 w - - 0 1"},
    {"endgame 0.3", "8/1k6/1np5/4N3/8/1K3P1N/8/8 w - - 0 1"},
    {"endgame 0.4", "8/8/5k2/2R3p1/3K4/8/6P1/1b6 w - - 0 1"},
    {"endgame 1.0", "8/1k6/1p6/r7/5K2/4Q3/8/8 w - - 0 1"},
    {"endgame 1.1", "8/1b3n2/8/2k5/7P/4K1Q1/8/8 w - - 0 1"},
    {"endgame 1.2", "4r1k1/5b2/5b2/2P5/8/4Q3/8/5K2 w - - 0 1"},
    {"endgame 1.3", "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1"},
    {"endgame 1.4", "8/5kpp/5n2/8/8/8/6PP/4R1K1 w - - 0 1"},
    {"endgame 2.0", "8/8/2n3kp/1p6/8/8/3BK1P1/8 w - - 0 1"},
    {"endgame 2.1", "6k1/r5p1/7p/8/6P1/3RN1K1/8/8 w - - 0 1"},
    {"endgame 2.2", "8/8/p7/P3kpp1/2p5/2P1PPK1/5P2/8 w - - 0 1"},
    {"endgame 2.3", "6R1/8/4k3/8/8/1K6/8/8 w - - 0 1"},
    {"endgame 2.4", "8/4k3/4p3/8/8/1K1N4/8/2N5 w - - 0 1"},
}};

}  // namespace

// The span views the static array without copying it, so it stays usable until the program exits.
std::span<const BenchPosition> StandardBenchPositions() {
    return Standard;
}

// Entries keep the order of `positions`. With a depth below 1 the deepening loop never runs, so an
// entry has 0 nodes and an empty best move.
BenchResult RunBench(std::span<const BenchPosition> positions, int depth) {
    BenchResult result;
    for (const BenchPosition& position : positions) {
        std::unique_ptr<Board> board;
        try {
            board = std::make_unique<Board>(position.Fen);
        } catch (const std::exception& error) {
            throw std::invalid_argument(position.Name + ": " + error.what());
        }
        // A returned reason means the position is refused; this has to come before the search,
        // which uses the same board.
        if (const auto reason = NormalisePosition(*board)) {
            throw std::invalid_argument(position.Name + ": " + *reason);
        }
        SearchInfo info;
        // NodeLimit and Stopped keep their defaults, so no iteration is cut short and the node
        // count does not depend on timing.
        info.DepthLimit = depth;
        // Starts only now, so reading the FEN and normalising are not timed.
        SearchStopwatch stopwatch;
        stopwatch.Start();
        board->SearchPosition(info);
        stopwatch.Stop();
        // PvMoves is empty when the root has no legal move, and front() must not be called then.
        BenchEntry entry{
            position.Name, info.NodesVisited, stopwatch.ElapsedMicroseconds(),
            board->PvMoves.empty() ? std::string() : board->PvMoves.front().ToString()};
        result.TotalNodes += entry.NodesVisited;
        result.TotalMicroseconds += entry.ElapsedMicroseconds;
        result.Entries.push_back(std::move(entry));
    }
    return result;
}

}  // namespace Assets::Project::ChessEngine
