// Scripted runs: the input script, the record of moves and result, the text dump, and the end
// of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameSceneFixture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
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
    // Five lines give three steps, as the comment and the empty line are skipped.
    ASSERT_EQ(taps.size(), 3u);
    EXPECT_EQ(taps[2].target, "backButton");
    EXPECT_DOUBLE_EQ(taps[0].seconds, 0.5);
    // Cells count from a1 = 0 along the ranks, so e2 is 1 * 8 + 4 = 12.
    EXPECT_EQ(taps[0].cellNumber, 12);
    // Two numbers after tap are a point on the screen, which leaves the cell unset.
    EXPECT_FALSE(taps[1].cellNumber.has_value());
    EXPECT_FLOAT_EQ(taps[1].screenPoint.y, 360.5f);

    // Besides unknown verbs, squares off the board and missing or surplus arguments, the list
    // holds times that a lenient number reader might accept: a trailing letter, inf, nan, a
    // negative value and 1e999, which overflows a double.
    for (const char* bad : {"1 tap i9",
                            "x tap e2",
                            "1 jump e2",
                            "1 tap",
                            "-1 tap e2",
                            "1 tap 3 4 5",
                            "1 tap e2 e4",
                            "1s tap e2",
                            "inf tap e2",
                            "nan tap e2",
                            "1e999 tap e2",
                            "1 tap nan 4",
                            "1 press",
                            "1 press A B",
                            "1 type",
                            "1 choose List",
                            "1 choose List -1",
                            "1 choose List x",
                            "1 choose List 1 2",
                            "1 choose List 1.5"}) {
        std::istringstream in(bad);
        EXPECT_THROW(Kestrix::ParseInputScript(in), std::invalid_argument) << bad;
    }
}

TEST(InputScript, ReadsControlStepsWithTheRestOfTheLineAsTypedText) {
    // The typed text runs to the end of the line because a FEN contains spaces. Blanks before it
    // and a carriage return after it are dropped, so "  Ann\r" becomes "Ann".
    std::istringstream in(
        "0 press Panel/Start\n0.25 type Fen 8/8/3k4/3p4/3K4/8/8/8 w - - 0 1\n"
        "0.5 type text\n0.75 type text1   Ann\r\n1 choose dropdown 3\n");
    const auto steps = Kestrix::ParseInputScript(in);
    ASSERT_EQ(steps.size(), 5u);
    using Verb = Kestrix::ScriptedTap::Verb;
    EXPECT_EQ(steps[0].verb, Verb::Press);
    EXPECT_EQ(steps[0].target, "Panel/Start");
    EXPECT_EQ(steps[1].verb, Verb::Type);
    EXPECT_EQ(steps[1].text, "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1");
    // A type step without text is valid and means empty text, which is how a script clears a
    // field.
    EXPECT_EQ(steps[2].text, "");
    EXPECT_EQ(steps[3].text, "Ann");
    EXPECT_EQ(steps[4].verb, Verb::Choose);
    EXPECT_EQ(steps[4].option, 3);
}

TEST(InputScript, AFolderIsNoScript) {
    // On Linux a file stream can open a folder without an error and then read nothing, which would
    // pass for an empty script unless it is refused.
    EXPECT_THROW(Kestrix::ReadInputScript(std::filesystem::temp_directory_path().string()),
                 std::invalid_argument);
    EXPECT_THROW(Kestrix::ReadInputScript("/no/such/script.txt"), std::invalid_argument);
}

// Two panels that both hold a button "Go", a text field, a list and a hidden button.
struct ControlBoard {
    Platform::Button* leftGo = nullptr;
    Platform::Button* rightGo = nullptr;
    Platform::InputField* field = nullptr;
    Platform::Dropdown* list = nullptr;
    // The listeners write to these through pointers and references, so the struct must stay in
    // place for as long as the controls can be used.
    int leftClicks = 0, rightClicks = 0, hiddenClicks = 0, listChanges = 0;
    std::string endedWith;
};

