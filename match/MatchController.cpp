/*
 * Runs the rules side of a match between the board, the two players and the scene's components.
 * PrepareMatch sets up the position and the players; after that each turn starts in BeginTurn, and
 * a touch or a computer's move goes through SelectPiece and DoMoveWith to Play, which changes the
 * board and tells the clock and the listeners. A person's turn is a wait on that player's
 * semaphore, so a path that handles a touch must release it or leave the loop waiting on purpose.
 * Endings meet in Finish, which sets the over flag that the loop and the input checks read.
 */
#include "match/MatchController.h"

#include "engine/FenWriter.h"
#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "match/ComputerPlayer.h"
#include "match/GameEnd.h"
#include "match/HumanPlayer.h"
#include "match/MoveDistance.h"
#include "match/SavedGame.h"
#include "match/SquareGeometry.h"
#include "match/StoredDepth.h"
#include "match/StoredKeys.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;

void MatchController::PrepareMatch(std::shared_ptr<ChessBoard> position) {
    MatchChoices stored;
    stored.whiteChoice = StoredKeys::WhiteChoice.Get();
    stored.blackChoice = StoredKeys::BlackChoice.Get();
    stored.whiteDepth = ReadStoredDepth(StoredKeys::WhiteMatchDepth, stored.whiteChoice != "Human");
    stored.blackDepth = ReadStoredDepth(StoredKeys::BlackMatchDepth, stored.blackChoice != "Human");
    stored.whiteName = StoredKeys::WhitePlayerName.Get();
    stored.blackName = StoredKeys::BlackPlayerName.Get();
    PrepareMatch(std::move(position), stored);
}

// Sets up the position first, then the players, then the piece objects, which are spawned from the
// final board. A resumed game replaces the given position only if its whole record can be
// replayed.
void MatchController::PrepareMatch(std::shared_ptr<ChessBoard> position,
                                   const MatchChoices& choices) {
    board = std::move(position);
    startFen = ChessEngine::WriteFen(*board);
    resumedMoves.clear();
    resumedUndoCount = 0;
    resumedClocks.reset();
    // A game the menu resumes in this scene: its start and its moves, played before any piece
    // object is made (the menu has stored its players).
    if (const auto resumed = ResumeRequest::Take(Platform::SceneManager::GetActiveScene().Name())) {
        try {
            // Replayed on a board of its own, so a bad FEN or move leaves the given position and
            // its startFen untouched.
            auto replayed = std::make_shared<ChessBoard>(resumed->startFen);
            for (const std::string& text : resumed->moves) {
                bool played = false;
                for (const Move& move : replayed->GenerateAllMoves()) {
                    // The saved text is matched against the generated moves, and DoMove must also
                    // accept the move: a generated move can still be refused.
                    if (move.ToString() == text && replayed->DoMove(move)) {
                        played = true;
                        break;
                    }
                }
                if (!played)
                    throw std::invalid_argument("move " + text + " is not legal there");
            }
            board = std::move(replayed);
            startFen = resumed->startFen;
            for (const auto& record : board->History())
                resumedMoves.push_back(record.Move);
            resumedUndoCount = resumed->undoCount;
            resumedClocks = resumed->clocks;
        } catch (const std::exception& e) {
            Platform::Log::Warning(std::string("The resumed game cannot be played on (") +
                                   e.what() + "); a new game starts");
        }
    }
    whiteChoice = choices.whiteChoice;
    blackChoice = choices.blackChoice;
    whiteDepth = choices.whiteDepth;
    blackDepth = choices.blackDepth;
    WhitePlayer = choices.whiteName;
    BlackPlayer = choices.blackName;
    const auto makePlayer = [this](const std::string& choice, const std::string& name,
                                   int depth) -> std::unique_ptr<IPlayer> {
        // Only the exact word "Human" makes a person; any other choice makes a computer player.
        if (choice == "Human")
            return std::make_unique<HumanPlayer>(*this, name);
        return std::make_unique<ComputerPlayer>(*this, name, depth, Settings.computerVoice);
    };
    players[0] = makePlayer(whiteChoice, WhitePlayer, whiteDepth);
    // A first value only: BeginTurn sets onTurn from the board, which may have Black to move.
    onTurn = players[0].get();
    players[1] = makePlayer(blackChoice, BlackPlayer, blackDepth);
    positionAfterLastMove = ChessEngine::WriteFen(*board);
    SetupPieces();
}

