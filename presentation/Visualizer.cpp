/*
 * Both highlight calls end in Apply, which finds the piece's object through the spawner and sets
 * its renderer's material. The enum value is the index into `materials`, so that list must hold
 * gold, white and black in this order.
 */
#include "presentation/Visualizer.h"

#include <exception>
#include <stdexcept>

#include "match/MatchController.h"
#include "platform/log/Log.h"
#include "platform/render/Renderers.h"
#include "presentation/Spawner.h"

namespace Assets::Project::Kestrix {

void Visualizer::HighlightPiece(const EnginePiece& piece) {
    Apply(piece, Materials::Gold);
}

void Visualizer::RemoveHighlightFromPiece(const EnginePiece& piece) {
    Apply(piece, piece.Color() == ChessEngine::White ? Materials::White : Materials::Black);
}

void Visualizer::Apply(const EnginePiece& piece, Materials look) {
    const MatchController* controller = gameController.Get();
    // This covers removal too: a highlight has to be taken off while a person is still on turn.
    if (controller != nullptr && controller->OnTurn() != nullptr &&
        !controller->OnTurn()->IsHuman())
        return;
    const Spawner* pieces = spawner.Get();
    Pieces::PlainPieceWrapper* wrapper = pieces ? pieces->FindPieceWrapper(piece) : nullptr;
    if (wrapper == nullptr)
        return;
    try {
        auto* renderer = wrapper->GetComponent<Platform::MeshRenderer>();
        if (renderer == nullptr)
            throw std::runtime_error("the piece object has no renderer");
        // at() throws when the list is too short; the catch logs it and the old material stays.
        renderer->material = materials.at(static_cast<std::size_t>(look));
    } catch (const std::exception& e) {
        Platform::Log::Write(e.what());
    }
}

}  // namespace Assets::Project::Kestrix
