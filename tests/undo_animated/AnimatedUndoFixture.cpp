/*
 * Drives the animated scene for the undo tests: loads it with a stored undo mode, presses its
 * buttons and puts a scripted move list in place of a computer's search. A gate shared between
 * test and search lets the test see that the search has begun and hold it there. Load the scene
 * before scripting a computer, because the script is attached to a player of the current match.
 */
#include "AnimatedUndoFixture.h"

#include "match/ComputerPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/settings/PlayerPrefs.h"

namespace AnimatedUndoTest {

void SearchGate::Open() {
    const std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
}

void SearchGate::WaitUntilOpen() {
    std::unique_lock lock(mutex);
    // Set under the lock before waiting, so once Entered() returns true the search has reached the
    // gate.
    entered = true;
    // Waiting releases the mutex, which lets Open() and Entered() take it. Nothing closes the gate
    // again, so later searches pass straight through.
    changed.wait(lock, [this] { return open; });
}

bool SearchGate::Entered() {
    const std::lock_guard lock(mutex);
    return entered;
}

void AnimatedUndo::LoadWithUndo(const std::string& mode, const Players& players,
                                const std::string& fen) {
    Platform::PlayerPrefs::SetString("undomade", mode);
    Load(Content::kPvsPFinalAnimSceneName, players, fen);
}

void AnimatedUndo::Press(const std::string& buttonName, int framesAfter) {
    UndoSupport::PressButton(*backend, buttonName, framesAfter);
}

void AnimatedUndo::ChooseQueenIfAsked() {
    if (!Visible("PromoteQueen"))
        return;
    Press("PromoteQueen");
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(WaitUntilStill());
}

void AnimatedUndo::ScriptComputer(int side, std::vector<std::string> moves,
                                  std::shared_ptr<SearchGate> gate) {
    auto* bot = dynamic_cast<Kestrix::ComputerPlayer*>(
        Controller().Players().at(static_cast<std::size_t>(side)).get());
    ASSERT_NE(bot, nullptr);
    // The search outlives this call, so the lambda shares ownership of the list and its position.
    auto script = std::make_shared<std::vector<std::string>>(std::move(moves));
    auto next = std::make_shared<std::size_t>(0);  // only ever touched by the one running search
    bot->SetSearch([script, next, gate](Engine::Board& board, Engine::SearchInfo&,
                                        std::string& report) -> Engine::Move {
        if (gate)
            gate->WaitUntilOpen();
        // Each search uses up one entry, even one that turns out not to be playable: with e7e5,
        // d7d5 the third search gets the fallback.
        const std::string wanted = *next < script->size() ? (*script)[(*next)++] : "";
        Engine::Move fallback;
        for (const Engine::Move& m : board.GenerateAllMoves()) {
            if (!board.DoMove(m))
                continue;
            // Trying a move changes the board, so an accepted one is undone before it can be
            // returned.
            board.UndoMove();
            if (fallback.IsNone())
                fallback = m;
            if (m.ToString() == wanted) {
                report = "scripted " + wanted;
                return m;
            }
        }
        report = "scripted";
        return fallback;
    });
}

bool AnimatedUndo::RunUntilPersonMayUndo() {
    // Only main-thread state is read: the board is the search's while it runs.
    return RunUntil([this] {
        const Kestrix::MatchController& match = Controller();
        return !match.ComputerMoveInProgress() && match.OnTurn() != nullptr &&
               match.OnTurn()->IsHuman() && !CharacterSpawner().AnyCharacterBusy() &&
               Visible("backButton");
    });
}

Kestrix::TakeBackButton& AnimatedUndo::Undo() const {
    return *Platform::GameObject::Find("undo1")->GetComponent<Kestrix::TakeBackButton>();
}

Menus::AdvertManager& AnimatedUndo::Ads() const {
    return *Platform::GameObject::Find("admanager1")->GetComponent<Menus::AdvertManager>();
}

std::string AnimatedUndo::TextOf(const std::string& objectName) {
    const Platform::GameObject* object = Platform::GameObject::Find(objectName);
    const auto* text = object ? object->GetComponent<Platform::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

bool AnimatedUndo::FacesItsSide(const std::string& square) const {
    const Wrapper* character = CharacterOn(square);
    if (character == nullptr)
        return false;
    const Platform::GameObject& object = character->GetGameObject();
    const bool white = object.Name().starts_with("White");
    const glm::vec3 viewpoint =
        Platform::GameObject::Find(white ? "whileviewpoint" : "blackviepoint")
            ->GetTransform()
            .Position();
    const glm::vec3 at = object.GetTransform().Position();
    const glm::vec3 forward = object.GetTransform().Forward();
    const glm::vec3 towards{viewpoint.x - at.x, 0.0f, viewpoint.z - at.z};
    // The dot product of unit vectors is the cosine of the angle between them, so above 0.99 means
    // within about 8 degrees; height is left out.
    return glm::dot(glm::normalize(glm::vec3(forward.x, 0.0f, forward.z)),
                    glm::normalize(towards)) > 0.99f;
}

}  // namespace AnimatedUndoTest