void MatchController::SetupPieces() {
    IPieceObjects* objects = PieceObjects();
    if (objects == nullptr)
        return;
    for (const EnginePiece* piece : board->AllSquares()) {
        if (piece != nullptr && piece->Kind() != ChessEngine::Pieces::PieceKind::OffLimits)
            objects->SpawnPieceObject(*piece);
    }
}

// Gives the loop its next move, taking the one kept by HoldMove if the board still has the state
// it was held for, and asking the player otherwise.
Platform::Task<Move> MatchController::MoveForThisPosition(IPlayer& player) {
    Move move;
    if (heldMove && heldKey == board->StateKey())
        move = *heldMove;
    else
        move = co_await player.CalculateNextMove();
    // Dropped whether used or not, so a held move is played at most once and a stale one cannot
    // come back later.
    heldMove.reset();
    co_return move;
}

void MatchController::HoldMove(const Move& move) {
    heldMove = move;
    heldKey = board->StateKey();
}

// A spawner without IPieceMotion counts as standing still, so the wait below then ends at once.
bool MatchController::CharactersBusy() const {
    const auto* motion = dynamic_cast<const IPieceMotion*>(pieceSpawner.Get());
    return motion != nullptr && motion->AnyCharacterBusy();
}

Platform::Task<void> MatchController::WaitForCharactersToStand() {
    // Checked again after each release, since a character may have started moving before the loop
    // resumes.
    while (CharactersBusy()) {
        waitingForStand = true;
        charactersStand.TryWait();  // a release nobody waited for is stale
        co_await charactersStand.WaitAsync();
    }
    waitingForStand = false;
    personTurnOpen = true;
}

void MatchController::LetTurnGoWhenStanding() {
    // Releases only for a loop that is waiting and only when no release is pending, so repeated
    // calls do not pile up.
    if (waitingForStand && !CharactersBusy() && charactersStand.CurrentCount() == 0)
        charactersStand.Release();
}

// Returns true when the game is over and the loop must stop. Having no legal move is tested before
// the other draws, so a mate on the board is scored as a win even if a draw rule would apply too.
bool MatchController::BeginTurn() {
    if (over)
        return true;  // ended while the loop waited (off the board, or a clock ran out)
    onTurn = players[static_cast<std::size_t>(board->OnTurn())].get();
    if (NoPossibleMoves()) {
        if (SideToMoveInCheck(*board))
            EndGame();
        else
            Finish(kStalemateText, GameOutcome::Drawn());
        return true;
    }
    if (const auto draw = DrawWithMovesLeft(*board)) {
        Finish(*draw, GameOutcome::Drawn());
        return true;
    }
    return false;
}

void MatchController::SelectPiece(int sq120) {
    RaiseFlagFor(onTurn, true);
    if (pendingPromotion)
        return;
    const EnginePiece* piece = board->PieceAt(sq120);
    if (piece == nullptr || piece->Kind() == ChessEngine::Pieces::PieceKind::OffLimits)
        return;
    // A touch on the wrong colour keeps the earlier selection and releases nothing, so the loop
    // goes on waiting for a valid piece.
    if (piece->Color() != board->OnTurn()) {
        if (IMatchTexts* texts = Texts())
            texts->ShowErrorText("You must select piece of your color.");
        return;
    }
    IPieceHighlight* highlight = Highlight();
    if (selectedPiece != nullptr && highlight != nullptr)
        highlight->RemoveHighlightFromPiece(*selectedPiece);
    selectedPiece = piece;
    if (highlight != nullptr)
        highlight->HighlightPiece(*piece);
    // The loop's SelectPiece wait ends only here, once a piece of the right colour is held in
    // selectedPiece.
    ReleaseHumanSemaphore();
    if (IMatchTexts* texts = Texts())
        texts->HideErrorText();
}

void MatchController::DoMove(int sq120) {
    DoMoveWith(sq120, std::nullopt);
}

void MatchController::PlayComputerMove(const Move& move) {
    if (over)
        return;  // the computer's clock ran out while it thought
    if (const auto* bot = dynamic_cast<const ComputerPlayer*>(onTurn)) {
        if (IMatchTexts* texts = Texts())
            texts->SetSearchInfo(bot->LastSearchResult());
    }
    if (move.IsNone())
        return;
    // The computer's move takes the same path as two touches. The releases on the way do nothing,
    // because onTurn is not a HumanPlayer.
    SelectPiece(move.FromSq());
    DoMoveWith(move.ToSq(), move);
}

