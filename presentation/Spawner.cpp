/*
 * Piece objects are found and changed through the 120-square index in their wrapper, so that index
 * must follow every change on the board. SpawnPiece creates an object and labels it, MoveAt and
 * DestroyAt relabel it, and FindPieceWrapper searches the container by label. DoMove breaks a move
 * into these steps, clearing squares before the moving piece arrives.
 */
#include "presentation/Spawner.h"

#include <stdexcept>

#include "engine/Board.h"
#include "engine/CastlingRooks.h"
#include "match/MatchController.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;
using ChessEngine::Move;
using Sq = ChessEngine::Square;

glm::vec3 Spawner::ToWorldPoint(int cellNumber) {
    return MatchController::ToWorldPoint(cellNumber);
}

Pieces::PlainPieceWrapper& Spawner::SpawnPiece(const EnginePiece& piece) {
    const int index = piece.Index();
    // Checked before Instantiate, so a bad index or an empty template leaves the scene unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= piecePrefabs.size() ||
        !piecePrefabs[static_cast<std::size_t>(index)])
        throw std::out_of_range("Index was outside the bounds of the array.");
    const glm::vec3 point = ToWorldPoint(Board::Sq64(piece.Square()));
    Platform::GameObject* container = Pieces.Get();
    Platform::GameObject& copy =
        Platform::Instantiate(*piecePrefabs[static_cast<std::size_t>(index)],
                              container ? &container->GetTransform() : nullptr);
    Platform::Transform& t = copy.GetTransform();
    // The template's own height is kept; only x and z come from the square.
    t.SetPosition({point.x, t.Position().y, point.z});
    auto* wrapper = copy.GetComponent<Pieces::PlainPieceWrapper>();
    if (wrapper == nullptr)
        wrapper = &copy.AddComponent<Pieces::PlainPieceWrapper>();
    wrapper->Square = piece.Square();
    return *wrapper;
}

// A linear search over the container's direct children, with null when no container is set or no
// object carries the index.
Pieces::PlainPieceWrapper* Spawner::FindPieceWrapper(int sq120) const {
    Platform::GameObject* container = Pieces.Get();
    if (container == nullptr)
        return nullptr;
    const Platform::Transform& t = container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        Platform::GameObject& child = t.GetChild(i).GetGameObject();
        if (child.IsDestroyPending())
            continue;  // gone at the end of the frame; no longer stands anywhere
        auto* wrapper = child.GetComponent<Pieces::PlainPieceWrapper>();
        if (wrapper != nullptr && wrapper->Square == sq120)
            return wrapper;
    }
    return nullptr;
}

Pieces::PlainPieceWrapper* Spawner::FindPieceWrapper(const EnginePiece& piece) const {
    return FindPieceWrapper(piece.Square());
}

void Spawner::MoveAt(int fromSq120, int sq64) {
    Pieces::PlainPieceWrapper* wrapper = FindPieceWrapper(fromSq120);
    if (wrapper == nullptr)
        throw std::runtime_error("no piece object on " + std::to_string(fromSq120));
    const glm::vec3 point = ToWorldPoint(sq64);
    // The parameters use two numberings: the source is a 120-square index, the target a 0..63
    // cell, converted here for the label.
    wrapper->Square = Board::Sq120(sq64);
    Platform::Transform& t = wrapper->GetTransform();
    t.SetPosition({point.x, t.Position().y, point.z});
}

// The object is looked up by the piece's current square, so call this while the piece still
// carries the square its object stands on.
void Spawner::MovePiece(const EnginePiece& piece, int sq64) {
    MoveAt(piece.Square(), sq64);
}

void Spawner::DestroyAt(int sq120) {
    Pieces::PlainPieceWrapper* wrapper = FindPieceWrapper(sq120);
    if (wrapper == nullptr) {
        // The position is logged before the throw, to show which board the scene had fallen out of
        // step with.
        if (MatchController* controller = match.Get())
            Platform::Log::Write(controller->Board().ToString());
        throw std::runtime_error("no piece object on " + std::to_string(sq120));
    }
    // The object goes at the end of the frame; from now on it stands nowhere, so a second move on
    // this square in the same frame finds the piece that stands there now.
    wrapper->Square = ChessEngine::ToInt(Sq::None);
    Platform::Destroy(wrapper->GetGameObject());
}

void Spawner::DestroyPiece(const EnginePiece& piece) {
    DestroyAt(piece.Square());
}

void Spawner::DoMove(const Move& move) {
    const int from = move.FromSq();
    const int to = move.ToSq();
    if (move.IsEnPassant()) {
        const MatchController* controller = match.Get();
        const bool whiteOnTurn =
            controller == nullptr || controller->Board().OnTurn() == ChessEngine::White;
        // The captured pawn stands one rank behind the target, and ranks are 10 apart in this
        // numbering. White landing on 74 removes the pawn on 64; Black landing on 44 removes the
        // one on 54. The side is read from the match's board, so the mover must still be on turn
        // there.
        DestroyAt(whiteOnTurn ? to - 10 : to + 10);
    } else if (move.IsCastle()) {
        // Only the rook is moved here; the king travels with the ordinary MoveAt at the end.
        if (const auto rook = ChessEngine::CastlingRookFor(to))
            MoveAt(ChessEngine::ToInt(rook->from), Board::Sq64(rook->to));
    }
    if (move.CapturedPiece()) {
        // This must come before the mover is relabelled: with two objects on `to`, the search
        // would return whichever comes first in the container.
        DestroyAt(to);
        Platform::Log::Write("fin");
    }
    if (move.PromotedPiece()) {
        // The pawn's object goes and nothing takes its place here; the new piece needs its own
        // SpawnPiece.
        DestroyAt(from);
        return;
    }
    MoveAt(from, Board::Sq64(to));
}

}  // namespace Assets::Project::Kestrix