void BuildControlBoard(ControlBoard& b) {
    Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
    canvas.AddComponent<Platform::Panel>().rect = Platform::RectLayout::Stretch();
    int* counters[] = {&b.leftClicks, &b.rightClicks};
    Platform::Button** buttons[] = {&b.leftGo, &b.rightGo};
    const char* names[] = {"Left", "Right"};
    for (int side = 0; side < 2; ++side) {
        Platform::GameObject& panel = Platform::GameObject::Create(names[side], canvas);
        panel.AddComponent<Platform::Panel>().rect =
            Platform::RectLayout::Centered({side == 0 ? 0.25f : 0.75f, 0.5f}, {400.0f, 400.0f});
        auto& go = Platform::GameObject::Create("Go", panel).AddComponent<Platform::Button>();
        go.label = "Go";
        // The listener gets a copy of the pointer, because the counters array and the loop
        // variable are gone by the time a click arrives.
        int* counter = counters[side];
        go.onClick.AddListener([counter] { ++*counter; });
        *buttons[side] = &go;
    }
    Platform::GameObject& hidden = Platform::GameObject::Create("Hidden", canvas);
    // The listener is attached even though the button is switched off, so that a press that
    // reached it would show in hiddenClicks.
    hidden.AddComponent<Platform::Button>().onClick.AddListener([&b] { ++b.hiddenClicks; });
    hidden.SetActive(false);
    b.field = &Platform::GameObject::Create("Name", canvas).AddComponent<Platform::InputField>();
    b.field->onEndEdit.AddListener([&b](const std::string& text) { b.endedWith = text; });
    b.list = &Platform::GameObject::Create("Depth", canvas).AddComponent<Platform::Dropdown>();
    b.list->AddOptions({"2", "3", "4"});
    b.list->onValueChanged.AddListener([&b](int) { ++b.listChanges; });
}

TEST_F(GameScene, ScriptStepsActOnTheNamedVisibleControlsAndLogWhatTheyCannotReach) {
    ControlBoard board;
    BuildControlBoard(board);
    std::istringstream script(
        "0 press Go\n0 press Right/Go\n0 press Canvas/Left/Go\n0 press Hidden\n"
        "0 press Nothing\n0 type Name Zoë b\n0 type Depth 3\n0 choose Depth 2\n"
        "0 choose Depth 7\n0 choose Name 1\n0 type Name\n");
    Platform::GameObject& automation = Platform::GameObject::Create("Automation");
    automation.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    // The capture has to be in place before the first frame, since errors are logged while the
    // steps run.
    Platform::Log::Capture log;
    backend->RunFrames(1);  // one step a frame
    // "Go" alone fits both panels, so the step is refused rather than given to the first match.
    EXPECT_EQ(board.leftClicks, 0);
    EXPECT_EQ(board.rightClicks, 0);
    // Frames 2 to 6 run the steps up to typing into Name. A path such as Right/Go need not start
    // at the canvas; it only has to single out one button.
    backend->RunFrames(5);
    EXPECT_EQ(board.rightClicks, 1);
    EXPECT_EQ(board.leftClicks, 1);
    EXPECT_EQ(board.hiddenClicks, 0);
    EXPECT_EQ(board.field->TextValue(), "Zoë b");
    EXPECT_EQ(board.endedWith, "Zoë b");
    // All eleven steps are due at time 0, so 1 + 5 + 5 frames get through them. Of these last five
    // only the choice of option 2 and the empty text take effect.
    backend->RunFrames(5);
    // The value is an index, so 2 stands for the entry "4". Option 7 lies past the three entries
    // and must neither change it nor call the listener again.
    EXPECT_EQ(board.list->Value(), 2);
    EXPECT_EQ(board.listChanges, 1);
    EXPECT_EQ(board.field->TextValue(), "");
    const std::vector<std::string> lines = log.Lines();
    const auto errors = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("input script error", 0) == 0;
    });
    // "Go" twice over, "Hidden", "Nothing", typing into a list, option 7, choosing in a field.
    EXPECT_EQ(errors, 6);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("two visible controls are named \"Go\"") != std::string::npos;
    }));
}

