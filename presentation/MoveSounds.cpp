/*
 * Callbacks registered on the match in Start choose a sound for each move, while Update polls for
 * the end of the game. The match reports a move without saying whether it gives check, so `replay`
 * follows the game on its own board and is asked after the move is applied. Take-backs reset that
 * board and re-arm the end sound through `endPlayed`.
 */
#include "presentation/MoveSounds.h"

#include "match/MatchController.h"

namespace Assets::Project::Kestrix {

namespace {

namespace ChessEngine = Assets::Project::ChessEngine;

bool SideToMoveInCheck(ChessEngine::Board& board) {
    if (board.OnTurn() != ChessEngine::White && board.OnTurn() != ChessEngine::Black)
        return false;
    // The king looked at belongs to the side now on turn, the one that has just been moved
    // against, so the replay must already contain the move.
    const ChessEngine::Square king = board.KingSquare(board.OnTurn());
    const auto opponent =
        board.OnTurn() == ChessEngine::White ? ChessEngine::Black : ChessEngine::White;
    return king != ChessEngine::Square::None && board.IsSquareAttacked(king, opponent);
}

}  // namespace

void MoveSounds::Start() {
    MatchController* match = controller.Get();
    if (match == nullptr)
        return;
    // The callbacks hold a Ref rather than `this` and look it up at each call, returning when it
    // yields null.
    Platform::Ref<MoveSounds> self = *this;
    match->OnMovePlayed([self](const ChessEngine::Move& played) {
        MoveSounds* sounds = self.Get();
        MatchController* owner = sounds != nullptr ? sounds->controller.Get() : nullptr;
        if (owner == nullptr)
            return;
        if (!sounds->replay.IsStarted() || !sounds->replay.Apply(played)) {
            // First move, or out of step: start again from the position now.
            sounds->replay.Reset(owner->PositionAfterLastMove());
        }
        if (owner->IsOver())
            return;  // the end of the game has its own sound
        // The order sets the priority, as one sound is played per move: a capture that gives check
        // sounds as a check.
        if (SideToMoveInCheck(sounds->replay.Board()))
            sounds->Play(sounds->check);
        else if (played.IsCastle())
            sounds->Play(sounds->castle);
        else if (played.CapturedPieceIndex() != 0 || played.IsEnPassant())
            sounds->Play(sounds->capture);
        else
            sounds->Play(sounds->move);
    });
    match->OnTakenBack([self] {
        if (MoveSounds* sounds = self.Get()) {
            sounds->endPlayed = false;
            if (MatchController* owner = sounds->controller.Get())
                sounds->replay.Reset(owner->PositionAfterLastMove());
        }
    });
}

void MoveSounds::Update() {
    const MatchController* match = controller.Get();
    if (match == nullptr)
        return;
    if (match->IsOver() && !endPlayed) {
        // Set before playing, so the following frames of the finished game stay silent.
        endPlayed = true;
        Play(end);
    } else if (!match->IsOver()) {
        endPlayed = false;
    }
}

void MoveSounds::Play(const Platform::AudioClipPtr& clip) {
    if (Platform::AudioSource* speaker = source.Get(); speaker != nullptr && clip)
        speaker->PlayOneShot(clip);
}

}  // namespace Assets::Project::Kestrix
