#include "AnimatedSceneFixture.h"

#include <chrono>
#include <random>
#include <thread>

#include "content/scenes/AnimatedGameScene.h"
#include "content/scenes/Scenes.h"
#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "match/ComputerPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/animated/CharacterMover.h"
#include "presentation/automation/SquareOnScreen.h"

namespace AnimatedTest {

using Platform::PlayerPrefs;

void AnimatedScene::SetUp() {
    std::random_device seed;
    dataDir = std::filesystem::temp_directory_path() /
              ("kestrix-animated-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    PlayerPrefs::Reload();
    backend = std::make_unique<Platform::HeadlessBackend>();
    Content::RegisterScenes();
}

void AnimatedScene::TearDown() {
    backend.reset();
    Platform::Application::SetDataDir("");
    PlayerPrefs::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void AnimatedScene::Load(const std::string& scene, const Players& players, const std::string& fen,
                         int frames) {
    PlayerPrefs::SetString("WhiteChoice", players.white);
    PlayerPrefs::SetString("BlackChoice", players.black);
    PlayerPrefs::SetInt("WhiteDepth1", players.whiteDepth);
    PlayerPrefs::SetInt("BlackDepth1", players.blackDepth);
    PlayerPrefs::SetString("WhitePlayer", "White");
    PlayerPrefs::SetString("BlackPlayer", "Black");
    if (!fen.empty()) {
        const int index = scene == Content::kPvsPFinalAnimSceneName
                              ? Content::kPvsPFinalAnimBuildIndex
                              : Content::kBvsBFinalAnimBuildIndex;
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
    ASSERT_TRUE(point.has_value());
    backend->Tap(*point);
    // A frame without a physics step keeps the press for the next one.
    backend->RunFrames(2);
}

void AnimatedScene::PlayMove(const std::string& from, const std::string& to) {
    Tap(from);
    const Platform::GameObject* error = Platform::GameObject::Find("ErrorText");
    ASSERT_NE(Controller().SelectedPiece(), nullptr)
        << "nothing selected on " << from << " ("
        << (error ? error->GetComponent<Platform::Text>()->text : std::string()) << ") busy "
        << CharacterSpawner().AnyCharacterBusy() << " turn " << Controller().Board().OnTurn
        << " onTurnHuman " << (Controller().OnTurn() && Controller().OnTurn()->IsHuman());
    Tap(to);
    ASSERT_TRUE(WaitUntilStill()) << from << to << " never ended";
}

void AnimatedScene::PlayMoves(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        PlayMove(move.substr(0, 2), move.substr(2, 2));
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

bool AnimatedScene::WaitUntilStill(int maxFrames) {
    backend->RunFrames(2);
    return backend->RunUntil([this] { return !CharacterSpawner().AnyCharacterBusy(); }, maxFrames);
}

bool AnimatedScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // Frames that wait for a computer's search do not count: how many pass depends on the
    // machine, not on the game.
    const auto searching = [] {
        const Platform::GameObject* object = Platform::GameObject::Find("GameController");
        const auto* controller =
            object != nullptr ? object->GetComponent<Kestrix::MatchController>() : nullptr;
        if (controller == nullptr)
            return false;
        for (const auto& player : controller->Players())
            if (const auto* bot = dynamic_cast<const Kestrix::ComputerPlayer*>(player.get());
                bot != nullptr && bot->Searching())
                return true;
        return false;
    };
    for (int frames = 0; frames < maxFrames;) {
        if (done())
            return true;
        if (searching())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        else
            ++frames;
        backend->RunFrame();
    }
    return done();
}

Kestrix::MatchController& AnimatedScene::Controller() const {
    Platform::GameObject* object = Platform::GameObject::Find("GameController");
    if (object == nullptr || object->GetComponent<Kestrix::MatchController>() == nullptr)
        throw std::logic_error("no MatchController in the scene");
    return *object->GetComponent<Kestrix::MatchController>();
}

Kestrix::AnimatedMatchSpawner& AnimatedScene::CharacterSpawner() const {
    return *Platform::GameObject::Find("Spawner")->GetComponent<Kestrix::AnimatedMatchSpawner>();
}

MoveReadiness& AnimatedScene::Flags() const {
    return *Platform::GameObject::Find("CurrentWrapper")->GetComponent<MoveReadiness>();
}

Wrapper* AnimatedScene::CharacterOn(const std::string& square) const {
    return CharacterSpawner().FindPieceWrapper(
        Engine::Board::Sq120(Kestrix::CellFromLabel(square)));
}

CharacterMover& AnimatedScene::Mover(const Wrapper& wrapper) {
    return *wrapper.GetComponent<CharacterMover>();
}

double AnimatedScene::Now() const {
    return backend->GetRuntime().GetClock().GameTime();
}

std::map<std::string, std::string> AnimatedScene::Characters() const {
    std::map<std::string, std::string> result;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i) {
        const Platform::GameObject& child = pieces.GetChild(i).GetGameObject();
        if (child.IsDestroyPending())
            continue;
        const auto* wrapper = child.GetComponent<Wrapper>();
        const std::string square = Engine::SquareMethods::GetLabel(wrapper->Square);
        EXPECT_EQ(result.count(square), 0u) << "two characters on " << square;
        result[square] = child.Name();
        const glm::vec3 at =
            Kestrix::AnimatedSpawner::ToWorldPoint(Engine::Board::Sq64(wrapper->Square));
        EXPECT_NEAR(child.GetTransform().Position().x, at.x, 0.05f) << child.Name();
        EXPECT_NEAR(child.GetTransform().Position().z, at.z, 0.05f) << child.Name();
    }
    return result;
}

void AnimatedScene::ExpectCharactersMatchBoard() const {
    std::map<std::string, std::string> expected;
    const Engine::Board& board = Controller().Board();
    for (int sq = 0; sq < 120; ++sq) {
        const auto* piece = board.Pieces[static_cast<std::size_t>(sq)];
        if (piece == nullptr || piece->Kind() == Engine::Pieces::PieceKind::OffLimits)
            continue;
        const char* colour = piece->Color() == Engine::White ? "White " : "Black ";
        static const char* kinds[] = {"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
        const int kind = (piece->Index() - 1) % 6 + 1;
        expected[Engine::SquareMethods::GetLabel(sq)] = std::string(colour) + kinds[kind] + "1";
    }
    EXPECT_EQ(Characters(), expected);
}

}  // namespace AnimatedTest