// Finishes a move begun by SelectPiece. A touch on the selected square deselects it, a legal
// target plays the move, and another target shows an error. The move in found is set for a
// computer and empty for a person.
void MatchController::DoMoveWith(int sq120, const std::optional<Move>& found) {
    RaiseFlagFor(onTurn, false);
    if (pendingPromotion)
        return;  // the picker is open: touches on the board wait for it
    if (selectedPiece != nullptr) {
        IPieceHighlight* highlight = Highlight();
        if (sq120 == selectedPiece->Square()) {
            if (highlight != nullptr)
                highlight->RemoveHighlightFromPiece(*selectedPiece);
            selectedPiece = nullptr;
        } else {
            const int from = selectedPiece->Square();
            Move move = FirstGeneratedMove(from, sq120);
            // Several promotions share the same two squares, and FirstGeneratedMove returns just
            // the first. The computer's own move is taken instead, so that a knight it chose does
            // not become another piece.
            if (found && found->FromSq() == from && found->ToSq() == sq120 &&
                board->MoveExists(*found))
                move = *found;
            if (highlight != nullptr)
                highlight->RemoveHighlightFromPiece(*selectedPiece);
            // The label and the from square are read while the pointer is still set; the error
            // text below needs them after it is cleared.
            const char label = selectedPiece->Label();
            // Cleared before Play changes the board, so that no selection points at a piece the
            // move may have removed.
            selectedPiece = nullptr;
            if (board->MoveExists(move)) {
                auto* picker = dynamic_cast<IPromotionChoice*>(PromotionPicker.Get());
                if (!found && move.PromotedPiece() && picker != nullptr && onTurn != nullptr &&
                    onTurn->IsHuman()) {
                    // The person's move waits for the choice of piece; so does the match loop.
                    pendingPromotion = std::make_pair(from, sq120);
                    picker->AskPromotion(board->OnTurn());
                    return;
                }
                Play(move);
            } else if (IMatchTexts* texts = Texts()) {
                texts->ShowErrorText(std::string("Illegal move attempted: (") + label + ") " +
                                     ChessEngine::SquareMethods::GetLabel(from) + " -> " +
                                     ChessEngine::SquareMethods::GetLabel(sq120));
            }
        }
    }
    // Also reached after a deselection or an illegal attempt: the loop must wake to ask for a
    // selection again. Only the open promotion picker leaves it waiting.
    ReleaseHumanSemaphore();
}

Move MatchController::FirstGeneratedMove(int fromSq, int toSq) const {
    for (const Move& move : board->GenerateAllMoves()) {
        if (move.FromSq() == fromSq && move.ToSq() == toSq)
            return move;
    }
    // No generated move joins the squares; the caller's MoveExists check decides what becomes of
    // the empty move.
    return Move{};
}

// Carries out a move already found legal. The objects are shown the move while the board still has
// the old position, and the promoted piece is spawned after DoMove, when the board holds it on the
// target square.
void MatchController::Play(const Move& move) {
    if (IPieceObjects* objects = PieceObjects())
        objects->ShowMove(move);
    board->DoMove(move);
    if (move.PromotedPiece()) {
        if (IPieceObjects* objects = PieceObjects())
            objects->SpawnPieceObject(*board->PieceAt(move.ToSq()));
    }
    positionAfterLastMove = ChessEngine::WriteFen(*board);
    // Told after the board has changed and before the listeners run, so a listener that reads the
    // clocks sees this move counted.
    if (IMatchClock* clocks = Clock())
        clocks->MovePlayed();
    ++movesPlayed;
    // The pause before the next computer move grows with how far this one went.
    if (Settings.pacing == ComputerPacing::DistancePauses) {
        if (const auto* spawner = dynamic_cast<const IMoveDistance*>(pieceSpawner.Get()))
            nextPause = spawner->LastMoveDistance();
    }
    const auto listeners = moveListeners;  // a listener may add listeners
    for (const auto& listener : listeners)
        listener(move);
}

