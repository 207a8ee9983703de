// Starting "PvsPAnim" through the custom-game panel: the choices and the typed position reach the
// match (from the stores the panel files them in); a position that cannot be played stays in the
// menu with the panel's error line; and the scene started any other way says so in the log and
// hands back the main menu instead of standing without pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TypedPositionFixture.h"
#include "content/scenes/PvsPAnimScene.h"
#include "engine/FenWriter.h"
#include "match/ComputerPlayer.h"
#include "match/Dependency/SceneLoading.h"
#include "match/HumanPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace TypedTest {
namespace {

using ::Kestrix::Dependency::SceneLoading;
using ::Kestrix::Dependency::SceneLoading1;

constexpr const char* kPawnEnding = "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1";

TEST_F(TypedPosition, ThePanelsChoicesAndPositionReachTheMatch) {
    StartFromPanel({1, 1, 0, 1, kPawnEnding});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ActiveScene(), "PvsPAnim");
    Kestrix::MatchController& controller = Controller();
    EXPECT_EQ(Engine::WriteFen(controller.Board()), kPawnEnding);
    EXPECT_EQ(controller.whiteChoice, "Computer");
    EXPECT_EQ(controller.blackChoice, "Computer");
    EXPECT_EQ(controller.whiteDepth, 2);
    EXPECT_EQ(controller.blackDepth, 3);
    EXPECT_EQ(controller.WhitePlayer, "White player");
    EXPECT_EQ(controller.BlackPlayer, "Black player");
    const auto* white = dynamic_cast<const Kestrix::ComputerPlayer*>(controller.Players()[0].get());
    const auto* black = dynamic_cast<const Kestrix::ComputerPlayer*>(controller.Players()[1].get());
    ASSERT_NE(white, nullptr);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(white->Depth(), 2);
    EXPECT_EQ(black->Depth(), 3);
    // One character per piece, on its square, and the first computer move still waits.
    EXPECT_EQ(Characters(), ExpectedCharacters());
    EXPECT_EQ(Characters().size(), 3u);
    EXPECT_FALSE(controller.computerMayMove);
    EXPECT_TRUE(controller.PauseRunning());
    // What the panel filed is played on now: a later start of the scene must not find it.
    EXPECT_FALSE(SceneLoading::Context().Contains(SceneLoading::Parameters::Board));
    EXPECT_FALSE(SceneLoading1::Context().Contains(SceneLoading1::Parameters::WhiteChoice));
}

TEST_F(TypedPosition, ASecondStartInTheSameRunPlaysTheNewPosition) {
    StartFromPanel({1, 1, 0, 1, kPawnEnding});
    ASSERT_FALSE(HasFatalFailure());
    RunFrames(10);
    const std::string second = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    StartFromPanel({0, 1, 0, 0, second});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(VisibleText("ErrorText"), "");
    EXPECT_EQ(Engine::WriteFen(Controller().Board()), second);
    EXPECT_EQ(Controller().whiteChoice, "Human");
    EXPECT_EQ(Characters(), ExpectedCharacters());
}

TEST_F(TypedPosition, AnEmptyFieldStartsFromTheStandardPosition) {
    StartFromPanel({1, 1, 0, 0, ""});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Engine::WriteFen(Controller().Board()), Kestrix::kStartFen);
    EXPECT_EQ(Characters().size(), 32u);
    EXPECT_EQ(Characters(), ExpectedCharacters());
}

TEST_F(TypedPosition, APositionThatCannotBePlayedStaysInTheMenuOnBothPanels) {
    const char* refused[] = {
        "4k3/4Q3/8/8/8/8/8/4K3 w - - 0 1",    // the side not to move is in check
        "8/8/8/8/8/8/8/8 w - - 0 1",          // no kings
        "4k3/8/8/8/8/8/8/4K2k w - - 0 1",     // two black kings
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",     // a pawn on the back rank
        "4k3/8/8/8/8/8/5PPPP/4K3 w - - 0 1",  // a rank of nine squares
        "4k3/8/8/8/8/8/8/4K3 x - - 0 1",      // no side to move
        "4k3/8/8/8/8/8/8/4K3 w",              // fields missing
        "not a position",
    };
    for (const char* panel : {"CustomGame", "CustomGamePlain"}) {
        for (const char* fen : refused) {
            SCOPED_TRACE(std::string(panel) + ": " + fen);
            RunMenuScript(PanelScript({1, 1, 0, 0, fen}, panel));
            RunFrames(2);
            EXPECT_EQ(ActiveScene(), "MainMenu");
            EXPECT_EQ(VisibleText("ErrorText"), "Invalid FEN format. Try again.");
        }
    }
}

