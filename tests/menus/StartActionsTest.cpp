// The start actions: the stored settings each writes, the scene it loads, and the practice
// positions drawn for the practice games.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "MenuFixture.h"
#include "content/Assets.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "engine/Board.h"
#include "engine/FenWriter.h"
#include "match/ComputerPlayer.h"
#include "menus/mode/GameStartActions.h"
#include "menus/mode/PracticePositions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Renderers.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/settings/SettingsStore.h"

namespace MenuTest {
namespace {

using Platform::PlayerPrefs;

// Looks the component up at each call instead of keeping it, because a test that loads the menu
// again gets new objects. It may be called only while a scene with the "Menu" object is active.
Menus::GameStartActions& Starts() {
    return *Platform::GameObject::Find("Menu")->GetComponent<Menus::GameStartActions>();
}

// Flattens the three groups into a set. Equal positions fall together, so the size of the result
// counts distinct positions.
std::set<std::string> All(const std::array<Menus::PracticePositions::Group, 3>& groups) {
    std::set<std::string> all;
    for (const auto& group : groups)
        for (const auto fen : group)
            all.emplace(fen);
    return all;
}

// Cuts a FEN down to its first field, the piece placement: "8/8/8/8/8/8/8/K6k w - - 0 1" becomes
// "8/8/8/8/8/8/8/K6k". A text without a space is returned whole.
std::string Placement(const std::string& fen) {
    return fen.substr(0, fen.find(' '));
}

TEST(PracticePositions, NineteenSituationsAndFifteenEndgamesAllPlayable) {
    EXPECT_EQ(All(Menus::PracticePositions::Situations).size(), 19u);
    EXPECT_EQ(All(Menus::PracticePositions::Endgames).size(), 15u);
    EXPECT_EQ(Menus::PracticePositions::Situations[2].size(), 5u);
    // Building the board shows that the engine can read the position. White must be on turn
    // because the practice games give White to the person.
    for (const auto& fen : All(Menus::PracticePositions::Situations)) {
        const Assets::Project::ChessEngine::Board board(fen);
        EXPECT_EQ(board.OnTurn(), Assets::Project::ChessEngine::White) << fen;
    }
}

TEST_F(MenuScene, EveryPracticePositionIsDrawnAndRecordedWhereItCameFrom) {
    // A fixed seed makes the draws the same on every run, so whether 300 of them reach each
    // position does not depend on luck.
    Platform::Random::InitState(20261223);
    Menus::GameStartActions& starts = Starts();
    for (const bool situations : {true, false}) {
        const auto& groups =
            situations ? Menus::PracticePositions::Situations : Menus::PracticePositions::Endgames;
        std::set<std::string> seen;
        for (int draw = 0; draw < 300; ++draw) {
            // The draw returns the FEN and also leaves its group and its place within the group in
            // the component. Both are overwritten by the next draw, so they are checked within the
            // same pass.
            const std::string fen = situations ? starts.randomsituation() : starts.randomendgame();
            ASSERT_GE(starts.practiceGroup, 0);
            ASSERT_LT(starts.practiceGroup, 3);
            // The recorded pair must lead back to the very text that was returned, after both
            // indexes are known to be in range.
            const auto& group = groups[static_cast<std::size_t>(starts.practiceGroup)];
            ASSERT_LT(static_cast<std::size_t>(starts.practicePlace), group.size());
            EXPECT_EQ(fen, group[static_cast<std::size_t>(starts.practicePlace)]);
            seen.insert(fen);
        }
        // Equality of the sets works both ways: no position is left out, and none comes from
        // elsewhere.
        EXPECT_EQ(seen, All(groups));
    }
}

// Calls the start actions directly, without the forms, so the stored settings are the only input.
TEST_F(MenuScene, SettingsStepsOfTheStartActions) {
    // No colour ever chosen: the computer takes White.
    Starts().playervsBotSelection();
    EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Human");
    EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsb");

    // A value that the computer game would not write itself. It must still be there after the
    // loop, which shows that these starts do not touch the key.
    PlayerPrefs::SetString("undomade", "pvsp");
    PlayerPrefs::SetInt("WhiteDepth", 6);
    PlayerPrefs::SetInt("BlackDepth", 3);
    // Whatever colour the first computer has, even none, both sides become "Bot" and the depths
    // are copied by colour: WhiteDepth 6 to WhiteDepth1 and BlackDepth 3 to BlackDepth1.
    for (const char* colour : {"Black", "White", ""}) {
        SCOPED_TRACE(colour);
        PlayerPrefs::SetString("BotoneColor", colour);
        // Removes the result of the pass before, so that the "Bot" read below was written by this
        // call.
        PlayerPrefs::DeleteKey("WhiteChoice");
        Starts().Botvsbotselection();
        EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Bot");
        EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Bot");
        EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth1"), 6);
        EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth1"), 3);
        ASSERT_TRUE(WaitForScene("Game"));
        // The action has left the menu, and the next pass needs the "Menu" object again.
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(1);
    }
    EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsp") << "computer games leave it alone";
}

// The lists pass on the place of the entry, and the depth is that place plus two: entry 1 gives 3
// and entry 0 gives 2. Card one is Black at first, so its 3 goes to Black.
TEST_F(MenuScene, ComputerAgainstComputerStartsGameWithTheFormsDepths) {
    Do({"press ComputerVsComputer", "choose one_D 1", "choose two_D 0", "press endbotvsbot",
        "press Botvsbotselection"});
    ASSERT_TRUE(WaitForScene("Game"));
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().BuildIndex(), 4);
    ASSERT_TRUE(WaitForGame());
    // Players are ordered White, then Black. The cast gives null for a player that is not a
    // computer, so it checks the kind of player as well as giving access to the depth.
    const auto* white = dynamic_cast<Kestrix::ComputerPlayer*>(Controller()->Players()[0].get());
    const auto* black = dynamic_cast<Kestrix::ComputerPlayer*>(Controller()->Players()[1].get());
    ASSERT_TRUE(white != nullptr && black != nullptr);
    EXPECT_EQ(black->Depth(), 3);  // card one is Black
    EXPECT_EQ(white->Depth(), 2);
    // White's computer may have made its first move already; Black's side is as it starts.
    EXPECT_EQ(Controller()->PositionAfterLastMove().rfind("rnbqkbnr/pppppppp/8/8/", 0), 0u)
        << Controller()->PositionAfterLastMove();
}

TEST_F(MenuScene, AnimatedComputerGameLoadsBuildIndexThreeWithTheSettings) {
    // Pressing Black swaps the cards, so card one's entry 4 becomes White's depth 6 and card two's
    // entry 2 becomes Black's depth 4.
    Do({"press ComputerVsComputer", "press Black", "choose one_D 4", "choose two_D 2",
        "press endbotvsbot", "press BotvsbotselectionAnima"});
    EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth1"), 6);  // card one is White now
    EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth1"), 4);
    // Runs a fixed number of frames instead of waiting for a scene, because staying in the menu is
    // also an accepted outcome.
    backend->RunFrames(10);
    if (SceneName() == "MainMenu") {
        // This build has no scene at index 3: the menu stays, usable.
        const std::vector<std::string> lines = log->Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("cannot load scene 3") != std::string::npos;
        }));
        EXPECT_EQ(VisibleText("BotvsbotselectionAnima"), "Play with characters");
    } else {
        EXPECT_EQ(Platform::SceneManager::GetActiveScene().BuildIndex(), 3);
    }
}

