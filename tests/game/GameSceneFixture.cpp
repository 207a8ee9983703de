/*
 * Drives a game scene as a person would and reads back what it shows. Settings go into the player
 * preferences before the scene loads, touches go from a square's label through the camera to a
 * screen point, and frames run after each action so that its effects are there to read. The
 * readers look objects up by name at each call, so they follow the scene loaded last.
 */
#include "GameSceneFixture.h"

#include "engine/Labels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/automation/SquareOnScreen.h"

namespace GameTest {

using Platform::PlayerPrefs;

// Writes each setting every time, even an empty practice position, so no value of an earlier Load
// carries over.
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
    // A square without a screen point fails here and ends only this Tap, so the point is not read
    // when empty.
    ASSERT_TRUE(point.has_value());
    backend->Tap(*point);
    backend->RunFrames(framesAfter);
}

Kestrix::MatchController& GameScene::Controller() const {
    return On<Kestrix::MatchController>("GameController", "MatchController");
}

Engine::Move GameScene::BoardMove(const std::string& text) const {
    for (const Engine::Move& move : Controller().Board().GenerateAllMoves())
        if (move.ToString() == text)
            return move;
    // A default move stands for no match.
    return {};
}

Kestrix::Spawner& GameScene::PieceSpawner() const {
    return *Platform::GameObject::Find("Spawner")->GetComponent<Kestrix::Spawner>();
}

std::string GameScene::TextOf(const std::string& objectName) {
    // Unlike Find, this also reaches hidden objects.
    const Platform::GameObject* object = FindAny(objectName);
    const auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

void GameScene::ChooseIfAsked(const std::string& choice, int framesAfter) {
    Platform::GameObject* button = Platform::GameObject::Find(choice);
    // Without the button no frames are run either.
    if (button == nullptr)
        return;
    if (auto* control = button->GetComponent<Platform::Button>())
        control->Click();
    backend->RunFrames(framesAfter);
}

std::map<std::string, std::string> GameScene::PieceObjects() const {
    std::map<std::string, std::string> result;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t i = 0; i < pieces.ChildCount(); ++i) {
        const Platform::GameObject& child = pieces.GetChild(i).GetGameObject();
        const auto* wrapper = child.GetComponent<Kestrix::Pieces::PlainPieceWrapper>();
        const std::string square = Engine::SquareMethods::GetLabel(wrapper->Square);
        // Checked before the entry is written, since a second object on the square would silently
        // replace the first.
        EXPECT_EQ(result.count(square), 0u) << "two objects on " << square;
        result[square] = child.Name();
        // The object stands on the square its component names.
        const glm::vec3 at = Kestrix::Spawner::ToWorldPoint(Engine::Board::Sq64(wrapper->Square));
        // Height is left out; only the place on the board plane counts.
        EXPECT_FLOAT_EQ(child.GetTransform().Position().x, at.x) << child.Name();
        EXPECT_FLOAT_EQ(child.GetTransform().Position().z, at.z) << child.Name();
    }
    return result;
}

}  // namespace GameTest
