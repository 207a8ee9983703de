#include "GameSceneFixture.h"

#include <chrono>
#include <random>
#include <thread>

#include "content/scenes/Scenes.h"
#include "engine/Labels.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/Controls.h"
#include "presentation/automation/SquareOnScreen.h"

namespace GameTest {

using Platform::PlayerPrefs;

bool RunUntilWorkersDone(Platform::HeadlessBackend& backend, const std::function<bool()>& done,
                         int maxFrames) {
    const Platform::ThreadPool& pool = backend.GetRuntime().Pool();
    return backend.RunUntil(
        [&] {
            // The bound only keeps a search that never ends from holding the test for ever.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (pool.Busy() != 0 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            return done();
        },
        maxFrames);
}

void GameScene::SetUp() {
    std::random_device seed;
    dataDir =
        std::filesystem::temp_directory_path() / ("kestrix-game-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    PlayerPrefs::Reload();
    backend = std::make_unique<Platform::HeadlessBackend>();
    Content::RegisterScenes();
}

void GameScene::TearDown() {
    backend.reset();
    Platform::Application::SetDataDir("");
    PlayerPrefs::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void GameScene::Load(const std::string& scene, const MatchSetup& setup) {
    PlayerPrefs::SetString("WhiteChoice", setup.white);
    PlayerPrefs::SetString("BlackChoice", setup.black);
    PlayerPrefs::SetInt("WhiteDepth1", setup.whiteDepth);
    PlayerPrefs::SetInt("BlackDepth1", setup.blackDepth);
    PlayerPrefs::SetString("WhitePlayer", setup.whiteName);
    PlayerPrefs::SetString("BlackPlayer", setup.blackName);
    PlayerPrefs::SetString("Boardno", setup.practice);
    Platform::SceneManager::LoadScene(scene);
    backend->RunFrames(3);
}

void GameScene::Tap(const std::string& square, int framesAfter) {
    const auto point = Kestrix::ScreenPointOfSquare(Kestrix::CellFromLabel(square));
    ASSERT_TRUE(point.has_value());
    backend->Tap(*point);
    backend->RunFrames(framesAfter);
}

Kestrix::MatchController& GameScene::Controller() const {
    Platform::GameObject* object = Platform::GameObject::Find("GameController");
    if (object == nullptr || object->GetComponent<Kestrix::MatchController>() == nullptr)
        throw std::logic_error("no MatchController in the scene");
    return *object->GetComponent<Kestrix::MatchController>();
}

Kestrix::Spawner& GameScene::PieceSpawner() const {
    return *Platform::GameObject::Find("Spawner")->GetComponent<Kestrix::Spawner>();
}

namespace {

// By name, hidden objects included.
const Platform::GameObject* FindAny(const Platform::GameObject& root, const std::string& name) {
    if (root.Name() == name)
        return &root;
    const Platform::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (const auto* found = FindAny(t.GetChild(i).GetGameObject(), name))
            return found;
    return nullptr;
}

const Platform::GameObject* FindAny(const std::string& name) {
    const Platform::Scene& scene = Platform::Runtime::Current().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (const auto* found = FindAny(scene.GetRoot(i), name))
            return found;
    return nullptr;
}

}  // namespace

std::string GameScene::TextOf(const std::string& objectName) {
    const Platform::GameObject* object = FindAny(objectName);
    const auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

void GameScene::ChooseIfAsked(const std::string& choice, int framesAfter) {
    Platform::GameObject* button = Platform::GameObject::Find(choice);
    if (button == nullptr)
        return;
    if (auto* control = button->GetComponent<Platform::Button>())
        control->Click();
    backend->RunFrames(framesAfter);
}

bool GameScene::Visible(const std::string& objectName) {
    const Platform::GameObject* object = Platform::GameObject::Find(objectName);
    return object != nullptr && object->ActiveInHierarchy();
}

std::map<std::string, std::string> GameScene::PieceObjects() const {
    std::map<std::string, std::string> result;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i) {
        const Platform::GameObject& child = pieces.GetChild(i).GetGameObject();
        const auto* wrapper = child.GetComponent<Kestrix::Pieces::PieceWrapper1>();
        const std::string square = Engine::SquareMethods::GetLabel(wrapper->Square);
        EXPECT_EQ(result.count(square), 0u) << "two objects on " << square;
        result[square] = child.Name();
        // The object stands on the square its component names.
        const glm::vec3 at = Kestrix::Spawner::ToWorldPoint(Engine::Board::Sq64(wrapper->Square));
        EXPECT_FLOAT_EQ(child.GetTransform().Position().x, at.x) << child.Name();
        EXPECT_FLOAT_EQ(child.GetTransform().Position().z, at.z) << child.Name();
    }
    return result;
}

}  // namespace GameTest
