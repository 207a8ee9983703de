#pragma once
// The match of every game scene: the position, the two players, the match loop that asks them
// for their moves in turn, the selection handshake with the board input, playing a move on the
// board and in the scene, and the end of the game. What differs between the scenes is in
// `Settings` (match/MatchSettings.h), filled by the scene's builder: where the game starts, who
// plays, how a computer's move is paced and whether the pieces are characters.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Board.h"
#include "match/ClockHooks.h"
#include "match/ComputerPlayer.h"
#include "match/GameOutcome.h"
#include "match/IPlayer.h"
#include "match/MatchSettings.h"
#include "match/MatchViews.h"
#include "match/MoveReadiness.h"
#include "match/SavedGame.h"
#include "match/TimeForfeit.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/tasks/Semaphore.h"
#include "platform/tasks/Task.h"

namespace Assets::Project::Kestrix {

using ChessBoard = ChessEngine::Board;

// Who plays: a kind ("Human", anything else a computer), a depth and a name per colour.
struct MatchChoices {
    std::string whiteChoice, blackChoice;
    int whiteDepth = 0, blackDepth = 0;
    std::string whiteName, blackName;
};

class MatchController : public Platform::Component {
  public:
    // Chosen by the scene's builder before the object starts.
    MatchSettings Settings;

    // The start: the position and the players the settings name, the pieces' objects, then the
    // match loop.
    void Start() override;

    // ---- match state ----
    ChessBoard& Board() const { return *board; }
    const std::shared_ptr<ChessBoard>& SharedBoard() const { return board; }
    const EnginePiece* SelectedPiece() const { return selectedPiece; }
    const std::array<std::unique_ptr<IPlayer>, 2>& Players() const { return players; }
    IPlayer* OnTurn() const { return onTurn; }

    std::string whiteChoice, blackChoice;  // "Human", or anything else for the computer
    int whiteDepth = 0, blackDepth = 0;    // the computers' depths
    std::string WhitePlayer, BlackPlayer;

    // ---- operations ----
    void SetupPieces();
    // A touch or a computer's choice of the piece to move; the readiness flags are raised first.
    void SelectPiece(int sq120);
    // A touch or a computer's choice of the target square; the readiness flags are raised first.
    void DoMove(int sq120);
    bool NoPossibleMoves();
    void EndGame();
    // Ends the game with `text` on the end panel and the result and termination the record
    // writes (a clock that ran out); a person waiting to move is let go, and the match loop ends.
    void EndWith(const std::string& text, const GameOutcome& outcome);
    // A finished game whose last moves were taken back is no longer over (the controller's
    // own loop is started again by its owner).
    void ReopenGame();
    // A computer's move as it was found (an under-promotion stays one), through the same
    // selection and move steps as a touch; the search report is shown first.
    void PlayComputerMove(const ChessEngine::Move& move);
    void ReleaseHumanSemaphore();
    // Whether a person's touch may be played now: a person is on turn in a game that goes on
    // (with characters, once every character stands after the move before), and nothing else
    // holds the touches back.
    bool TakesPersonInput() const;
    // Whether a person plays either colour, and whether a computer does.
    bool PersonPlays() const;
    bool ComputerPlays() const;
    // Keeps the person on turn from playing while something else decides about the position
    // (the computer weighing a draw offer); the turn itself goes on.
    void HoldPersonInput(bool held) { personInputHeld = held; }
    bool PersonInputHeld() const { return personInputHeld; }
    // Quitting: a computer's search still running is stopped, so quitting waits for nothing.
    void OnApplicationQuit() override;
    static bool IsValidCell(int cellNumber) { return cellNumber >= 0 && cellNumber <= 63; }
    static std::string GetCellString(int cellNumber);
    static glm::vec3 ToWorldPoint(int cellNumber);

    // "White" or "Black": the colour the player plays, whatever its name.
    std::string SideName(const IPlayer& player) const {
        return &player == players[1].get() ? "Black" : "White";
    }

    // ---- promotion choice ----
    // Set in the scene: the picker a person chooses the promoted piece with (a component
    // implementing IPromotionChoice). Without one a person's pawn becomes a queen.
    Platform::Ref<Platform::Component> PromotionPicker;
    bool AwaitingPromotion() const { return pendingPromotion.has_value(); }
    // Plays the waiting promotion with the chosen kind (Queen, Rook, Bishop or Knight).
    void ChoosePromotion(ChessEngine::Pieces::PieceKind kind);