bool MatchController::NoPossibleMoves() {
    for (const Move& move : board->GenerateAllMoves()) {
        // DoMove is the test of legality. The first move it accepts is undone at once, so the
        // board is left as it was found.
        if (board->DoMove(move)) {
            board->UndoMove();
            return false;
        }
    }
    return true;
}

void MatchController::EndGame() {
    // The side on turn is the one mated, and ^ 1 gives the other index. With Black mated, OnTurn
    // is 1, so players[0] wins and the result is "1-0".
    const IPlayer& winner = *players[static_cast<std::size_t>(board->OnTurn() ^ 1)];
    Finish(SideName(winner) + " " + winner.Id() + " wins.",
           GameOutcome::WinFor(Opponent(board->OnTurn())));
}

void MatchController::ChoosePromotion(ChessEngine::Pieces::PieceKind kind) {
    if (!pendingPromotion)
        return;
    const auto [from, to] = *pendingPromotion;
    // Cleared before Play, since touches on the board are ignored while a promotion is pending.
    pendingPromotion.reset();
    if (auto* picker = dynamic_cast<IPromotionChoice*>(PromotionPicker.Get()))
        picker->ClosePromotion();
    // The index joins kind and colour, so it has to be worked out before Play passes the turn to
    // the other side.
    const int wanted = ChessEngine::Pieces::IndexOf(kind, board->OnTurn());
    for (const Move& move : board->GenerateAllMoves()) {
        if (move.FromSq() == from && move.ToSq() == to && move.PromotedPieceIndex() == wanted &&
            board->MoveExists(move)) {
            Play(move);
            break;
        }
    }
    // Released even if no move matched the choice; otherwise the loop would stay in the wait that
    // DoMoveWith left open.
    ReleaseHumanSemaphore();
}

// Brings the rest of the match into line with a board whose moves have already been undone: the
// clocks are given the number of moves still in its history.
void MatchController::TakenBack() {
    if (pendingPromotion) {
        pendingPromotion.reset();
        if (auto* picker = dynamic_cast<IPromotionChoice*>(PromotionPicker.Get()))
            picker->ClosePromotion();
    }
    positionAfterLastMove = ChessEngine::WriteFen(*board);
    if (IMatchClock* clocks = Clock())
        clocks->TakenBack(board->History().size());
    // Copied for the same reason as in Play: a listener may change the list during the loop.
    const auto listeners = takeBackListeners;
    for (const auto& listener : listeners)
        listener();
}

// These lookups give null both when the scene field is empty and when its component lacks the
// interface, so each caller checks before use.
IMatchTexts* MatchController::Texts() const {
    return dynamic_cast<IMatchTexts*>(textController.Get());
}
IPieceObjects* MatchController::PieceObjects() const {
    return dynamic_cast<IPieceObjects*>(pieceSpawner.Get());
}
IPieceHighlight* MatchController::Highlight() const {
    return dynamic_cast<IPieceHighlight*>(pieceHighlighter.Get());
}
IBoardInputGate* MatchController::InputGate() const {
    return dynamic_cast<IBoardInputGate*>(boardInput.Get());
}
IMatchClock* MatchController::Clock() const {
    return dynamic_cast<IMatchClock*>(clock.Get());
}
IMoveReadiness* MatchController::Readiness() const {
    return dynamic_cast<IMoveReadiness*>(readinessFlags.Get());
}

bool MatchController::TakesPersonInput() const {
    // With characters on, the person must wait until WaitForCharactersToStand has opened the turn
    // and nothing is moving.
    if (Settings.characters && (!personTurnOpen || CharactersBusy()))
        return false;
    return !over && !personInputHeld && onTurn != nullptr && onTurn->IsHuman();
}

bool MatchController::ComputerMoveInProgress() const {
    // A search still running counts for either player, whoever is on turn and even after the game
    // has ended.
    for (const auto& player : players)
        if (const auto* bot = dynamic_cast<const ComputerPlayer*>(player.get());
            bot != nullptr && bot->RunningSearch())
            return true;
    return !over && onTurn != nullptr && !onTurn->IsHuman();
}

// Lets a person's waiting turn go, so the loop does not stay asleep on a position about to be
// undone.
void MatchController::BeginTakeBack() {
    if (over)
        return;  // the loop has ended; nobody waits
    if (selectedPiece != nullptr)
        DoMove(selectedPiece->Square());  // a deselection, which lets the waiting person go
    else
        ReleaseHumanSemaphore();
}