// Checks what a practice start has stored: the person has White with depth 0, and the computer has
// Black with depth 5. The drawn position must be one of the given set, as the draw itself is
// random.
void ExpectPracticeGame(const char* button, int boardNo, const std::set<std::string>& positions) {
    SCOPED_TRACE(button);
    // "Boardno" holds the position as a FEN and "BoardNo" the number of the board. The two keys
    // differ only in the case of one letter.
    const std::string stored = PlayerPrefs::GetString("Boardno");
    EXPECT_EQ(positions.count(stored), 1u) << stored;
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), boardNo);
    EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Human");
    EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth1"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth1"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Human");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Bot");
    EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsb");
}

// The plain piece templates stand at the heights of style 2 with its meshes.
void ExpectStyleTwo() {
    const auto& templates = Content::PlainPieceTemplates();
    for (int t = 0; t < Menus::kStyleTemplateCount; ++t) {
        // The template list is shifted by one against the style tables: style entry 0 belongs to
        // templates[1], entry 1 to templates[2], and so on.
        const Platform::GameObject& piece = *templates[static_cast<std::size_t>(t + 1)];
        EXPECT_FLOAT_EQ(piece.GetTransform().Position().y,
                        Menus::MeshReplacement::StyleHeight(2, t))
            << t;
        EXPECT_EQ(piece.GetComponent<Platform::MeshRenderer>()->mesh,
                  Content::Assets::Shared().PieceMesh(2, Content::TemplateKind(t)))
            << t;
    }
}

