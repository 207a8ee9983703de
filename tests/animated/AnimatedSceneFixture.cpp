/*
 * Drives a whole animated game scene from tests: Load prepares the settings and opens the scene,
 * then moves are played as taps on squares, with frames run in between. PlayMove builds on Tap and
 * WaitUntilStill, so each move's animation ends before the next tap. The accessors look up scene
 * objects by name on each call and need a loaded scene that contains them.
 */
#include "AnimatedSceneFixture.h"

#include "CharactersOnBoard.h"
#include "content/scenes/AnimatedGameScene.h"
#include "engine/Labels.h"
#include "match/ComputerPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/automation/SquareOnScreen.h"

namespace AnimatedTest {

using Platform::PlayerPrefs;

void AnimatedScene::Load(const std::string& scene, const Players& players, const std::string& fen,
                         int frames) {
    // The choices are stored before LoadScene, so they are in place when the scene is built.
    PlayerPrefs::SetString("WhiteChoice", players.white);
    PlayerPrefs::SetString("BlackChoice", players.black);
    PlayerPrefs::SetInt("WhiteDepth1", players.whiteDepth);
    PlayerPrefs::SetInt("BlackDepth1", players.blackDepth);
    PlayerPrefs::SetString("WhitePlayer", "White");
    PlayerPrefs::SetString("BlackPlayer", "Black");
    if (!fen.empty()) {
        // Any scene other than the player-against-player one is taken as the
        // computer-against-computer one, here and in the builder below.
        const int index = scene == Content::kPvsPFinalAnimSceneName
                              ? Content::kPvsPFinalAnimBuildIndex
                              : Content::kBvsBFinalAnimBuildIndex;
        // The builder makes the usual scene and then sets the start position on its controller. It
        // captures the name and the FEN by value, because it may run after this block has ended.
        Platform::SceneManager::Register(scene, index, [scene, fen] {
            if (scene == Content::kPvsPFinalAnimSceneName)
                Content::BuildPvsPFinalAnim();
            else
                Content::BuildBvsBFinalAnim();
            Platform::GameObject::Find("GameController")
                ->GetComponent<Kestrix::MatchController>()
                ->Settings.startFen = fen;
        });
    }
    Platform::SceneManager::LoadScene(scene);
    backend->RunFrames(frames);
}

void AnimatedScene::Tap(const std::string& square) {
    const auto point = Kestrix::ScreenPointOfSquare(Kestrix::CellFromLabel(square));
    // A failed ASSERT leaves only this method; the caller carries on unless it checks for the
    // failure itself.
    ASSERT_TRUE(point.has_value());
    backend->Tap(*point);
    // A frame without a physics step keeps the press for the next one.
    backend->RunFrames(2);
}

void AnimatedScene::PlayMove(const std::string& from, const std::string& to) {
    Tap(from);
    // Fetched only for the failure message below, and allowed to be missing.
    const Platform::GameObject* error = Platform::GameObject::Find("ErrorText");
    // If the first tap selected nothing, the second would not be a move. The message gathers the
    // usual causes: the error shown, a character still busy, or the wrong side's turn.
    ASSERT_NE(Controller().SelectedPiece(), nullptr)
        << "nothing selected on " << from << " ("
        << (error ? error->GetComponent<Platform::Text>()->text : std::string()) << ") busy "
        << CharacterSpawner().AnyCharacterBusy() << " turn " << Controller().Board().OnTurn()
        << " onTurnHuman " << (Controller().OnTurn() && Controller().OnTurn()->IsHuman());
    Tap(to);
    ASSERT_TRUE(WaitUntilStill()) << from << to << " never ended";
}

void AnimatedScene::PlayMoves(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        // "e2e4" is split into "e2" and "e4"; anything after the fourth character is ignored.
        PlayMove(move.substr(0, 2), move.substr(2, 2));
        // A fatal failure ends only PlayMove, and later moves would start from the wrong position.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

bool AnimatedScene::WaitUntilStill(int maxFrames) {
    // Gives a move just tapped two frames to begin; checked at once, the characters could still
    // look idle and the wait would end too early.
    backend->RunFrames(2);
    return backend->RunUntil([this] { return !CharacterSpawner().AnyCharacterBusy(); }, maxFrames);
}

bool AnimatedScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The workers run alongside the frames here, so a search can be held while frames go on; the
    // frames that wait for a computer's search do not count.
    const auto searching = [] {
        const auto* controller = FindOn<Kestrix::MatchController>("GameController");
        // Without a controller no search can be running, so the frames count as usual.
        if (controller == nullptr)
            return false;
        // The cast gives null for players that are not computers; one searching computer is
        // enough.
        for (const auto& player : controller->Players())
            if (const auto* bot = dynamic_cast<const Kestrix::ComputerPlayer*>(player.get());
                bot != nullptr && bot->Searching())
                return true;
        return false;
    };
    return TestSupport::RunUntilCountingFramesBetweenWork(*backend, done, maxFrames, searching);
}

Kestrix::MatchController& AnimatedScene::Controller() const {
    return On<Kestrix::MatchController>("GameController", "MatchController");
}

Kestrix::AnimatedMatchSpawner& AnimatedScene::CharacterSpawner() const {
    return *Platform::GameObject::Find("Spawner")->GetComponent<Kestrix::AnimatedMatchSpawner>();
}

MoveReadiness& AnimatedScene::Flags() const {
    return *Platform::GameObject::Find("CurrentWrapper")->GetComponent<MoveReadiness>();
}

Wrapper* AnimatedScene::CharacterOn(const std::string& square) const {
    // The label becomes a cell number first and then the engine's 120-square index, which
    // FindPieceWrapper is given.
    return CharacterSpawner().FindPieceWrapper(
        Engine::Board::Sq120(Kestrix::CellFromLabel(square)));
}

CharacterMover& AnimatedScene::Mover(const Wrapper& wrapper) {
    return *wrapper.GetComponent<CharacterMover>();
}

std::map<std::string, std::string> AnimatedScene::Characters() const {
    return TestSupport::CharactersBySquare();
}

void AnimatedScene::ExpectCharactersMatchBoard() const {
    // Compares complete maps, so a missing, an extra or a wrong character on any square fails.
    // EXPECT lets the test go on afterwards.
    EXPECT_EQ(Characters(), TestSupport::CharactersTheBoardCallsFor(Controller().Board()));
}

}  // namespace AnimatedTest
