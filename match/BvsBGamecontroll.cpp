/*
 * Paces a match so that computer moves come one pause apart and a person's turn opens once the
 * characters rest. Start takes the filed position and players, empties the stores, registers for
 * played moves, then launches the character watcher, the first pause and the turn loop, in that
 * order. The loop and the routines meet through two semaphores: pauseOver wakes a computer move
 * held while oknext is false, charactersStand lets a person's turn open. A played move leaves its
 * distance in delay, from which BotMove starts the next pause.
 */
#include "match/BvsBGamecontroll.h"

#include <exception>
#include <stdexcept>

#include "engine/Playability.h"
#include "match/Dependency/SceneLoading.h"
#include "match/MoveDistance.h"
#include "match/Players2.h"
#include "match/StoredDepth.h"
#include "match/TakeBackViews.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace Assets::Project::Kestrix {

using ChessEngine::Move;
using ::Kestrix::Dependency::InjectionContext;
using ::Kestrix::Dependency::SceneLoading;
using ::Kestrix::Dependency::SceneLoading1;

namespace {

// The one scene where this controller names its players from the stored settings and takes
// their kinds from the store the board is filed in.
constexpr const char* kNamedPlayersScene = "PvsPFinalAnim";

// A null player matches neither cast and gives "none", so the loop can log the result before it
// uses the player.
const char* ClassNameOf(const IPlayer* player) {
    if (dynamic_cast<const Human2*>(player) != nullptr)
        return "Assets.Project.Kestrix.Human2";
    if (dynamic_cast<const Bot2*>(player) != nullptr)
        return "Assets.Project.Kestrix.Bot2";
    return "none";
}

// A filed depth brought into the depths the search takes, with a log line when it had to be.
int UsableDepth(int filed, const char* colour) {
    if (filed >= kMinDepth && filed <= kMaxDepth)
        return filed;
    const int depth = filed < kMinDepth ? kMinDepth : kMaxDepth;
    Platform::Log::Warning(std::string("PvsPAnim: the ") + colour + " computer's depth " +
                           std::to_string(filed) + " is outside " + std::to_string(kMinDepth) +
                           ".." + std::to_string(kMaxDepth) + "; it searches to depth " +
                           std::to_string(depth) + ".");
    return depth;
}

}  // namespace

// The bounds are exclusive and the ranges leave gaps: 7 becomes 10 and the opening delay of 10
// becomes 15, but exactly 9 stays 9 and 14 stays 14.
float BvsBGamecontroll::PauseFor(float a) {
    if (a > 5.0f && a < 9.0f)
        return 10.0f;
    if (a > 9.0f && a < 13.0f)
        return 15.0f;
    if (a > 15.0f && a < 20.0f)
        return 20.0f;
    return a;
}

// Fills `choices` and returns the board, or throws. The position comes from SceneLoading in either
// case; the players come from SceneLoading in the named scene and from SceneLoading1 elsewhere. It
// reads sceneName, so Start must set that first.
std::shared_ptr<ChessBoard> BvsBGamecontroll::TakeParameters(MatchChoices& choices) const {
    using Names = SceneLoading::Parameters;
    InjectionContext& boardStore = SceneLoading::Context();
    const bool named = sceneName == kNamedPlayersScene;
    InjectionContext& playerStore = named ? SceneLoading::Context() : SceneLoading1::Context();
    auto board = boardStore.Resolve<std::shared_ptr<ChessBoard>>(Names::Board);
    // This catches a null board that was filed; a name that was not filed has already thrown
    // inside Resolve.
    if (!board)
        throw std::invalid_argument("no position was filed");
    if (const auto problem = ChessEngine::CheckPlayable(*board))
        throw std::invalid_argument(*problem);
    choices.whiteChoice = playerStore.Resolve<std::string>(Names::WhiteChoice);
    choices.blackChoice = playerStore.Resolve<std::string>(Names::BlackChoice);
    const int whiteDepth = playerStore.Resolve<int>(Names::WhiteDepth);
    const int blackDepth = playerStore.Resolve<int>(Names::BlackDepth);
    // A person's depth is kept as filed, since clamping it would log a warning about a computer
    // that does not exist.
    choices.whiteDepth =
        choices.whiteChoice == "Human" ? whiteDepth : UsableDepth(whiteDepth, "white");
    choices.blackDepth =
        choices.blackChoice == "Human" ? blackDepth : UsableDepth(blackDepth, "black");
    if (named) {
        choices.whiteName = Platform::PlayerPrefs::GetString("WhitePlayer");
        choices.blackName = Platform::PlayerPrefs::GetString("BlackPlayer");
    } else {
        choices.whiteName = "White player";
        choices.blackName = "Black player";
    }
    return board;
}

