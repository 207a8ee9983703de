/*
 * Turns squares into world positions and keeps each character's recorded square in step with where
 * it stands or is heading. Characters are found by scanning the container for a wrapper with the
 * wanted 120-board square, so the piece passed in must still carry the square its character was
 * last given. Instant moves, walks and en passant legs all record the new square at once, before
 * any walking is done. Captures only leave a mark, while removals destroy the object.
 */
#include "presentation/animated/AnimatedSpawner.h"

#include <stdexcept>

#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/animated/EnPassantSecondLeg.h"
#include "presentation/animated/MoveReadiness.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;

namespace {

std::string TextForm(const Pieces::PieceWrapper& wrapper) {
    return wrapper.GetGameObject().Name() + " (Assets.Project.Kestrix.Pieces.PieceWrapper)";
}

// The wrapper's own reference is tried first; if it is empty or of another type, the component on
// the object is used. The result may still be null, so callers test it.
CharacterMover* MoverOf(const Pieces::PieceWrapper& wrapper) {
    if (auto* mover = dynamic_cast<CharacterMover*>(wrapper.mover.Get()))
        return mover;
    return wrapper.GetComponent<CharacterMover>();
}

EnPassantSecondLeg* LegsOf(const Pieces::PieceWrapper& wrapper) {
    if (auto* legs = dynamic_cast<EnPassantSecondLeg*>(wrapper.secondLeg.Get()))
        return legs;
    return wrapper.GetComponent<EnPassantSecondLeg>();
}

}  // namespace

// Squares lie 4 units apart, centred on the origin: cell 0 gives x 14, z -14; cell 12 gives x 14 -
// 4 * 1 = 10, z 4 * 4 - 14 = 2; cell 63 gives x -14, z 14. The height of 1 is a placeholder for
// callers that put in the character's own.
glm::vec3 AnimatedSpawner::ToWorldPoint(int cellNumber) {
    return {static_cast<float>(14 - 4 * (cellNumber / 8)), 1.0f,
            static_cast<float>(4 * (cellNumber % 8) - 14)};
}

MoveReadiness* AnimatedSpawner::Current() const {
    // Looked up by name on first use and kept; while nothing is found, each call searches again
    // and returns null.
    if (!current) {
        if (Platform::GameObject* object = Platform::GameObject::Find("CurrentWrapper"))
            current = object->GetComponent<MoveReadiness>();
    }
    return current.Get();
}

Pieces::PieceWrapper& AnimatedSpawner::SpawnPiece(const EnginePiece& piece) {
    const int index = piece.Index();
    // The order matters: a negative index must be ruled out before the cast to an unsigned type,
    // and the size checked before the entry is read. An empty entry is refused like an index out
    // of range.
    if (index < 0 || static_cast<std::size_t>(index) >= piecePrefabs.size() ||
        !piecePrefabs[static_cast<std::size_t>(index)])
        throw std::out_of_range("Index was outside the bounds of the array.");
    const Platform::GameObject& original = *piecePrefabs[static_cast<std::size_t>(index)];
    const glm::vec3 point = ToWorldPoint(Board::Sq64(piece.Square()));
    Platform::GameObject* container = Pieces.Get();
    Platform::GameObject& copy =
        Platform::Instantiate(original, container ? &container->GetTransform() : nullptr);
    Platform::Transform& t = copy.GetTransform();
    // Only x and z come from the square; the height is the template's, so characters of different
    // build keep their own.
    t.SetPosition({point.x, original.GetTransform().Position().y, point.z});
    copy.SetName(original.Name() + "1");
    auto* wrapper = copy.GetComponent<Pieces::PieceWrapper>();
    if (wrapper == nullptr)
        wrapper = &copy.AddComponent<Pieces::PieceWrapper>();
    wrapper->Square = piece.Square();
    if (MoveReadiness* c = Current())
        c->pieceWrapper = wrapper;
    return *wrapper;
}

Pieces::PieceWrapper* AnimatedSpawner::FindPieceWrapper(int sq120) const {
    const Platform::GameObject* container = Pieces.Get();
    if (container == nullptr)
        return nullptr;
    const Platform::Transform& t = container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const Platform::GameObject& child = t.GetChild(i).GetGameObject();
        if (child.IsDestroyPending())
            continue;  // gone at the end of the frame
        auto* wrapper = child.GetComponent<Pieces::PieceWrapper>();
        if (wrapper == nullptr || wrapper->Square != sq120)
            continue;
        // During a capture, victim and attacker can both carry the same square; skipping the dying
        // one makes the lookup give the attacker.
        if (const CharacterMover* mover = MoverOf(*wrapper); mover != nullptr && mover->Dying())
            continue;  // a dying victim still stands where its attacker now stands
        return wrapper;
    }
    return nullptr;
}

Pieces::PieceWrapper* AnimatedSpawner::FindPieceWrapper(const EnginePiece& piece) const {
    return FindPieceWrapper(piece.Square());
}

// For callers that cannot go on without a character: an empty square is an exception here, where
// FindPieceWrapper returns null.
Pieces::PieceWrapper& AnimatedSpawner::Require(int sq120) const {
    Pieces::PieceWrapper* wrapper = FindPieceWrapper(sq120);
    if (wrapper == nullptr)
        throw std::runtime_error("no character on " + std::to_string(sq120));
    return *wrapper;
}

