#pragma once
// The evaluation graph of a reviewed game, drawn as a picture: White's expected score after each
// ply from left to right (the start position first), the advantage as an area above the middle
// line (White's, light) or below it (Black's, dark), and each marked move as a dot of its mark's
// colour on the curve. The current move's line is not part of the picture (it moves with every
// step; the screen lays it over the picture), so the picture is drawn again only when the
// evaluations change.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/analysis/GameReview.h"
#include "platform/render/Texture.h"

namespace Assets::Project::Kestrix {

namespace Analysis = ::Assets::Project::ChessEngine::Analysis;

// White's expected score (0..1) after every reviewed move, the start position's 0.5 first.
std::vector<double> WhiteShares(std::span<const Analysis::ReviewedMove> reviewed);

// The colour of a mark's dot (the inaccuracy's yellow, the mistake's orange, the blunder's red).
glm::vec4 MarkColour(Analysis::MoveMark mark);

// `shares`: one per ply, the start first; `marks`: one per move (ply 1 on). Row 0 is the bottom.
Platform::TexturePtr DrawEvaluationGraph(std::span<const double> shares,
                                         std::span<const Analysis::MoveMark> marks, int width,
                                         int height);

// The ply nearest to a point `fraction` (0..1) of the way along a graph of `plies` moves.
int PlyAtFraction(double fraction, int plies);
// Where ply `ply` of `plies` lies along the graph (0..1).
double FractionOfPly(int ply, int plies);

}  // namespace Assets::Project::Kestrix
