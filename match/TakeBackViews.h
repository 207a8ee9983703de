#pragma once
// What taking moves back needs of the scene besides what playing them needs (MatchViews.h):
// piece objects that can be moved to any square and removed one by one, an end panel that can
// be closed again and board input that can be opened again, so that a finished game taken back
// goes on from the restored position.
#include "match/MatchViews.h"

namespace Assets::Project::Kestrix {

class IPieceObjectEditor {
  public:
    virtual ~IPieceObjectEditor() = default;
    // Puts the object of the piece (found by the square the piece stands on) on `sq64`.
    virtual void MovePieceObject(const EnginePiece& piece, int sq64) = 0;
    virtual void DestroyPieceObject(const EnginePiece& piece) = 0;
};

class IEndPanel {
  public:
    virtual ~IEndPanel() = default;
    virtual void CloseEndPanel() = 0;
};

// Piece objects that show a move over time (the walking, fighting characters): the position may
// be taken back only while none of them is still showing one.
class IPieceMotion {
  public:
    virtual ~IPieceMotion() = default;
    virtual bool AnyCharacterBusy() const = 0;
};

class IBoardInputReopen {
  public:
    virtual ~IBoardInputReopen() = default;
    virtual void UnblockEvents() = 0;
};

}  // namespace Assets::Project::Kestrix