TEST_F(GameScene, TheDumpNamesTheSceneAndThePositionFirst) {
    Load("PvsP");
    Move("e2", "e4");
    std::ostringstream dump;
    Kestrix::WriteVisibleTexts(dump);
    std::istringstream lines(dump.str());
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first, "scene: PvsP");
    // The double step sets the en passant square e3 although no black pawn could capture there,
    // and the move number stays 1 until Black has moved.
    EXPECT_EQ(second, "position: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

TEST_F(GameScene, AScriptedGameIsPlayedRecordedDumpedAndEnded) {
    Platform::GameObject& automation = Platform::GameObject::Create("Automation");
    // Load replaces the scene, so without this the script player, the recorder and the run control
    // would be gone before the first tap.
    Platform::DontDestroyOnLoad(automation);
    // Each move takes two taps, the from square and then the to square, half a second apart.
    std::istringstream script(
        "0.5 tap f2\n1.0 tap f3\n1.5 tap e7\n2.0 tap e5\n"
        "2.5 tap g2\n3.0 tap g4\n3.5 tap d8\n4.0 tap h4\n");
    automation.AddComponent<Kestrix::InputScriptPlayer>().taps = Kestrix::ParseInputScript(script);
    const std::string movesPath = (dataDir / "moves.txt").string();
    auto& recorder = automation.AddComponent<Kestrix::MoveRecorder>();
    recorder.Open(movesPath);
    auto& control = automation.AddComponent<Kestrix::RunControl>();
    control.exitOnEnd = true;

    // The quit request is shared by the whole process. A leftover one would end RunUntil at once,
    // so it is cleared here and again after the run for the tests that follow.
    Platform::Application::ResetQuit();
    Load("PvsP");
    ASSERT_TRUE(backend->RunUntil([] { return Platform::Application::QuitRequested(); }, 2000));
    // The last tap at 4.0 seconds gives mate, and two more seconds make 6.0.
    EXPECT_GE(backend->GetRuntime().GetClock().GameTime(), 6.0) << "two seconds after the end";
    // The recorder is closed before the file is read back, so that no line is still waiting in a
    // buffer.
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
    // Black is already checkmated in this position, so the end button is there without a move
    // being played.
    Load("Practices", Practice("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1"));
    ASSERT_TRUE(Visible("EndButton"));
    Platform::GameObject::Find("EndButton")->GetComponent<Platform::Button>()->Click();
    // The scene change is given frames to take place before the result is checked.
    backend->RunFrames(2);
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "MainMenu");
    EXPECT_NE(Platform::GameObject::Find("TwoPlayers"), nullptr);
}

TEST_F(GameScene, PracticesStartsFromTheStoredPositionMadePlayable) {
    struct Case {
        const char* stored;
        // Counts the piece objects in the scene: 32 together with castling rights of 15 marks the
        // start position, which takes the place of a text that cannot be used.
        std::size_t objects;
        // The rights are bits: 1 is White's short castling alone, and 15 is all four.
        int castlePerm;
    };
    // The last text puts 5 + 4 = 9 files on one rank, and the one before it names x as the side to
    // move.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 3, 0},
        {"4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", 3, 1},  // only White's short castling has a rook
        {"not a position", 32, 15},
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", 32, 15},  // no black king
        // Not well formed: the reader alone would take them for other positions.
        {"4k3/8/8/8/8/8/4P3/4K3 x - - 0 1", 32, 15},
        {"4k3/8/8/8/8/8/5PPPP/4K3 w - - 0 1", 32, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Load("Practices", Practice(c.stored));
        EXPECT_EQ(PieceObjects().size(), c.objects);
        EXPECT_EQ(Controller().Board().CastlePerm(), c.castlePerm);
    }
}

}  // namespace
}  // namespace GameTest
