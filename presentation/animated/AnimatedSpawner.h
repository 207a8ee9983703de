#pragma once
// What the two animated spawners share: the character templates and their container, creating
// a character, finding the one on a square, the instant move, marking the victim of a capture
// (the fight removes it), removing a character at once, and the two-leg en passant walk. The
// characters read the marked victim and whether a castling is under way from the spawner on the
// scene object "Spawner".
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Board.h"
#include "match/MatchViews.h"
#include "match/TakeBackViews.h"
#include "platform/core/GameObject.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

class MoveReadiness;

class AnimatedSpawner : public Platform::Component,
                        public IPieceObjects,
                        public IPieceObjectEditor,
                        public IPieceMotion {
  public:
    // Templates by piece index 1..12 (entry 0 unused); each carries a PieceWrapper and the
    // character components.
    std::vector<std::shared_ptr<Platform::GameObject>> piecePrefabs;
    Platform::Ref<Platform::GameObject> Pieces;  // the container of the characters

    float distance = 0.0f;                             // from this object to the last walk target
    Platform::Ref<Pieces::PieceWrapper> markedVictim;  // the marked victim

    // std::out_of_range for an index outside the templates; nothing is created then.
    Pieces::PieceWrapper& SpawnPiece(const EnginePiece& piece);
    // The instant move: the character stands on the square at once, its agent off.
    void SnapMovePieces(const EnginePiece& piece, int sq64);
    // Marks the character of `piece` as the victim; the fight removes it.
    void DestroyPiece(const EnginePiece& piece);
    // Removes the character at once, without walk or fight.
    void RemoveCharacterAtOnce(const EnginePiece& piece);
    void ShowEnPassantCapture(const EnginePiece& taken, const EnginePiece& capturer, int sq64);
    glm::vec3 MarkVictimAndFindIt(const EnginePiece& taken);
    glm::vec3 SecondLegTarget(Pieces::PieceWrapper& character, int sq64);

    // The character standing on the piece's square (a dying one no longer stands anywhere).
    Pieces::PieceWrapper* FindPieceWrapper(const EnginePiece& piece) const;
    Pieces::PieceWrapper* FindPieceWrapper(int sq120) const;
    static glm::vec3 ToWorldPoint(int cellNumber);

    // Whether any character is walking, fighting or dying.
    bool AnyCharacterBusy() const override;
    // Whether the castling being shown still waits for its characters.
    virtual bool CastlingUnderWay() const { return false; }
    // Which castling is being shown (counts up), so that a character's late castling routine
    // leaves a later castling alone; and ending that castling.
    virtual int CastlingNumber() const { return 0; }
    virtual void ClearCastling(int /*castling*/) {}
    // A character has arrived at the end of its walk.
    virtual void CharacterArrived(Pieces::PieceWrapper& /*character*/) {}

    void SpawnPieceObject(const EnginePiece& piece) override { SpawnPiece(piece); }
    // A take-back: the character stands on the square at once and faces its side's viewpoint.
    void MovePieceObject(const EnginePiece& piece, int sq64) override;
    void DestroyPieceObject(const EnginePiece& piece) override { RemoveCharacterAtOnce(piece); }

  protected:
    // The position the spawner reads (before the move is applied); none without a controller.
    virtual const ChessEngine::Board* PositionBoard() const = 0;
    MoveReadiness* Current() const;
    Pieces::PieceWrapper& Require(int sq120) const;
    // Inside a handler: logs the position and passes the failure on unchanged.
    [[noreturn]] void LogPositionAndRethrow() const;
    // Starts the walk of the character with speed `speed` (none: keeps the agent's own).
    void WalkTo(Pieces::PieceWrapper& wrapper, int sq64, const float* speed);

  private:
    mutable Platform::Ref<MoveReadiness> current;
};

}  // namespace Assets::Project::Kestrix