void AnimatedSpawner::LogPositionAndRethrow() const {
    if (const Board* board = PositionBoard())
        Platform::Log::Write(board->ToString());
    // Rethrows the exception being handled, with its type intact; with none being handled, this
    // would end the program.
    throw;
}

bool AnimatedSpawner::AnyCharacterBusy() const {
    const Platform::GameObject* container = Pieces.Get();
    if (container == nullptr)
        return false;
    const Platform::Transform& t = container->GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        const Platform::GameObject& child = t.GetChild(i).GetGameObject();
        if (const auto* mover = child.GetComponent<CharacterMover>();
            mover != nullptr && mover->Busy())
            return true;
    }
    return false;
}

void AnimatedSpawner::SnapMovePieces(const EnginePiece& piece, int sq64) {
    Pieces::PieceWrapper& wrapper = Require(piece.Square());
    const glm::vec3 p = ToWorldPoint(sq64);
    // Recorded at once, so from here on the character is found under sq64's square and no longer
    // under the one it left.
    wrapper.Square = Board::Sq120(sq64);
    Platform::Transform& t = wrapper.GetTransform();
    t.SetPosition({p.x, t.Position().y, p.z});
    // The agent stays off until WalkTo or ShowEnPassantCapture switches it on for a walk.
    if (Platform::NavMeshAgent* agent = wrapper.navMesh.Get())
        agent->SetEnabled(false);
}

void AnimatedSpawner::MovePieceObject(const EnginePiece& piece, int sq64) {
    Pieces::PieceWrapper& wrapper = Require(piece.Square());
    // The wrapper is fetched before this call because the snap changes its square; a second lookup
    // by the piece's old square would miss it.
    SnapMovePieces(piece, sq64);
    if (CharacterMover* mover = MoverOf(wrapper))
        mover->FaceViewpointNow();
}

void AnimatedSpawner::WalkTo(Pieces::PieceWrapper& wrapper, int sq64, const float* speed) {
    const glm::vec3 p = ToWorldPoint(sq64);
    if (MoveReadiness* c = Current())
        c->pieceWrapper = wrapper;
    // Set before the walk begins, so lookups during the walk already find the character on its
    // target square. A victim there has to be marked earlier, while it is the only one carrying
    // that square.
    wrapper.Square = Board::Sq120(sq64);
    const glm::vec3 target{p.x, wrapper.GetTransform().Position().y, p.z};
    if (Platform::NavMeshAgent* agent = wrapper.navMesh.Get()) {
        agent->SetEnabled(true);
        if (speed != nullptr)
            agent->SetSpeed(*speed);
    }
    // Measured from the spawner's own position, not from where the character sets out.
    distance = glm::length(GetTransform().Position() - target);
    Platform::Log::Write("I am" + TextForm(wrapper));
    if (CharacterMover* mover = MoverOf(wrapper))
        mover->Move(target);
}

void AnimatedSpawner::DestroyPiece(const EnginePiece& piece) {
    try {
        // The victim keeps its square and its object; this only tells the characters whom the
        // fight is about.
        markedVictim = Require(piece.Square());
    } catch (...) {
        LogPositionAndRethrow();
    }
}

void AnimatedSpawner::RemoveCharacterAtOnce(const EnginePiece& piece) {
    try {
        Pieces::PieceWrapper& wrapper = Require(piece.Square());
        Platform::Log::Write("here is  " + TextForm(wrapper));
        Platform::GameObject& object = wrapper.GetGameObject();
        if (CharacterMover* mover = MoverOf(wrapper))
            object.RemoveComponent(*mover);
        if (EnPassantSecondLeg* legs = LegsOf(wrapper))
            object.RemoveComponent(*legs);
        // The object lasts until the end of the frame, so its mover and second leg are taken off
        // beforehand; lookups skip it from now on.
        Platform::Destroy(object);
    } catch (...) {
        LogPositionAndRethrow();
    }
}

glm::vec3 AnimatedSpawner::MarkVictimAndFindIt(const EnginePiece& taken) {
    Pieces::PieceWrapper& victim = Require(taken.Square());
    markedVictim = victim;
    return victim.GetTransform().Position();
}

glm::vec3 AnimatedSpawner::SecondLegTarget(Pieces::PieceWrapper& character, int sq64) {
    // Already the final square, although the character first walks to the victim.
    character.Square = Board::Sq120(sq64);
    const glm::vec3 p = ToWorldPoint(sq64);
    return {p.x, character.GetTransform().Position().y, p.z};
}

void AnimatedSpawner::ShowEnPassantCapture(const EnginePiece& taken, const EnginePiece& capturer,
                                           int sq64) {
    try {
        // The first leg ends where the victim actually stands, the second on the empty square
        // behind it. When a white pawn goes from 65 to 74, the taken pawn is on 64: the capturer
        // walks to 64, then on to 74.
        const glm::vec3 first = MarkVictimAndFindIt(taken);
        Pieces::PieceWrapper& mover = Require(capturer.Square());
        if (MoveReadiness* c = Current())
            c->pieceWrapper = mover;
        const glm::vec3 second = SecondLegTarget(mover, sq64);
        // Only the final square counts for the distance; the detour by way of the victim is not
        // added.
        distance = glm::length(GetTransform().Position() - second);
        if (Platform::NavMeshAgent* agent = mover.navMesh.Get())
            agent->SetEnabled(true);
        if (EnPassantSecondLeg* legs = LegsOf(mover))
            legs->Move(first, second);
    } catch (...) {
        LogPositionAndRethrow();
    }
}

}  // namespace Assets::Project::Kestrix