// Where the controller serves the named-player scene, everything comes from the board's store
// and the names from the stored settings.
TEST_F(TypedPosition, InTheNamedPlayersSceneTheNamesAreTheStoredOnes) {
    using Names = SceneLoading::Parameters;
    auto& store = SceneLoading::Context();
    store.Inject(Names::Board,
                 std::make_shared<Engine::Board>("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
    store.Inject<std::string>(Names::WhiteChoice, "Computer");
    store.Inject<std::string>(Names::BlackChoice, "Computer");
    store.Inject<int>(Names::WhiteDepth, 2);
    store.Inject<int>(Names::BlackDepth, 2);
    Platform::PlayerPrefs::SetString("WhitePlayer", "Ann");
    Platform::PlayerPrefs::SetString("BlackPlayer", "Ben");
    Platform::SceneManager::Register("PvsPFinalAnim", 2, [] { Content::BuildPvsPAnim(); });
    Platform::SceneManager::LoadScene("PvsPFinalAnim");
    backend->GetRuntime().GetClock().SetTimeScale(10.0f);
    ASSERT_TRUE(Run([this] { return FindController() && Controller().IsOver(); }, 4000))
        << (FindController() ? Controller().PositionAfterLastMove() : ActiveScene());
    EXPECT_EQ(Controller().WhitePlayer, "Ann");
    EXPECT_EQ(Controller().BlackPlayer, "Ben");
    EXPECT_EQ(Controller().whiteDepth, 2);
    EXPECT_EQ(Controller().ResultText(), "White Ann wins.");  // the rook walked to a8
}

// The stores as the scene may find them when it was not started from the panel.
struct Filed {
    const char* name;
    bool board;
    bool choices;
    const char* fen;
};

class SceneWithoutTheMenu : public TypedPosition, public ::testing::WithParamInterface<Filed> {};

TEST_P(SceneWithoutTheMenu, SaysSoInTheLogAndHandsBackTheMenu) {
    const Filed& filed = GetParam();
    if (filed.board)
        SceneLoading::Context().Inject(SceneLoading::Parameters::Board,
                                       std::make_shared<Engine::Board>(filed.fen));
    if (filed.choices) {
        using Names = SceneLoading1::Parameters;
        auto& store = SceneLoading1::Context();
        store.Inject<std::string>(Names::WhiteChoice, "Computer");
        store.Inject<std::string>(Names::BlackChoice, "Computer");
        store.Inject<int>(Names::WhiteDepth, 2);
        store.Inject<int>(Names::BlackDepth, 2);
    }
    Platform::Log::Capture log;
    Platform::SceneManager::LoadScene("PvsPAnim");
    RunFrames(4);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    EXPECT_NE(Platform::GameObject::Find("CustomGame"), nullptr) << "the menu is up";
    EXPECT_EQ(FindController(), nullptr);
    bool said = false;
    for (const std::string& line : log.Lines())
        said = said || line.starts_with(
                           "BvsBGamecontroll: the scene \"PvsPAnim\" starts from "
                           "the position and players of the custom-game panel");
    EXPECT_TRUE(said);
}

INSTANTIATE_TEST_SUITE_P(Stores, SceneWithoutTheMenu,
                         ::testing::Values(Filed{"Empty", false, false, ""},
                                           Filed{"OnlyTheBoard", true, false, kPawnEnding},
                                           Filed{"OnlyTheChoices", false, true, ""},
                                           // Filed by hand, past the panel's check.
                                           Filed{"AnUnplayableBoard", true, true,
                                                 "8/8/8/8/8/8/8/4K3 w - - 0 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TypedTest
