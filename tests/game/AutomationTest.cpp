// Scripted runs: the input script, the record of moves and result, the text dump, and the end
// of the run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameSceneFixture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/automation/InputScript.h"
#include "presentation/automation/MoveRecorder.h"
#include "presentation/automation/RunControl.h"
#include "presentation/automation/UiDump.h"

namespace GameTest {
namespace {

TEST(InputScript, ReadsSquareAndPointTapsAndRefusesAnythingElse) {
    std::istringstream good("# a comment\n0.5 tap e2\n\n1 tap 640 360.5\n2 press backButton\n");
    const auto taps = Kestrix::ParseInputScript(good);
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[2].buttonName, "backButton");
    EXPECT_DOUBLE_EQ(taps[0].seconds, 0.5);
    EXPECT_EQ(taps[0].cellNumber, 12);
    EXPECT_FALSE(taps[1].cellNumber.has_value());
    EXPECT_FLOAT_EQ(taps[1].screenPoint.y, 360.5f);

    for (const char* bad : {"1 tap i9", "x tap e2", "1 push e2", "1 press", "1 press a b", "1 tap",
                            "-1 tap e2", "1 tap 3 4 5", "1 tap e2 e4", "1s tap e2"}) {
        std::istringstream in(bad);
        EXPECT_THROW(Kestrix::ParseInputScript(in), std::invalid_argument) << bad;
    }
}

TEST_F(GameScene, AScriptedGameIsPlayedRecordedDumpedAndEnded) {
    Platform::GameObject& automation = Platform::GameObject::Create("Automation");
    Platform::DontDestroyOnLoad(automation);
    std::istringstream script(
        "0.5 tap f2\n1.0 tap f3\n1.5 tap e7\n2.0 tap e5\n"
        "2.5 tap g2\n3.0 tap g4\n3.5 tap d8\n4.0 tap h4\n");
    automation.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    const std::string movesPath = (dataDir / "moves.txt").string();
    auto& recorder = automation.AddComponent<Kestrix::MoveRecorder>();
    recorder.Open(movesPath);
    auto& control = automation.AddComponent<Kestrix::RunControl>();
    control.exitOnEnd = true;

    Platform::Application::ResetQuit();
    Load("PvsP");
    ASSERT_TRUE(backend->RunUntil([] { return Platform::Application::QuitRequested(); }, 2000));
    EXPECT_GE(backend->GetRuntime().GetClock().GameTime(), 6.0) << "two seconds after the end";
    recorder.Close();
    Platform::Application::ResetQuit();

    std::ifstream moves(movesPath);
    std::stringstream recorded;
    recorded << moves.rdbuf();
    EXPECT_EQ(recorded.str(), "f2f3\ne7e5\ng2g4\nd8h4\nresult: Black Black wins.\n");

    std::ostringstream dump;
    Kestrix::WriteVisibleTexts(dump);
    EXPECT_NE(dump.str().find("WinText: Black Black wins.\n"), std::string::npos) << dump.str();
    EXPECT_NE(dump.str().find("EndButton: Main menu\n"), std::string::npos) << dump.str();
}

TEST_F(GameScene, TheEndButtonLoadsTheMainMenu) {
    Load("Practices", Practice("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"));
    ASSERT_TRUE(Visible("EndButton"));
    Platform::GameObject::Find("EndButton")->GetComponent<Platform::Button>()->Click();
    backend->RunFrames(2);
    EXPECT_NE(Platform::GameObject::Find("PlayButton"), nullptr);
}

TEST_F(GameScene, PracticesStartsFromTheStoredPositionMadePlayable) {
    struct Case {
        const char* stored;
        std::size_t objects;
        int castlePerm;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 3, 0},
        {"4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", 3, 1},  // only White's short castling has a rook
        {"not a position", 32, 15},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", 32, 15},  // no black king
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Load("Practices", Practice(c.stored));
        EXPECT_EQ(PieceObjects().size(), c.objects);
        EXPECT_EQ(Controller().Board().CastlePerm, c.castlePerm);
    }
}

}  // namespace
}  // namespace GameTest
