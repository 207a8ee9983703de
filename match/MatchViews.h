#pragma once
// What a match controller needs of its scene: board input it can block, piece objects it can
// move, a highlight for the selected piece and the on-screen texts. The scene's components
// (board input, spawner, visualizer, text controller) implement these; the controller finds them
// through the weak references set in the scene, so a destroyed component reads as none.
#include <string>

#include "engine/Constants.h"
#include "engine/Move.h"
#include "engine/pieces/Piece.h"

namespace Assets::Project::Kestrix {

namespace ChessEngine = Assets::Project::ChessEngine;
using EnginePiece = ChessEngine::Pieces::Piece;

class IBoardInputGate {
  public:
    virtual ~IBoardInputGate() = default;
    virtual void BlockEvents() = 0;
};

class IPieceObjects {
  public:
    virtual ~IPieceObjects() = default;
    virtual void SpawnPieceObject(const EnginePiece& piece) = 0;
    // Shows a legal move; called while the board still holds the position before it.
    virtual void ShowMove(const ChessEngine::Move& move) = 0;
};

class IPieceHighlight {
  public:
    virtual ~IPieceHighlight() = default;
    virtual void HighlightPiece(const EnginePiece& piece) = 0;
    virtual void RemoveHighlightFromPiece(const EnginePiece& piece) = 0;
};

// The choice of piece when a person's pawn reaches the last rank.
class IPromotionChoice {
  public:
    virtual ~IPromotionChoice() = default;
    // Shows the picker; the choice comes back through MatchController::ChoosePromotion.
    virtual void AskPromotion(ChessEngine::Color side) = 0;
    virtual void ClosePromotion() = 0;
};

class IMatchTexts {
  public:
    virtual ~IMatchTexts() = default;
    virtual void ShowInputInfoText(const std::string& text) = 0;
    virtual void ShowErrorText(const std::string& text) = 0;
    virtual void HideErrorText() = 0;
    virtual void SetSearchInfo(const std::string& text) = 0;
    virtual void EndGame(const std::string& winnerText) = 0;
};

}  // namespace Assets::Project::Kestrix