void BvsBGamecontroll::Start() {
    sceneName = Platform::SceneManager::GetActiveScene().Name();
    MatchChoices choices;
    std::shared_ptr<ChessBoard> board;
    try {
        board = TakeParameters(choices);
    } catch (const std::exception& e) {
        // Started some other way than from the custom-game panel: there is nothing to play.
        Platform::Log::Error("BvsBGamecontroll: the scene \"" + sceneName +
                             "\" starts from the position and players of the custom-game panel, "
                             "and none were filed (" +
                             e.what() + "); back to the main menu.");
        // A failed load is caught as well, so the exception does not leave Start.
        try {
            Platform::SceneManager::LoadScene(kMenuScene);
        } catch (const std::exception& load) {
            Platform::Log::Error(std::string("BvsBGamecontroll: ") + load.what());
        }
        return;
    }
    // The board is played on from now on; a later start of this scene must not find it again.
    SceneLoading::Context().Clear();
    // Clearing also frees the names: Inject throws on a name that is still filed. The board itself
    // lives on through the local pointer.
    SceneLoading1::Context().Clear();
    // Registered before the match is prepared, so the count and distance are in place for the
    // first move. If the spawner reports no distance, delay keeps its last value.
    OnMovePlayed([this](const Move&) {
        ++movesPlayed;
        if (const auto* spawner = dynamic_cast<const IMoveDistance*>(Spawner.Get()))
            delay = spawner->LastMoveDistance();
    });
    try {
        PrepareMatch(std::move(board), choices);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("BvsBGamecontroll: no match: ") + e.what());
        return;
    }
    // The watcher is what releases charactersStand; without it a person's turn that met a busy
    // character would wait for good.
    StartRoutine(WatchCharacters());
    StartGame();
}

Platform::Routine BvsBGamecontroll::WatchCharacters() {
    for (;;) {
        co_await Platform::NextFrame{};
        // The count test keeps the semaphore within its maximum of one while the loop has yet to
        // take the release.
        if (waitingForStand && !CharactersBusy() && charactersStand.CurrentCount() == 0)
            charactersStand.Release();
    }
}

// A missing spawner, or one without IPieceMotion, counts as at rest, so turns do not wait for it.
bool BvsBGamecontroll::CharactersBusy() const {
    const auto* motion = dynamic_cast<const IPieceMotion*>(Spawner.Get());
    return motion != nullptr && motion->AnyCharacterBusy();
}

bool BvsBGamecontroll::TakesPersonInput() const {
    const IPlayer* player = OnTurn();
    return personTurnOpen && !IsOver() && player != nullptr && player->IsHuman() &&
           !CharactersBusy();
}

// oknext starts false, so a computer that moves first searches at once but holds its move until
// this pause ends.
void BvsBGamecontroll::StartGame() {
    StartPause();
    StartTask(MatchLoop());
}

// Pauses are counted, so pauseRunning stays true until the last pending one ends. The routine gets
// delay by value; later changes do not stretch a pause under way.
void BvsBGamecontroll::StartPause() {
    ++pausesPending;
    pauseRunning = true;
    StartRoutine(delaytochange(delay));
}

// A request of 3 is raised to 5, which PauseFor leaves at 5; a request of 7 waits 10. The raised
// minimum is also written back to delay, the rounded value is not.
Platform::Routine BvsBGamecontroll::delaytochange(float a) {
    if (a < kShortestPause) {
        a = kShortestPause;
        delay = kShortestPause;
    }
    a = PauseFor(a);
    co_await Platform::WaitForSeconds{a};
    // Set before the release, because the woken loop goes round again and reads oknext to decide
    // whether to play.
    oknext = true;
    pauseRunning = --pausesPending > 0;
    if (pauseOver.CurrentCount() == 0)
        pauseOver.Release();
}