    // ---- the scene's parts, set in the scene; each a component implementing its interface of
    // MatchViews.h (and TakeBackViews.h where a scene takes moves back) ----
    Platform::Ref<Platform::Component> boardInput;
    Platform::Ref<Platform::Component> pieceSpawner;
    Platform::Ref<Platform::Component> pieceHighlighter;
    Platform::Ref<Platform::Component> textController;
    // The undo button, hidden while a computer moves (none in the scenes whose undo shows it).
    Platform::Ref<Platform::GameObject> backButton;
    // The component of "CurrentWrapper" that carries the readiness flags a computer waits on
    // (with `ComputerPacing::WaitForReadiness`); a person's selection raises `Pause`, a
    // computer's selection and move raise `botmove`.
    Platform::Ref<Platform::Component> readinessFlags;

    // The game's clocks (a component implementing IMatchClock); none in a game without clocks.
    Platform::Ref<Platform::Component> clock;

    // The parts through their interfaces, none when missing.
    IMatchTexts* Texts() const;
    IPieceObjects* PieceObjects() const;
    IPieceHighlight* Highlight() const;
    IBoardInputGate* InputGate() const;
    IMatchClock* Clock() const;
    IMoveReadiness* Readiness() const;

    // ---- pacing of the computers' moves ----
    // Whether a computer move may be played now (the pauses): set when a pause ends, cleared
    // when a paused computer move is played.
    bool computerMayMove = true;
    // The pause asked for before the next computer move with distance pauses: the distance the
    // spawner reports for each move shown (10 before the first), at least kShortestPause.
    float nextPause = 10.0f;
    static constexpr float kShortestPause = 5.0f;
    // Waits `seconds` of game time, then lets the next computer move go. With distance pauses
    // the wait is raised to kShortestPause, then rounded up by PauseFor.
    Platform::Routine PauseThenLetGo(float seconds);
    // The pause a request of `asked` seconds (at least kShortestPause) becomes: 5 < asked < 9 gives
    // 10, 9 < asked < 13 gives 15, 15 < asked < 20 gives 20; other values stay.
    static float PauseFor(float asked);
    // Whether a pause is running.
    bool PauseRunning() const { return pauseRunning; }

    // ---- taking moves back (the undo component asks for it) ----
    // The match loop starts (again): from the start, or after a finished game was taken back.
    void StartGame();
    // From the start of a computer's turn until its move is played: the board is the search's,
    // nothing else may change it. While a search runs or a computer is on turn in a game that
    // goes on.
    bool ComputerMoveInProgress() const;
    // A take-back is about to change the board: the selection goes (its highlight first, while
    // the piece still stands where it was) and a person waiting to move is let go, so the loop
    // asks whoever is on turn afterwards.
    void BeginTakeBack();
    // The take-back is done: the search report of a move that is gone is cleared, and a finished
    // game is opened again (end panel closed, board input unblocked, the match loop started from
    // the restored position).
    void EndTakeBack();

    // ---- ends decided off the board (resignation, agreement, a claim) ----
    // Whether the game can be ended now by the person on turn: a person's turn is open in a game
    // that goes on, and no promotion waits for its piece.
    bool MayEndOnPersonsTurn() const { return TakesPersonInput() && !AwaitingPromotion(); }
    // EndWith, when MayEndOnPersonsTurn() (ignored otherwise).
    void EndOnPersonsTurn(const std::string& text, const GameOutcome& outcome);

    // ---- observation (recorders, tests) ----
    bool IsOver() const { return over; }
    // How the finished game ended (result "*" and no termination while it goes on).
    const GameOutcome& Outcome() const { return outcome; }
    // Whether a character of the scene still walks, fights or dies (never in a scene without).
    bool CharactersBusy() const;
    const std::string& ResultText() const { return resultText; }
    // The position as FEN after the start or the last move played, kept on the main thread so
    // that it can be read while a search is working on the board.
    const std::string& PositionAfterLastMove() const { return positionAfterLastMove; }
    // The position the game started from, and for a resumed game the moves played before it was
    // resumed (from that start) and the take-backs it had used.
    const std::string& StartFen() const { return startFen; }
    const std::vector<ChessEngine::Move>& ResumedMoves() const { return resumedMoves; }
    int ResumedUndoCount() const { return resumedUndoCount; }
    // The clocks of a resumed game as they were kept (a time control left empty: no clocks);
    // none for a game that was not resumed.
    const std::optional<SavedClocks>& ResumedClocks() const { return resumedClocks; }
    void OnMovePlayed(std::function<void(const ChessEngine::Move&)> listener) {
        moveListeners.push_back(std::move(listener));
    }
    // Moves were taken back on the board (an undo): refreshes the position kept for readers and
    // tells the take-back listeners.
    void TakenBack();
    void OnTakenBack(std::function<void()> listener) {
        takeBackListeners.push_back(std::move(listener));
    }

