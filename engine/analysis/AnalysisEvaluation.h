#pragma once

namespace Assets::Project::ChessEngine {
class Board;
}

namespace Assets::Project::ChessEngine::Analysis {

// Centipawn values of the analysis search's own evaluation (the game's evaluation is separate and
// unchanged). Middle-game and end-game terms are blended by the material left on the board.
struct PieceWorth {
    static constexpr int Pawn = 100;
    static constexpr int Knight = 320;
    static constexpr int Bishop = 330;
    static constexpr int Rook = 500;
    static constexpr int Queen = 950;
};

// The worth of a piece index (1..12, 0 for none; kings 0), for move ordering and pruning.
int WorthOfIndex(int pieceIndex);

// The position from the side to move, in centipawns: material, piece-square tables, mobility,
// pawn structure (doubled, isolated, passed), rooks on open files, the king's pawn shield, the
// bishop pair, and in a won ending without pawns for the loser the drive of its king to the edge
// (so the search finds mates such as king and rook against king). Endings that cannot be won
// (a lone minor piece and no pawns) score close to zero.
int Evaluate(const Board& board);

// Neither side can mate with what is left (bare kings, or one minor piece against a bare king).
bool IsInsufficientMaterial(const Board& board);

}  // namespace Assets::Project::ChessEngine::Analysis
