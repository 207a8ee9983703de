// An unfinished game is kept in the data folder after every move and brought back by the menu's
// "Resume game"; a finished game is not offered, and a damaged save is set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameSceneFixture.h"
#include "match/SavedGame.h"
#include "match/TakeBackButton.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace GameTest {
namespace {

namespace fs = std::filesystem;
using Kestrix::SavedGameFile;

// Binary mode keeps the bytes as they are stored, so the length of the text is the length of the
// file and a cut can fall on any byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing object is recorded as a non-fatal failure under its name, and null is still returned.
Platform::GameObject* Find(const char* name) {
    Platform::GameObject* object = Platform::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object;
}

class ResumeScene : public GameScene {
  protected:
    // The menu as a person finds it after starting the game again.
    void OpenMenu() {
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(3);
    }
    // Returns false instead of failing when the button is not found, so a test can assert either
    // that a game is offered or that none is. After the click it runs four frames, so that callers
    // look at the resumed match and not at the menu.
    bool PressResume() {
        Platform::GameObject* button = Platform::GameObject::Find("ResumeGame");
        if (button == nullptr)
            return false;
        button->GetComponent<Platform::Button>()->Click();
        backend->RunFrames(4);
        return true;
    }
};

TEST_F(ResumeScene, TheMenuBringsAnUnfinishedGameBackWithTheSameSideOnTurn) {
    MatchSetup setup;
    setup.whiteName = "Ann";
    setup.blackName = "Bob";
    Load("PvsP", setup);
    Move("e2", "e4");
    Move("e7", "e5");
    Move("g1", "f3");
    // Taken before the menu replaces the match, as the value the resumed game is compared with.
    const std::string position = Controller().PositionAfterLastMove();
    const auto saved = SavedGameFile::Load();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->moves, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));

    // Another game's settings in between must not matter.
    Platform::PlayerPrefs::SetString("WhitePlayer", "Zed");
    OpenMenu();
    ASSERT_TRUE(PressResume());
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().Name(), "PvsP");
    EXPECT_EQ(Controller().PositionAfterLastMove(), position);
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::Black);
    EXPECT_EQ(Controller().WhitePlayer, "Ann");
    // None of the three moves captures, so the replay must leave all 32 pieces, each placed once.
    EXPECT_EQ(PieceObjects().size(), 32u);
    EXPECT_EQ(PieceObjects().at("f3"), "White Knight(Clone)");
    // Fifteen characters end just before the 3 of "Nf3", which is enough to show White's second
    // move listed after the first pair.
    EXPECT_EQ(TextOf("MoveListText").substr(0, 15), "1. e4  e5\n2. Nf");
    // And it plays on.
    Move("b8", "c6");
    EXPECT_EQ(Controller().Board().OnTurn(), Engine::White);
    // The fourth move reaches the file too, so a resumed game goes on being saved.
    EXPECT_EQ(SavedGameFile::Load()->moves.size(), 4u);
}

TEST_F(ResumeScene, AFinishedGameIsNotOffered) {
    Load("PvsP");
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    // The save has to exist before the mating move, or its absence afterwards would prove nothing.
    ASSERT_TRUE(SavedGameFile::Load());
    Move("d8", "h4");
    ASSERT_TRUE(Controller().IsOver());
    backend->RunFrames(2);
    EXPECT_FALSE(fs::exists(SavedGameFile::Path()));
    OpenMenu();
    EXPECT_FALSE(PressResume());
}

TEST_F(ResumeScene, TheTakeBacksUsedGoWithTheGame) {
    Platform::PlayerPrefs::SetString("undomade", "pvsp");
    Load("PvsP");
    Move("e2", "e4");
    Move("e7", "e5");
    Find("backButton")->GetComponent<Platform::Button>()->Click();
    backend->RunFrames(3);
    ASSERT_EQ(SavedGameFile::Load()->undoCount, 1);
    OpenMenu();
    ASSERT_TRUE(PressResume());
    EXPECT_EQ(Find("undo")->GetComponent<Kestrix::TakeBackButton>()->takeBacksDone, 1);
    // Two moves were played and one taken back, so only e2-e4 is replayed. The count of take-backs
    // cannot be read off that list and has to be saved beside it.
    EXPECT_EQ(Controller().Board().History().size(), 1u);
}

