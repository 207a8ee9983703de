#include "TypedPositionFixture.h"

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "content/scenes/Scenes.h"
#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "match/Dependency/SceneLoading.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"
#include "presentation/automation/InputScript.h"

namespace TypedTest {

using Platform::PlayerPrefs;

void TypedPosition::SetUp() {
    std::random_device seed;
    dataDir =
        std::filesystem::temp_directory_path() / ("kestrix-typed-test-" + std::to_string(seed()));
    std::filesystem::create_directories(dataDir);
    Platform::Application::SetDataDir(dataDir.string());
    PlayerPrefs::Reload();
    // The stores live for the whole run of the program; every test starts without parameters.
    ::Kestrix::Dependency::SceneLoading::Context().Clear();
    ::Kestrix::Dependency::SceneLoading1::Context().Clear();
    backend = std::make_unique<Platform::HeadlessBackend>();
    Content::RegisterScenes();
}

void TypedPosition::TearDown() {
    backend.reset();
    ::Kestrix::Dependency::SceneLoading::Context().Clear();
    ::Kestrix::Dependency::SceneLoading1::Context().Clear();
    Platform::Application::SetDataDir("");
    PlayerPrefs::Reload();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void TypedPosition::WaitForWorkers() {
    // The bound only keeps a search that never ends from holding the test for ever: the frames
    // run on, and the test's own frame limit reports it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (backend->GetRuntime().Pool().Busy() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    if (beforeEachFrame)
        beforeEachFrame();
}

bool TypedPosition::Run(const std::function<bool()>& done, int maxFrames) {
    return backend->RunUntil(
        [&] {
            WaitForWorkers();
            return done();
        },
        maxFrames);
}

void TypedPosition::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        WaitForWorkers();
        backend->RunFrame();
    }
}

void TypedPosition::RunMenuScript(const std::vector<std::string>& lines,
                                  const std::function<bool()>& until) {
    Platform::SceneManager::LoadScene("MainMenu");
    RunFrames(2);
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "0 " << line << '\n';
    std::istringstream script(text.str());
    Platform::GameObject& player = Platform::GameObject::Create("Script");
    player.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    for (std::size_t frame = 0; frame < lines.size() + 2; ++frame) {
        if (until && until())
            return;
        RunFrames(1);
    }
}

std::vector<std::string> TypedPosition::PanelScript(const PanelChoices& choices,
                                                    const std::string& panelButton) {
    std::vector<std::string> lines = {"press " + panelButton,
                                      "choose WhiteChoice " + std::to_string(choices.white),
                                      "choose BlackChoice " + std::to_string(choices.black)};
    // A person's depth list is flat and hidden.
    if (choices.white == 1)
        lines.push_back("choose WhiteDepth " + std::to_string(choices.whiteDepth));
    if (choices.black == 1)
        lines.push_back("choose BlackDepth " + std::to_string(choices.blackDepth));
    lines.push_back("type Fen " + choices.fen);
    lines.push_back("press StartButton");
    return lines;
}

void TypedPosition::StartFromPanel(const PanelChoices& choices) {
    const auto begun = [this] {
        const Kestrix::MatchController* controller = FindController();
        return controller != nullptr && controller->SharedBoard() != nullptr;
    };
    // Stops in the frame the match begins in, so that its time is the match's start.
    RunMenuScript(PanelScript(choices), begun);
    ASSERT_TRUE(Run(begun, 20)) << "the match never began; scene " << ActiveScene()
                                << ", panel error \"" << VisibleText("ErrorText") << "\"";
    matchStart = Now();
    Controller().OnMovePlayed([this](const Engine::Move& move) {
        moves.push_back({move.ToString(), Now() - matchStart, CharacterSpawner().distance});
    });
}

std::string TypedPosition::ActiveScene() const {
    return Platform::SceneManager::GetActiveScene().Name();
}

Kestrix::MatchController* TypedPosition::FindController() const {
    Platform::GameObject* object = Platform::GameObject::Find("GameController");
    return object != nullptr ? object->GetComponent<Kestrix::MatchController>() : nullptr;
}

Kestrix::MatchController& TypedPosition::Controller() const {
    Kestrix::MatchController* controller = FindController();
    if (controller == nullptr)
        throw std::logic_error("no MatchController in the scene");
    return *controller;
}

Kestrix::AnimatedMatchSpawner& TypedPosition::CharacterSpawner() const {
    Platform::GameObject* object = Platform::GameObject::Find("Spawner");
    Kestrix::AnimatedMatchSpawner* spawner =
        object ? object->GetComponent<Kestrix::AnimatedMatchSpawner>() : nullptr;
    if (spawner == nullptr)
        throw std::logic_error("no Spawner2 in the scene");
    return *spawner;
}

double TypedPosition::Now() const {
    return backend->GetRuntime().GetClock().GameTime();
}

std::string TypedPosition::VisibleText(const std::string& name) const {
    std::vector<Platform::UiControl*> visible;
    Platform::Runtime::Current().Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible)
        if (control->GetGameObject().Name() == name)
            return control->DisplayText();
    return {};
}

std::map<std::string, std::string> TypedPosition::Characters() const {
    std::map<std::string, std::string> result;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i) {
        const Platform::GameObject& child = pieces.GetChild(i).GetGameObject();
        if (child.IsDestroyPending())
            continue;
        const auto* wrapper = child.GetComponent<Kestrix::Pieces::PieceWrapper>();
        if (wrapper == nullptr) {
            ADD_FAILURE() << child.Name() << " has no PieceWrapper";
            continue;
        }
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

std::map<std::string, std::string> TypedPosition::ExpectedCharacters() const {
    static const char* kinds[] = {"", "Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};
    std::map<std::string, std::string> expected;
    const Engine::Board& board = Controller().Board();
    for (int sq = 0; sq < 120; ++sq) {
        const auto* piece = board.Pieces[static_cast<std::size_t>(sq)];
        if (piece == nullptr || piece->Kind() == Engine::Pieces::PieceKind::OffLimits)
            continue;
        const char* colour = piece->Color() == Engine::White ? "White " : "Black ";
        const int kind = (piece->Index() - 1) % 6 + 1;
        expected[Engine::SquareMethods::GetLabel(sq)] = std::string(colour) + kinds[kind] + "1";
    }
    return expected;
}

std::string TypedPosition::CharactersDifference() const {
    const std::map<std::string, std::string> seen = Characters();
    const std::map<std::string, std::string> expected = ExpectedCharacters();
    std::string difference;
    for (const auto& [square, name] : expected) {
        const auto found = seen.find(square);
        if (found == seen.end())
            difference += square + ": no " + name + "; ";
        else if (found->second != name)
            difference += square + ": " + found->second + " for " + name + "; ";
    }
    for (const auto& [square, name] : seen)
        if (!expected.contains(square))
            difference += square + ": " + name + " left standing; ";
    return difference;
}

}  // namespace TypedTest