  protected:
    // The start step: the position, the players from the stored settings, the pieces' objects.
    void PrepareMatch(std::shared_ptr<ChessBoard> position);
    // The same with the players given rather than read from the stored settings.
    void PrepareMatch(std::shared_ptr<ChessBoard> position, const MatchChoices& choices);

    // A computer's move for the position on the board: the move held back for this very position
    // when there is one, else a new search by the player. Either way nothing is held afterwards.
    Platform::Task<ChessEngine::Move> MoveForThisPosition(IPlayer& player);
    // Keeps a move found while the scene would not let it be shown, for the unchanged position.
    void HoldMove(const ChessEngine::Move& move);
    bool HoldsMove() const { return heldMove.has_value(); }

    // In a scene with characters: a person's turn opens once every character stands after the
    // move before (the turn line and the touches wait for it). The per-frame routine calls
    // LetTurnGoWhenStanding; PersonTurnOpen holds from then until the next turn begins.
    Platform::Task<void> WaitForCharactersToStand();
    void LetTurnGoWhenStanding();
    bool PersonTurnOpen() const { return personTurnOpen; }
    void ClosePersonTurn() { personTurnOpen = false; }

    // Sets the player on turn from the board; ends the game (true) when it is over, or has been
    // ended off the board meanwhile.
    bool BeginTurn();
    // The match loop failed (a search that threw, say): the game ends with the reason on the end
    // panel, never a board that waits for ever.
    void EndByError(const std::string& reason);

  private:
    // The position and players of the start the settings name; nothing when the scene was
    // handed back (logged).
    std::shared_ptr<ChessBoard> TakeStartPosition(MatchChoices& choices);
    Platform::Task<void> MatchLoop();
    Platform::Routine WatchCharacters();
    // Whether the computer on turn may show its move now, as the settings pace it.
    bool ComputerMayMoveNow() const;
    // With readiness pacing: no character walks or fights and the flag the settings name is down.
    bool CharactersReadyForComputer() const;
    // Plays the computer's move, then starts the pause after it where the settings ask for one.
    void PlayPacedComputerMove(const ChessEngine::Move& move);
    void StartPause(float seconds);
    void SetBackButtonVisible(bool visible);
    // What the scene's parts are told before every selection and every move step, for a touch as
    // for a computer's move: the readiness flags.
    void RaiseFlagFor(const IPlayer* player, bool selecting);

    void DoMoveWith(int sq120, const std::optional<ChessEngine::Move>& found);
    ChessEngine::Move FirstGeneratedMove(int fromSq, int toSq) const;
    void Play(const ChessEngine::Move& move);
    void Finish(const std::string& text, const GameOutcome& how);

    std::shared_ptr<ChessBoard> board;
    const EnginePiece* selectedPiece = nullptr;
    std::array<std::unique_ptr<IPlayer>, 2> players;
    IPlayer* onTurn = nullptr;
    bool over = false;
    bool personInputHeld = false;
    std::string resultText;
    GameOutcome outcome;
    std::string positionAfterLastMove;
    std::string startFen;
    std::vector<ChessEngine::Move> resumedMoves;
    int resumedUndoCount = 0;
    std::optional<SavedClocks> resumedClocks;
    std::vector<std::function<void(const ChessEngine::Move&)>> moveListeners;
    std::vector<std::function<void()>> takeBackListeners;
    std::optional<ChessEngine::Move> heldMove;
    std::uint64_t heldKey = 0;
    Platform::Semaphore charactersStand{0, 1};
    bool waitingForStand = false;
    bool personTurnOpen = false;
    // A person's pawn move to the last rank waiting for the choice of piece: from, to.
    std::optional<std::pair<int, int>> pendingPromotion;
    // Released when a computer move may go after all: a pause is over, or the characters are
    // ready. A move found before is held for the unchanged position and played then, instead
    // of being searched for again.
    Platform::Semaphore computerMayGo{0, 1};
    bool pauseRunning = false;
    int pausesPending = 0;
    int movesPlayed = 0;
};

}  // namespace Assets::Project::Kestrix