// One pass handles one attempt at a turn and ends when BeginTurn returns true. A pass that plays
// nothing, such as a held move or an empty selection, simply leads to another for the side then on
// turn.
Platform::Task<void> BvsBGamecontroll::MatchLoop() {
    try {
        for (;;) {
            personTurnOpen = false;
            if (BeginTurn())
                co_return;
            IPlayer* player = OnTurn();
            Platform::Log::Write(ClassNameOf(player));
            if (!player->IsHuman()) {
                // A move found while the pause runs is kept for its position and played when
                // the pause is over, rather than searched for again.
                Move move;
                // The key ties the held move to its position: if the board changed during the
                // wait, the keys differ and a new search runs.
                if (heldMove && heldKey == Board().StateKey)
                    move = *heldMove;
                else
                    move = co_await player->CalculateNextMove();
                // Dropped before use, so a move that BotMove could not play is not tried again
                // from here.
                heldMove.reset();
                // Search time counts towards the pause: with a pause of 10 seconds and a search of
                // 3, the move is held for the remaining 7. It is then played on the next pass,
                // after BeginTurn has looked at the game again.
                if (oknext) {
                    BotMove(move);
                } else {
                    heldMove = move;
                    heldKey = Board().StateKey;
                    pauseOver.TryWait();  // a release nobody waited for is stale
                    if (!oknext)
                        co_await pauseOver.WaitAsync();
                }
            } else {
                // The returned move is ignored; a person's move comes from SelectPiece and DoMove
                // below.
                co_await player->CalculateNextMove();
                // The turn line and the touches wait until the move before has been shown.
                while (CharactersBusy()) {
                    // Raised before the wait, since the watcher releases only while this flag is
                    // set. The enclosing loop tests again after waking, in case a character has
                    // started moving since.
                    waitingForStand = true;
                    charactersStand.TryWait();  // a release nobody waited for is stale
                    co_await charactersStand.WaitAsync();
                }
                waitingForStand = false;
                personTurnOpen = true;
                co_await player->SelectPiece();
                if (SelectedPiece() != nullptr)
                    co_await player->DoMove();
            }
        }
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("Match loop ended by an error: ") + e.what());
    }
}

// Success is read from movesPlayed, which the handler registered in Start raises. That handler
// also updates delay, so the pause started here uses this move's distance. If nothing was played,
// oknext stays true and the next attempt needs no new pause.
void BvsBGamecontroll::BotMove(const Move& move) {
    const int before = movesPlayed;
    PlayComputerMove(move);
    if (movesPlayed == before)
        return;  // nothing was played: the loop asks again
    // The next computer move waits for a pause of its own, as long as this move went far.
    oknext = false;
    StartPause();
}

// This and the three accessors below return null when the component is unset or lacks the
// interface, so callers must test the result.
IMatchTexts* BvsBGamecontroll::Texts() const {
    return dynamic_cast<IMatchTexts*>(UiController.Get());
}
IPieceObjects* BvsBGamecontroll::PieceObjects() const {
    return dynamic_cast<IPieceObjects*>(Spawner.Get());
}
IPieceHighlight* BvsBGamecontroll::Highlight() const {
    return dynamic_cast<IPieceHighlight*>(Visualizer.Get());
}
IBoardInputGate* BvsBGamecontroll::InputGate() const {
    return dynamic_cast<IBoardInputGate*>(EventManager.Get());
}

std::unique_ptr<IPlayer> BvsBGamecontroll::MakeHuman(const std::string& name) {
    return std::make_unique<Human2>(*this, name);
}
std::unique_ptr<IPlayer> BvsBGamecontroll::MakeComputer(const std::string& name, int depth) {
    return std::make_unique<Bot2>(*this, name, depth);
}

}  // namespace Assets::Project::Kestrix
