// The saved games of the main menu: listed newest first with their date, players and result,
// opened for their review (a pasted game too), deleted only after the question, a page at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "MenuFixture.h"
#include "platform/core/GameObject.h"
#include "presentation/review/GameReviewScreen.h"
#include "presentation/review/ReviewRequest.h"

namespace MenuTest {
namespace {

namespace fs = std::filesystem;

class SavedGames : public MenuScene {
  protected:
    void SetUp() override {
        // What an earlier test's review left for the menu it would have gone back to.
        Kestrix::ReviewRequest::TakePgn();
        Kestrix::ReviewRequest::TakeReturnToSavedGames();
        MenuScene::SetUp();
    }
    // A game file whose time of writing is `hoursAgo` before now.
    fs::path Save(const std::string& name, const std::string& text, int hoursAgo) {
        const fs::path folder = dataDir / "games";
        fs::create_directories(folder);
        const fs::path file = folder / name;
        std::ofstream(file) << text;
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
        return file;
    }
    static std::string Game(const std::string& white, const std::string& moves) {
        return "[Date \"2027.01.01\"]\n[White \"" + white +
               "\"]\n[Black \"Bob\"]\n[Result \"*\"]\n\n" + moves + " *\n";
    }
    static const Kestrix::GameReviewScreen* Review() {
        Platform::GameObject* canvas = Platform::GameObject::Find("Canvas");
        return canvas != nullptr ? canvas->GetComponent<Kestrix::GameReviewScreen>() : nullptr;
    }
};

TEST_F(SavedGames, NewestFirstOpenedForReviewAndDeletedOnlyWhenConfirmed) {
    Save("junk.pgn", "not a game at all", 3);
    const fs::path old = Save("old.pgn", Game("Olga", "1. d4 d5"), 2);
    Save("new.pgn", Game("Nina", "1. e4 e5 2. Nf3"), 1);
    Do({"press SavedGames"});
    EXPECT_NE(VisibleText("SavedGame0").find("Nina - Bob"), std::string::npos);
    EXPECT_NE(VisibleText("SavedGame0").find("2027.01.01"), std::string::npos);
    EXPECT_NE(VisibleText("SavedGame1").find("Olga"), std::string::npos);
    EXPECT_NE(VisibleText("SavedGame2").find("(unreadable)"), std::string::npos);
    EXPECT_EQ(VisibleText("SavedGame3"), "");
    EXPECT_EQ(VisibleText("SavedGamesNext"), "");

    Do({"press DeleteSavedGame1"});
    EXPECT_NE(VisibleText("DeleteSavedGameText").find("Olga"), std::string::npos);
    Do({"back"});  // the back key keeps it, as "Keep it" does
    EXPECT_EQ(VisibleText("DeleteSavedGameText"), "");
    EXPECT_TRUE(fs::exists(old));
    Do({"press DeleteSavedGame1", "press DeleteSavedGameNo"});
    EXPECT_TRUE(fs::exists(old));
    Do({"press DeleteSavedGame1", "press DeleteSavedGameYes"});
    EXPECT_FALSE(fs::exists(old));
    EXPECT_NE(VisibleText("SavedGame1").find("(unreadable)"), std::string::npos);

    // A file that is no game is said, and the menu stays.
    Do({"press SavedGame1"});
    EXPECT_NE(VisibleText("SavedGamesMessage").find("Not a game"), std::string::npos);
    EXPECT_EQ(SceneName(), "MainMenu");

    Do({"press SavedGame0"});
    ASSERT_TRUE(WaitForScene("Review"));
    ASSERT_NE(Review(), nullptr);
    EXPECT_EQ(Review()->Plies(), 3);
    EXPECT_EQ(VisibleText("ReviewTitle"), "Nina - Bob   *");
    // Back from the review: the saved games again.
    Do({"press ReviewBack"});
    ASSERT_TRUE(WaitForScene("MainMenu"));
    backend->RunFrames(3);
    EXPECT_NE(VisibleText("SavedGame0").find("Nina"), std::string::npos);
}

TEST_F(SavedGames, APastedGameOpensTheSameWayAndWhatIsNoGameIsRefusedThere) {
    Do({"press SavedGames", "press OpenPastedPgn"});
    EXPECT_EQ(VisibleText("SavedGamesMessage"), "Paste a game in PGN first.");
    EXPECT_NE(VisibleText("SavedGamesEmpty"), "");
    Do({"type PastedPgn 1. e4 e4 *", "press OpenPastedPgn"});
    EXPECT_NE(VisibleText("SavedGamesMessage").find("Not a game"), std::string::npos);
    EXPECT_EQ(SceneName(), "MainMenu");
    Do({"type PastedPgn [White \"Pat\"] 1. e4 e5 2. Qh5 Nc6 *", "press OpenPastedPgn"});
    ASSERT_TRUE(WaitForScene("Review"));
    ASSERT_NE(Review(), nullptr);
    EXPECT_EQ(Review()->Plies(), 4);
}

TEST_F(SavedGames, AFullPageLeadsToTheOlderGames) {
    for (int i = 0; i < 6; ++i)
        Save("g" + std::to_string(i) + ".pgn", Game("P" + std::to_string(i), "1. e4"), i + 1);
    Do({"press SavedGames"});
    EXPECT_EQ(VisibleText("SavedGamesPrevious"), "");
    EXPECT_NE(VisibleText("SavedGame3").find("P3"), std::string::npos);
    Do({"press SavedGamesNext"});
    EXPECT_NE(VisibleText("SavedGame0").find("P4"), std::string::npos);
    EXPECT_NE(VisibleText("SavedGame1").find("P5"), std::string::npos);
    EXPECT_EQ(VisibleText("SavedGame2"), "");
    EXPECT_EQ(VisibleText("SavedGamesNext"), "");
    Do({"press SavedGamesPrevious"});
    EXPECT_NE(VisibleText("SavedGame0").find("P0"), std::string::npos);
}

}  // namespace
}  // namespace MenuTest
