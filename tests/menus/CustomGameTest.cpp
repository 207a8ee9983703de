// The custom-game panels: positions refused with the panel's message, the choices filed as scene
// parameters, and the plain panel's game starting from the typed position with the chosen players.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "match/ComputerPlayer.h"
#include "match/Dependency/SceneLoading.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/automation/MoveRecorder.h"

namespace MenuTest {
namespace {

using ::Kestrix::Dependency::SceneLoading;
using ::Kestrix::Dependency::SceneLoading1;
using ChessBoard = Assets::Project::ChessEngine::Board;
using Platform::PlayerPrefs;

// White's lone king is on d4, Black's king on d6 and pawn on d5, with White to move, so any first
// move leaves d4. Later tests compare this text with the position the game reports, so it must
// stay spelled exactly as the game writes a position.
constexpr const char* kPawnEnding = "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1";

// Both panels get the same four inputs, because each has its own start path but must refuse with
// the same message.
TEST_F(MenuScene, PositionsThatCannotBeReadOrPlayedKeepThePanelUp) {
    for (const char* panel : {"CustomGamePlain", "CustomGame"}) {
        // In order: a well-formed position without kings, text that is no FEN, castling rights
        // with no rook on a1 to back them, and a placement with its other five fields missing.
        for (const char* fen : {"8/8/8/8/8/8/8/8 w - - 0 1", "not a position",
                                "4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", "4k3/8/8/8/8/8/8/4K3"}) {
            SCOPED_TRACE(std::string(panel) + ": " + fen);
            // Loading the menu afresh on each pass keeps an ErrorText left by the pass before from
            // satisfying the check.
            Platform::SceneManager::LoadScene("MainMenu");
            ASSERT_TRUE(WaitForScene("MainMenu"));
            backend->RunFrames(1);
            Do({std::string("press ") + panel, std::string("type Fen ") + fen,
                "press StartButton"});
            EXPECT_EQ(VisibleText("ErrorText"), "Invalid FEN format. Try again.");
            EXPECT_EQ(SceneName(), "MainMenu");
        }
    }
}

TEST_F(MenuScene, DepthListsShowOnlyForAComputer) {
    Do({"press CustomGamePlain"});
    // VisibleText gives an empty string for a list that is not shown, so "" here means hidden
    // rather than nothing chosen.
    EXPECT_EQ(VisibleText("WhiteDepth"), "");
    Do({"choose WhiteChoice 1"});
    // The list opens on depth 4 without a choice being made. Options count up from depth 2, so
    // that is option 2.
    EXPECT_EQ(VisibleText("WhiteDepth"), "4");
    EXPECT_EQ(VisibleText("BlackDepth"), "");
    Do({"choose WhiteChoice 0"});
    EXPECT_EQ(VisibleText("WhiteDepth"), "");
}

TEST_F(MenuScene, TwoComputersPlayTheTypedPositionInGameToTheEnd) {
    // Game time runs twenty times as fast, so whatever waits on this clock needs fewer frames.
    backend->GetRuntime().GetClock().SetTimeScale(20.0f);
    // Records every move of the game that is started, from its first.
    Platform::GameObject& automation = Platform::GameObject::Create("Recorder");
    // The recorder is made while the menu is the active scene and would go with it when "Game"
    // loads.
    Platform::DontDestroyOnLoad(automation);
    auto& recorder = automation.AddComponent<Kestrix::MoveRecorder>();
    const std::string movesPath = (dataDir / "moves.txt").string();
    recorder.Open(movesPath);
    // No frames run after the last step, so the parameters can be read before the new scene takes
    // them. Depth options 0 and 1 stand for depths 2 and 3.
    Do({"press CustomGamePlain", "choose WhiteChoice 1", "choose BlackChoice 1",
        "choose WhiteDepth 0", "choose BlackDepth 1", std::string("type Fen ") + kPawnEnding,
        "press StartButton"},
       0);
    // Filed for the scene that is about to start.
    using Names = SceneLoading1::Parameters;
    EXPECT_EQ(SceneLoading1::Context().Resolve<std::string>(Names::Fen), kPawnEnding);
    EXPECT_EQ(SceneLoading1::Context().Resolve<std::string>(Names::WhiteChoice), "Computer");
    // The depth itself is filed, not the list index: option 1 arrives as 3.
    EXPECT_EQ(SceneLoading1::Context().Resolve<int>(Names::BlackDepth), 3);
    // The plain panel files nothing in the other context, which is where the animated panel puts
    // its board.
    EXPECT_FALSE(SceneLoading::Context().Contains(Names::Board));

    ASSERT_TRUE(WaitForScene("Game"));
    ASSERT_TRUE(WaitForGame());
    // The reference is used until the end of the test, so nothing below may leave the "Game"
    // scene.
    Kestrix::MatchController& game = *Controller();
    // Index 0 is White and index 1 Black. The cast gives nullptr for a player that is not a
    // computer, which the assertion below catches before Depth() is called.
    const auto* white = dynamic_cast<Kestrix::ComputerPlayer*>(game.Players()[0].get());
    const auto* black = dynamic_cast<Kestrix::ComputerPlayer*>(game.Players()[1].get());
    ASSERT_TRUE(white != nullptr && black != nullptr);
    EXPECT_EQ(white->Depth(), 2);
    EXPECT_EQ(black->Depth(), 3);
    // A whole game between two searches needs more room than the helper's default of 100000
    // frames.
    ASSERT_TRUE(RunSettledUntil([&] { return game.IsOver(); }, 200000));
    EXPECT_FALSE(game.ResultText().empty());
    // Closed before the read below, so the file is complete when it is opened.
    recorder.Close();
    std::ifstream in(movesPath);
    std::string first;
    std::getline(in, first);
    // A recorded line begins with the square the piece leaves. If the file were empty, substr(0,
    // 2) would give "" and the check would fail without throwing.
    EXPECT_EQ(first.substr(0, 2), "d4") << "White has only its king, on d4";
    // The filing is used up: nothing is left for a later start of "Game".
    EXPECT_FALSE(SceneLoading1::Context().Contains(Names::Board));
}

// A typed position counts for one start only. The second game here reaches the same "Game" scene
// through the name form, which files no position, and must not find the pawn ending again.
TEST_F(MenuScene, ALaterComputerGameInGameStartsFromTheStandardPosition) {
    Do({"press CustomGamePlain", "choose BlackChoice 1", std::string("type Fen ") + kPawnEnding,
        "press StartButton"});
    ASSERT_TRUE(WaitForScene("Game"));
    backend->RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Human");
    // The stored settings say "Bot" where the scene parameters say "Computer", so the two words
    // are not interchangeable.
    EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth1"), 4);
    // White is a person and on turn, so no move can have been made in the two frames, and the
    // typed text must come back unchanged.
    EXPECT_EQ(Controller()->PositionAfterLastMove(), kPawnEnding);

    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    Do({"press ComputerVsComputer", "press endbotvsbot", "press Botvsbotselection"});
    ASSERT_TRUE(WaitForScene("Game"));
    ASSERT_TRUE(WaitForGame());
    // White's computer may have made its first move already; Black's side is as it starts.
    EXPECT_EQ(Controller()->PositionAfterLastMove().rfind("rnbqkbnr/pppppppp/8/8/", 0), 0u)
        << Controller()->PositionAfterLastMove();
}

TEST_F(MenuScene, AnEmptyFieldStartsFromTheStandardPositionAndASecondStartWorksToo) {
    // The second round would show anything the first start left filed or failed to file again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(1);
        Do({"press CustomGamePlain", "press StartButton"}, 0);
        EXPECT_EQ(VisibleText("ErrorText"), "");
        // The empty text is passed on as it is. The standard position appears only once the game
        // has started, as the last check shows.
        EXPECT_EQ(SceneLoading1::Context().Resolve<std::string>(SceneLoading1::Parameters::Fen),
                  "");
        ASSERT_TRUE(WaitForScene("Game"));
        ASSERT_TRUE(WaitForGame());
        EXPECT_EQ(Controller()->PositionAfterLastMove(),
                  "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    }
}

TEST_F(MenuScene, TheAnimatedPanelFilesTheBoardApartFromTheChoices) {
    Do({"press CustomGame", "choose WhiteChoice 1", "choose WhiteDepth 5",
        std::string("type Fen ") + kPawnEnding, "press StartButton"},
       0);
    // The board travels as a shared pointer in one context and the players' choices in the other,
    // so a reader must ask the right one for each.
    const auto board = SceneLoading::Context().Resolve<std::shared_ptr<ChessBoard>>(
        SceneLoading::Parameters::Board);
    ASSERT_NE(board, nullptr);
    // This is the engine's own square numbering. Counting from a1 as 0 along the ranks would make
    // d4 27.
    EXPECT_EQ(ToInt(board->KingSquare(Assets::Project::ChessEngine::White)), 54);  // d4
    EXPECT_FALSE(SceneLoading1::Context().Contains(SceneLoading1::Parameters::Board));
    // Option 5 of the depth list is depth 7.
    EXPECT_EQ(SceneLoading1::Context().Resolve<int>(SceneLoading1::Parameters::WhiteDepth), 7);
    // A choice nobody touched is still filed, with the list's first entry.
    EXPECT_EQ(SceneLoading1::Context().Resolve<std::string>(SceneLoading1::Parameters::BlackChoice),
              "Human");
    backend->RunFrames(3);
    if (SceneName() == "MainMenu")  // no such scene in this build: logged, the panel stays
        EXPECT_TRUE(log->Contains("MenuUiController: Scene 'PvsPAnim' is not registered"));
    else
        EXPECT_EQ(SceneName(), "PvsPAnim");
}

}  // namespace
}  // namespace MenuTest

namespace MenuTest {
namespace {

TEST_F(MenuScene, ARefusedPositionSaysWhyUnderTheMessage) {
    struct Case {
        const char* fen;
        const char* reason;
    };
    // The `\x01` in the last case must stay at the end of its literal, since a hex escape swallows
    // every hex digit that follows it.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w KQkq - 0 1",
         "Position not playable: castling right Q without the white king on e1 and rook on a1."},
        {"8/8/8/8/8/8/8/8 w - - 0 1", "Position not playable: no white king."},
        {"4k3/8/8/8/8/8/8/4K3",
         "The FEN has 1 field instead of 6 (placement, side to move, castling, en passant, "
         "half-move clock, move number)"},
        // A control byte typed into the field is shown, not drawn.
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1\x01",
         "The move number \"1\\x01\" is not a whole number of zero or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fen);
        Do({"press CustomGamePlain", std::string("type Fen ") + c.fen, "press StartButton"});
        EXPECT_EQ(VisibleText("ErrorText"), "Invalid FEN format. Try again.");
        EXPECT_EQ(VisibleText("ErrorReason"), c.reason);
        // Back closes the panel, so the next pass can open it from the menu without a scene load.
        Do({"press Back"});
    }
    // A position that is taken clears both lines.
    Do({"press CustomGamePlain", std::string("type Fen ") + kPawnEnding, "press StartButton"}, 0);
    EXPECT_EQ(VisibleText("ErrorReason"), "");
}

TEST_F(MenuScene, ThePlainCustomStartStoresTheKindOfMatchItsUndoFollows) {
    struct Case {
        int white, black;  // 0 a person, 1 the computer
        const char* stored;
    };
    PlayerPrefs::SetString("undomade", "pvsp");  // an earlier game's
    // Each expected value differs from the one stored before it: "pvsp" becomes "pvsb", then
    // "pvsp", then "pvsb". A start that stored nothing would therefore fail on any pass.
    for (const Case c : {Case{1, 0, "pvsb"}, Case{0, 0, "pvsp"}, Case{0, 1, "pvsb"}}) {
        SCOPED_TRACE(c.stored);
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(1);
        Do({"press CustomGamePlain", "choose WhiteChoice " + std::to_string(c.white),
            "choose BlackChoice " + std::to_string(c.black), std::string("type Fen ") + kPawnEnding,
            "press StartButton"},
           0);
        EXPECT_EQ(PlayerPrefs::GetString("undomade"), c.stored);
        // The started load is seen through before the next pass asks for the menu again.
        ASSERT_TRUE(WaitForScene("Game"));
    }
}

TEST_F(MenuScene, BackInTheAnimatedTypedPositionGameAsksFirst) {
    Do({"press CustomGame", std::string("type Fen ") + kPawnEnding, "press StartButton"}, 0);
    ASSERT_TRUE(WaitForScene("PvsPAnim"));
    backend->RunFrames(3);
    Do({"back"});
    ASSERT_EQ(VisibleText("LeaveYes"), "Leave");
    Do({"press LeaveNo"});
    EXPECT_EQ(VisibleText("LeaveYes"), "");
    EXPECT_EQ(SceneName(), "PvsPAnim");
    // Declining must not use up the question: a second Back asks again, and only the yes leaves.
    Do({"back", "press LeaveYes"});
    EXPECT_TRUE(WaitForScene("MainMenu"));
}

}  // namespace
}  // namespace MenuTest