TEST_F(MenuScene, PracticeGamesStartFromADrawnPositionOnTheirBoardInStyleTwo) {
    Do({"press Situational"});
    // The settings and the templates are checked before the wait for the scene, since the game
    // reads them once it has loaded.
    ExpectPracticeGame("Situational", 3, All(Menus::PracticePositions::Situations));
    ExpectStyleTwo();
    ASSERT_TRUE(WaitForScene("Practices"));
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().BuildIndex(), 5);
    ASSERT_TRUE(WaitForGame());
    // Only the piece placement is compared, so the side to move, castling and counters play no
    // part.
    backend->RunFrames(2);
    // The person is White and on turn: the board is read as it stands.
    EXPECT_EQ(Placement(Assets::Project::ChessEngine::WriteFen(Controller()->Board())),
              Placement(PlayerPrefs::GetString("Boardno")));

    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    // Another look chosen in between is replaced by style 2 again.
    Do({"press Styles", "press PieceNext", "press PieceNext", "press PieceNext",
        "press StylesBack"});
    // Makes sure that the three presses really moved the templates away from style 2. Otherwise
    // the second style check would pass even if the endgame start changed nothing.
    EXPECT_NE(Content::PlainPieceTemplates()[1]->GetTransform().Position().y,
              Menus::MeshReplacement::StyleHeight(2, 0));
    Do({"press endgame"});
    ExpectPracticeGame("endgame", 4, All(Menus::PracticePositions::Endgames));
    ExpectStyleTwo();
    ASSERT_TRUE(WaitForScene("Practices"));
}

// The board number has two values during a practice game: the practice board in memory and the
// person's own in the file. Returning to the menu ends the hold and gives the person's number
// back.
TEST_F(MenuScene, APracticeBoardHoldsForThePracticeGameAndThePersonsBoardComesBack) {
    // Differs from the practice boards 3 and 4, so each check below can tell whose number it
    // reads.
    PlayerPrefs::SetInt("BoardNo", 2);
    // Opens the settings file with a new store on each call, so it sees what is on disk and not
    // what PlayerPrefs holds in memory.
    const auto fileBoard = [this] {
        return Platform::SettingsStore((dataDir / "settings.txt").string()).GetInt("BoardNo");
    };
    for (const char* start : {"Situational", "endgame"}) {
        SCOPED_TRACE(start);
        Do({std::string("press ") + start});
        ASSERT_TRUE(WaitForScene("Practices"));
        ASSERT_TRUE(WaitForGame());
        EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), std::string(start) == "endgame" ? 4 : 3);
        // Other writes during the game keep the person's board in the file.
        PlayerPrefs::SetString("WhitePlayer", "Ann");
        // Writing the name saves the settings again, and that save must not carry the practice
        // board into the file.
        EXPECT_EQ(fileBoard(), 2);
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 2);
    }
    // A board chosen during a practice start's hold is the person's new choice.
    Do({"press Situational"});
    // An explicit choice ends the hold: 5 goes into the file and the return to the menu must not
    // put the earlier 2 back.
    PlayerPrefs::SetInt("BoardNo", 5);
    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 5);
    EXPECT_EQ(fileBoard(), 5);
}

}  // namespace
}  // namespace MenuTest
