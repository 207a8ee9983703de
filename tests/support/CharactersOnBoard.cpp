/*
 * Compares two maps from square label to character name, one read from the scene's objects and one
 * worked out from the engine's board. CharactersDifference builds both and puts the squares where
 * they disagree into one line of text. The scene side also raises test failures of its own for a
 * missing wrapper, a shared square or a wrong position, so a call can fail the test even when the
 * returned text is empty.
 */
#include "CharactersOnBoard.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "presentation/PieceWrappers.h"
#include "presentation/animated/AnimatedSpawner.h"

namespace TestSupport {

namespace Engine = Assets::Project::ChessEngine;
namespace Kestrix = Assets::Project::Kestrix;

std::map<std::string, std::string> CharactersBySquare() {
    std::map<std::string, std::string> result;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i) {
        const Platform::GameObject& child = pieces.GetChild(i).GetGameObject();
        // A captured character can still be a child of "Pieces" while its destruction is pending;
        // counting it would report it as left standing.
        if (child.IsDestroyPending())
            continue;
        const auto* wrapper = child.GetComponent<Kestrix::Pieces::PieceWrapper>();
        if (wrapper == nullptr) {
            ADD_FAILURE() << child.Name() << " has no PieceWrapper";
            continue;
        }
        const std::string square = Engine::SquareMethods::GetLabel(wrapper->Square);
        EXPECT_EQ(result.count(square), 0u) << "two characters on " << square;
        // On a shared square the later child replaces the earlier one in the map, after the
        // failure above has been recorded.
        result[square] = child.Name();
        const glm::vec3 at =
            Kestrix::AnimatedSpawner::ToWorldPoint(Engine::Board::Sq64(wrapper->Square));
        // Height is not compared, just x and z, each within 0.05 of the square's world point.
        EXPECT_NEAR(child.GetTransform().Position().x, at.x, 0.05f) << child.Name();
        EXPECT_NEAR(child.GetTransform().Position().z, at.z, 0.05f) << child.Name();
    }
    return result;
}

std::map<std::string, std::string> CharactersTheBoardCallsFor(const Engine::Board& board) {
    static const char* kinds[] = {"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
    std::map<std::string, std::string> expected;
    for (int sq = 0; sq < 120; ++sq) {
        const auto* piece = board.PieceAt(sq);
        // The 120-square board has a border of off-limits entries around the 64 playable squares;
        // both those and empty squares are skipped.
        if (piece == nullptr || piece->Kind() == Engine::Pieces::PieceKind::OffLimits)
            continue;
        const char* colour = piece->Color() == Engine::White ? "White " : "Black ";
        // Folds both colours' indices onto 1 to 6, the slots of `kinds` after its empty first one:
        // an index of 3 or 9 gives 3, a bishop.
        const int kind = (piece->Index() - 1) % 6 + 1;
        expected[Engine::SquareMethods::GetLabel(sq)] = std::string(colour) + kinds[kind] + "1";
    }
    return expected;
}

std::string CharactersDifference(const Engine::Board& board) {
    const std::map<std::string, std::string> seen = CharactersBySquare();
    const std::map<std::string, std::string> expected = CharactersTheBoardCallsFor(board);
    std::string difference;
    for (const auto& [square, name] : expected) {
        const auto found = seen.find(square);
        if (found == seen.end())
            difference += square + ": no " + name + "; ";
        else if (found->second != name)
            difference += square + ": " + found->second + " for " + name + "; ";
    }
    // The first pass visits expected squares alone, so characters on squares that should be empty
    // need this second one.
    for (const auto& [square, name] : seen)
        if (!expected.contains(square))
            difference += square + ": " + name + " left standing; ";
    return difference;
}

}  // namespace TestSupport