TEST_F(ResumeScene, ASaveCutShortAnywhereIsSetAsideAndNeverOffered) {
    Load("PvsP");
    Move("e2", "e4");
    Move("e7", "e5");
    // Kept in memory because each pass below overwrites the file, and a refused load takes it away
    // from its path.
    const std::string whole = ReadAll(SavedGameFile::Path());
    ASSERT_GT(whole.size(), 40u);
    Platform::Log::Capture log;
    // Runs from an empty file to one that lacks just its last byte; the whole text is never
    // written.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        {
            // The inner block closes the stream, so the shortened text is on disk before Load
            // reads it.
            std::ofstream out(SavedGameFile::Path(), std::ios::binary | std::ios::trunc);
            out << whole.substr(0, length);
        }
        EXPECT_FALSE(SavedGameFile::Load()) << "cut at " << length;
        EXPECT_FALSE(fs::exists(SavedGameFile::Path())) << "set aside at " << length;
    }
    EXPECT_GE(log.Lines().size(), 1u);
    OpenMenu();
    EXPECT_FALSE(PressResume());
}

TEST_F(ResumeScene, AMoveThatDoesNotReplayIsSetAside) {
    Kestrix::SavedGame game;
    game.scene = "PvsP";
    game.whiteChoice = game.blackChoice = "Human";
    game.startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The first move empties e2, so the second has no pawn to move and the replay fails there.
    game.moves = {"e2e4", "e2e4"};
    SavedGameFile::Save(game);
    EXPECT_FALSE(SavedGameFile::Load());
    EXPECT_FALSE(fs::exists(SavedGameFile::Path()));
    // The moves are sound now, which leaves the scene name as the reason for the refusal.
    game.moves = {"e2e4"};
    game.scene = "Showcase";
    SavedGameFile::Save(game);
    EXPECT_FALSE(SavedGameFile::Load());
}

TEST_F(ResumeScene, AGameFromAPositionKeepsItsClockAndReachesItsSeventyFiveMoveDraw) {
    Kestrix::SavedGame game;
    game.scene = "PvsP";
    game.whiteChoice = game.blackChoice = "Human";
    // The clock stands at 148 half-moves with Black to move. Kd8 neither captures nor moves a
    // pawn, so it makes 149, and the move number rises to 81 after Black's move. White's Ra2 then
    // makes 150, which is 75 moves by each side.
    game.startFen = "4k3/8/8/8/8/8/8/R3K3 b - - 148 80";
    game.moves = {"e8d8"};
    SavedGameFile::Save(game);
    OpenMenu();
    ASSERT_TRUE(PressResume());
    EXPECT_EQ(Controller().Board().FiftyMove(), 149);
    EXPECT_EQ(Controller().PositionAfterLastMove(), "3k4/8/8/8/8/8/8/R3K3 w - - 149 81");
    EXPECT_EQ(TextOf("MoveListText").substr(0, 10), "80... Kd8\n");
    Move("a1", "a2");
    ASSERT_TRUE(Controller().IsOver());
    EXPECT_EQ(TextOf("WinText"), "Draw by the 75-move rule.");
}

TEST_F(ResumeScene, AStartPositionTheRulesCannotPlayIsSetAside) {
    const char* const unplayable[] = {
        "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",     // two white kings
        "8/8/8/8/8/8/8/4K3 w - - 0 1",        // no black king
        "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",    // the king can be taken
        "4k3/8/8/8/8/8/8/4K3 w K - 0 1",      // castling without a rook
        "8/8/8/4k3/8/8/8/4K3 w - - 0 1",      // drawn from the start
        "4k3/8/8/8/8/8/8/R3K3 w - - 150 90",  // drawn by the 75-move rule
    };
    for (const char* fen : unplayable) {
        SCOPED_TRACE(fen);
        Kestrix::SavedGame game;
        game.scene = "PvsP";
        game.whiteChoice = game.blackChoice = "Human";
        game.startFen = fen;
        SavedGameFile::Save(game);
        // A fresh capture for each position, opened after the save, so the single line expected
        // below comes from this load.
        Platform::Log::Capture log;
        EXPECT_FALSE(SavedGameFile::Load());
        EXPECT_FALSE(fs::exists(SavedGameFile::Path()));
        ASSERT_EQ(log.Lines().size(), 1u);
        // The wording shows that the position was refused, and not the file for some other reason.
        EXPECT_NE(log.Lines()[0].find("cannot be played on"), std::string::npos) << log.Lines()[0];
    }
    OpenMenu();
    EXPECT_FALSE(PressResume());
}

}  // namespace
}  // namespace GameTest
