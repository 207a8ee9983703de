#include "UndoSceneFixture.h"

#include "engine/Labels.h"
#include "engine/pieces/OffLimits.h"
#include "platform/core/GameObject.h"
#include "platform/settings/PlayerPrefs.h"

namespace UndoTest {

void UndoScene::LoadWithUndo(const std::string& scene, const std::string& mode,
                             const MatchSetup& setup) {
    Platform::PlayerPrefs::SetString("undomade", mode);
    Load(scene, setup);
}

void UndoScene::Press(const std::string& buttonName, int framesAfter) {
    UndoSupport::PressButton(*backend, buttonName, framesAfter);
}

Kestrix::TakeBackButton& UndoScene::Undo() const {
    return *Platform::GameObject::Find("undo")->GetComponent<Kestrix::TakeBackButton>();
}

Menus::AdvertManager& UndoScene::Ads() const {
    return *Platform::GameObject::Find("AdManager")->GetComponent<Menus::AdvertManager>();
}

bool UndoScene::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // Each frame first waits (bounded) for the workers, so a search's move lands in the same
    // frame however busy the machine is, and idle frames cost no sleep.
    return RunInStepWithWorkers(done, maxFrames);
}

bool UndoScene::RunUntilPersonOnTurn() {
    // Only main-thread state is read: the board is the search's while it runs.
    return RunUntil([this] {
        const Kestrix::MatchController& match = Controller();
        return !match.ComputerMoveInProgress() && match.OnTurn() != nullptr &&
               match.OnTurn()->IsHuman();
    });
}

std::map<std::string, std::string> UndoScene::ObjectsTheBoardCallsFor() const {
    std::map<std::string, std::string> expected;
    const Kestrix::Spawner& spawner = PieceSpawner();
    for (const auto* piece : Controller().Board().AllSquares()) {
        if (piece == nullptr || piece->Kind() == Engine::Pieces::PieceKind::OffLimits)
            continue;
        const auto& prefab = spawner.piecePrefabs.at(static_cast<std::size_t>(piece->Index()));
        expected[Engine::SquareMethods::GetLabel(piece->Square())] = prefab->Name() + "(Clone)";
    }
    return expected;
}

void UndoScene::ExpectSceneMatchesBoard() const {
    EXPECT_EQ(PieceObjects(), ObjectsTheBoardCallsFor()) << Controller().Board().ToString();
}

}  // namespace UndoTest
