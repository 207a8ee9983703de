/*
 * A press is read into a Touch, which records both the square where the ray meets the board and
 * the square of the character it hits, since a tall figure can cover squares behind it. Which of
 * the two counts is settled later, in Apply, from the selection and position at that moment.
 * Presses made while a person is on turn but the match is not ready wait in `kept`, and
 * BeforePresses plays them in order, oldest first.
 */
#include "presentation/animated/AnimatedBoardInput.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/pieces/Piece.h"
#include "match/MatchController.h"
#include "match/SquareGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "presentation/PieceWrappers.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Board;

namespace {

// Gives null for a cell outside 0..63 as well as for an empty or off-limits square, so callers may
// pass the -1 of a missed touch.
const EnginePiece* PieceOn(const Board& board, int cell) {
    if (cell < 0 || cell > 63)
        return nullptr;
    const EnginePiece* piece = board.PieceAt(Board::Sq120(cell));
    if (piece == nullptr || piece->Kind() == ChessEngine::Pieces::PieceKind::OffLimits)
        return nullptr;
    return piece;
}

bool IsLegalTarget(Board& board, const EnginePiece& selected, int cell) {
    if (cell < 0 || cell > 63)
        return false;
    const int to = Board::Sq120(cell);
    // A generated move is not enough by itself; MoveExists must accept it as well before the
    // square counts as a target.
    for (const ChessEngine::Move& move : board.GenerateAllMoves())
        if (move.FromSq() == selected.Square() && move.ToSq() == to && board.MoveExists(move))
            return true;
    return false;
}

}  // namespace

AnimatedBoardInput::Touch AnimatedBoardInput::ReadTouch(const Platform::Ray& ray) {
    Touch touch;
    std::optional<glm::vec3> boardPoint;
    // Only a ray pointing down can meet the board plane at y = 0; this also keeps the division
    // below away from zero.
    if (ray.direction.y < 0.0f) {
        // From a height of 10 with a direction y of -0.5, the plane is reached at 10 / 0.5 = 20
        // along the ray.
        const float along = -ray.origin.y / ray.direction.y;
        if (along <= kTouchReach) {
            boardPoint = ray.GetPoint(along);
            touch.boardCell = CellAt(boardPoint->x, boardPoint->z);
        }
    }
    const auto hit =
        Platform::Physics::Raycast(ray, kTouchReach, Platform::LayerMask::GetMask("Pieces"));
    if (hit && hit->gameObject != nullptr && !hit->gameObject->IsDestroyPending()) {
        const auto* character = hit->gameObject->GetComponentInParent<Pieces::PieceWrapper>();
        // The 8 x 8 squares lie between 21 and 98, so a wrapper with an index outside that range
        // is not taken for a touched character.
        if (character != nullptr && character->Square >= 21 && character->Square <= 98)
            touch.characterCell = Board::Sq64(character->Square);
    }
    if (touch.characterCell >= 0) {
        if (touch.boardCell < 0) {
            // With no board square under the touch, the character is the only thing it can mean.
            touch.onCharacterSquare = true;
        } else {
            const glm::vec3 centre = SquareCentre(touch.characterCell);
            const float half = kSquareSize / 2.0f;
            // How far the point lies outside the character's square, along the worse axis; it is
            // negative inside. With a half width of 0.5, a point 0.7 away in x and 0.2 in z gives
            // max(0.2, -0.3) = 0.2, which is then held against kCharacterReach.
            const float beyond = std::max(std::abs(boardPoint->x - centre.x) - half,
                                          std::abs(boardPoint->z - centre.z) - half);
            touch.onCharacterSquare = beyond < kCharacterReach;
        }
    }
    return touch;
}

int AnimatedBoardInput::CellToSelect(const Touch& touch, const Board& board) {
    if (touch.onCharacterSquare)
        return touch.characterCell;
    // The square under the touch, when a piece stands there, rather than the character in front.
    if (PieceOn(board, touch.boardCell) != nullptr)
        return touch.boardCell;
    // Over an empty square the touch can only mean the character it met.
    return touch.characterCell;
}