void MatchController::EndTakeBack() {
    TakenBack();
    // The last search report was about a move that is gone.
    if (IMatchTexts* texts = Texts())
        texts->SetSearchInfo("");
    // A person's selection raised `Pause`; after a take-back, with every character standing,
    // nothing is being shown.
    if (IMoveReadiness* flags = Readiness())
        flags->SetPause(false);
    if (!over)
        return;
    // A finished game's loop has ended and must be started again. The over flag is cleared first,
    // because BeginTurn would otherwise stop the new loop at once.
    ReopenGame();
    if (auto* panel = dynamic_cast<IEndPanel*>(textController.Get()))
        panel->CloseEndPanel();
    if (auto* input = dynamic_cast<IBoardInputReopen*>(boardInput.Get()))
        input->UnblockEvents();
    StartGame();
}

void MatchController::ReopenGame() {
    over = false;
    resultText.clear();
    outcome = GameOutcome{};
}

void MatchController::EndOnPersonsTurn(const std::string& text, const GameOutcome& how) {
    if (MayEndOnPersonsTurn())
        EndWith(text, how);
}

// Ends the game from outside the loop, such as by a fallen clock. The first ending stands: a later
// call finds over set and returns. An open picker and a selection are cleared so that neither
// outlives the game.
void MatchController::EndWith(const std::string& text, const GameOutcome& result) {
    if (over)
        return;
    if (pendingPromotion) {
        pendingPromotion.reset();
        if (auto* picker = dynamic_cast<IPromotionChoice*>(PromotionPicker.Get()))
            picker->ClosePromotion();
    }
    if (selectedPiece != nullptr) {
        if (IPieceHighlight* highlight = Highlight())
            highlight->RemoveHighlightFromPiece(*selectedPiece);
        selectedPiece = nullptr;
    }
    // Must come before the release: the loop that wakes has to find over already set, or it would
    // go on with the turn.
    Finish(text, result);
    // The loop goes on from its wait, finds the game over and ends.
    ReleaseHumanSemaphore();
}

void MatchController::EndByError(const std::string& reason) {
    Platform::Log::Error("Match loop ended by an error: " + reason);
    Finish("The game stopped after an error: " + reason, GameOutcome::Stopped());
}

void MatchController::Finish(const std::string& text, const GameOutcome& how) {
    // The state is set before the texts and the gate are called, so anything they ask the
    // controller already sees the finished game.
    over = true;
    resultText = text;
    outcome = how;
    if (IMatchTexts* texts = Texts())
        texts->EndGame(text);
    if (IBoardInputGate* gate = InputGate())
        gate->BlockEvents();
}

void MatchController::OnApplicationQuit() {
    for (const auto& player : players)
        if (auto* bot = dynamic_cast<ComputerPlayer*>(player.get()))
            bot->StopSearch();
}

void MatchController::ReleaseHumanSemaphore() {
    auto* human = dynamic_cast<HumanPlayer*>(onTurn);
    // The semaphore holds at most 1, so two touches handled before the loop waits again count as
    // one release.
    if (human != nullptr && human->Semaphore().CurrentCount() == 0)
        human->Semaphore().Release();
}

// Cells run from 0 to 63, rank by rank. Cell 12 gives 12 % 8 = 4, file E, and 12 / 8 + 1 = 2, so
// "E2".
std::string MatchController::GetCellString(int cellNumber) {
    std::string cell(1, static_cast<char>('A' + cellNumber % 8));
    cell += std::to_string(cellNumber / 8 + 1);
    return cell;
}

glm::vec3 MatchController::ToWorldPoint(int cellNumber) {
    // One unit above the centre of the square.
    return SquareCentre(cellNumber) + glm::vec3(0.0f, 1.0f, 0.0f);
}

// Null entries are skipped, so before PrepareMatch has made the players both this and
// ComputerPlays return false.
bool MatchController::PersonPlays() const {
    for (const auto& player : players)
        if (player != nullptr && player->IsHuman())
            return true;
    return false;
}

bool MatchController::ComputerPlays() const {
    for (const auto& player : players)
        if (player != nullptr && !player->IsHuman())
            return true;
    return false;
}

}  // namespace Assets::Project::Kestrix
