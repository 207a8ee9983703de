/*
 * Drives the game's menu by script into a match from a typed FEN, then steps frames while no
 * search is running. StartFromPanel turns the choices into script lines, plays them through
 * RunMenuScript, waits until the match controller holds a board, then stamps matchStart and
 * subscribes to the moves. From there a test advances the game with Run or RunFrames while the
 * subscription fills `moves`. The expected characters and their differences are taken from the
 * controller's board, so they need a match that has begun.
 */
#include "TypedPositionFixture.h"

#include <sstream>

#include "CharactersOnBoard.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/automation/InputScript.h"

namespace TypedTest {

using Platform::PlayerPrefs;

void TypedPosition::BeforeFrame() {
    WaitForWorkers();
    // The hook runs after the wait, so what it reads of the game is not changing under a running
    // search.
    if (beforeEachFrame)
        beforeEachFrame();
}

bool TypedPosition::Run(const std::function<bool()>& done, int maxFrames) {
    return RunInStepWithWorkers(
        [&] {
            // Run does not go through BeforeFrame, so the hook is called here, ahead of `done`; a
            // check in the hook therefore sees the state before the condition can end the run.
            if (beforeEachFrame)
                beforeEachFrame();
            return done();
        },
        maxFrames);
}

void TypedPosition::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        BeforeFrame();
        backend->RunFrame();
    }
}

void TypedPosition::RunMenuScript(const std::vector<std::string>& lines,
                                  const std::function<bool()>& until) {
    Platform::SceneManager::LoadScene("MainMenu");
    RunFrames(2);
    std::ostringstream text;
    // The player's format wants a time before the verb: "press StartButton" becomes "0 press
    // StartButton".
    for (const std::string& line : lines)
        text << "0 " << line << '\n';
    std::istringstream script(text.str());
    Platform::GameObject& player = Platform::GameObject::Create("Script");
    player.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    // Seven lines allow at most nine frames. `until` is tested before a frame, not after the last
    // one, so a caller that needs the condition has to check it again, as StartFromPanel does with
    // Run.
    for (std::size_t frame = 0; frame < lines.size() + 2; ++frame) {
        if (until && until())
            return;
        RunFrames(1);
    }
}

std::vector<std::string> TypedPosition::PanelScript(const PanelChoices& choices,
                                                    const std::string& panelButton) {
    // The order matters: the panel has to be open before its lists can be set, and StartButton
    // comes last because it reads what was filled in.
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
    // Set before the subscription below, since the handler subtracts it from the time of every
    // move.
    matchStart = Now();
    Controller().OnMovePlayed([this](const Engine::Move& move) {
        moves.push_back({move.ToString(), Now() - matchStart, CharacterSpawner().distance});
    });
}

Kestrix::MatchController* TypedPosition::FindController() const {
    return FindOn<Kestrix::MatchController>("GameController");
}

Kestrix::MatchController& TypedPosition::Controller() const {
    return On<Kestrix::MatchController>("GameController", "MatchController");
}

Kestrix::AnimatedMatchSpawner& TypedPosition::CharacterSpawner() const {
    return On<Kestrix::AnimatedMatchSpawner>("Spawner", "AnimatedMatchSpawner");
}

std::map<std::string, std::string> TypedPosition::Characters() const {
    return TestSupport::CharactersBySquare();
}

std::map<std::string, std::string> TypedPosition::ExpectedCharacters() const {
    return TestSupport::CharactersTheBoardCallsFor(Controller().Board());
}

std::string TypedPosition::CharactersDifference() const {
    return TestSupport::CharactersDifference(Controller().Board());
}

}  // namespace TypedTest