// With a piece selected, a legal target under the touch wins even when a character is drawn over
// it. The fallbacks may return a square that is no legal move, or -1; Apply filters out the latter
// and the match judges the rest.
int AnimatedBoardInput::CellToPlay(const Touch& touch, Board& board, const EnginePiece& selected) {
    if (IsLegalTarget(board, selected, touch.boardCell))
        return touch.boardCell;
    if (touch.boardCell >= 0 && Board::Sq120(touch.boardCell) == selected.Square())
        return touch.boardCell;  // the selected piece's own square: let it go
    if (touch.onCharacterSquare)
        return touch.characterCell;
    return touch.boardCell;
}

bool AnimatedBoardInput::TakesPersonInput() const {
    const MatchController* controller = Match();
    return controller != nullptr && controller->TakesPersonInput();
}

void AnimatedBoardInput::SelectCell(int sq120) {
    if (MatchController* controller = Match())
        controller->SelectPiece(sq120);
}

void AnimatedBoardInput::PlayToCell(int sq120) {
    if (MatchController* controller = Match())
        controller->DoMove(sq120);
}

void AnimatedBoardInput::BeforePresses() {
    // While input is blocked the kept touches stay in place rather than being dropped.
    if (keptCount == 0 || Blocked())
        return;
    if (TakesPersonInput()) {
        // One touch is played per call, copied out before the others shift down over it. The next
        // waits until the match takes input again, so a kept pair can first select a piece and
        // then move it.
        const Touch touch = kept[0];
        for (std::size_t i = 1; i < keptCount; ++i)
            kept[i - 1] = kept[i];
        --keptCount;
        Apply(touch);
    } else if (!PersonOnTurn()) {
        keptCount = 0;  // the turn they were meant for is over
    }
}

bool AnimatedBoardInput::PersonOnTurn() const {
    const MatchController* match = Match();
    return match != nullptr && match->OnTurn() != nullptr && match->OnTurn()->IsHuman();
}

bool AnimatedBoardInput::PersonPlays() const {
    const MatchController* match = Match();
    return match != nullptr && match->PersonPlays();
}

void AnimatedBoardInput::OnPress(const glm::vec2& screenPoint) {
    MatchController* match = Match();
    // Unlike the plain board, this does not return when the match is not taking input yet, because
    // such a press may be kept.
    if (Blocked() || match == nullptr || match->IsOver())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return;
    const Touch touch = ReadTouch(camera->ScreenPointToRay(screenPoint));
    if (touch.boardCell < 0 && touch.characterCell < 0)
        return;  // beside the board and every character
    // A new press is applied directly only when none are waiting; otherwise it would overtake
    // earlier ones.
    if (PersonOnTurn()) {
        // Played at once when the turn is open, else once the characters stand.
        if (keptCount == 0 && TakesPersonInput())
            Apply(touch);
        else
            Keep(touch);
    } else if (PersonPlays()) {
        // The wait message is for a person whose opponent is on turn; a match without a person
        // playing ignores the press.
        if (IMatchTexts* texts = match->Texts())
            texts->ShowErrorText(kWaitText);
    }
}

void AnimatedBoardInput::Keep(const Touch& touch) {
    // When the store is full the oldest touch is dropped, so the latest kKeptTouches presses
    // survive and the write below stays inside the array.
    if (keptCount == kKeptTouches) {
        for (std::size_t i = 1; i < keptCount; ++i)
            kept[i - 1] = kept[i];
        --keptCount;
    }
    kept[keptCount++] = touch;
}

void AnimatedBoardInput::Apply(const Touch& touch) {
    MatchController* match = Match();
    if (match == nullptr)
        return;
    // The selection is read now, not when the press was made, so a kept touch acts on whatever
    // earlier touches have selected.
    if (const EnginePiece* selected = match->SelectedPiece()) {
        const int cell = CellToPlay(touch, match->Board(), *selected);
        if (MatchController::IsValidCell(cell))
            PlayToCell(Board::Sq120(cell));
    } else {
        const int cell = CellToSelect(touch, match->Board());
        if (MatchController::IsValidCell(cell))
            SelectCell(Board::Sq120(cell));
    }
}

}  // namespace Assets::Project::Kestrix
