// A disk that refuses every write: each menu flow that stores settings goes on with what it has
// in memory, says so in one short line and in the log, and the files written before stay as they
// were.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "MenuFixture.h"
#include "match/SavedGame.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/SaveProblemLine.h"

namespace MenuTest {
namespace {

using Platform::PlayerPrefs;
using Platform::SettingsStore;

// Read in binary, so comparisons are byte for byte. A file that cannot be opened gives an empty
// string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stores settings and a saved game while writing still works, keeps copies of both files, and only
// then makes writes fail. Tests run a menu flow and call ExpectSaidAndNothingDamaged, which
// compares the files with those copies.
class FullDisk : public MenuScene {
  protected:
    void SetUp() override {
        MenuScene::SetUp();
        PlayerPrefs::SetString("WhitePlayer", "Ann");
        PlayerPrefs::SetInt("BoardNo", 2);
        Kestrix::SavedGame game;
        game.scene = "PvsP";
        game.whiteChoice = game.blackChoice = "Human";
        game.whitePlayer = "Ann";
        game.blackPlayer = "Bob";
        game.undomade = "pvsp";
        game.startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
        game.moves = {"e2e4", "e7e5"};
        Kestrix::SavedGameFile::Save(game);
        // Both copies must be taken after the last successful write, or the later comparison would
        // blame the flow for a change made here.
        settingsBefore = Contents(dataDir / "settings.txt");
        savedGameBefore = Contents(Kestrix::SavedGameFile::Path());
        // The menu again, so it offers the saved game.
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(2);
        // The error starts only once the menu is up again, and the log is cleared after it, so
        // whatever is found later comes from the flow under test.
        SettingsStore::SimulateWriteError(ENOSPC);
        log->Clear();
    }
    void TearDown() override {
        // The error is set through a static call and does not end with the fixture, so it is
        // lifted here before the base class cleans up.
        SettingsStore::SimulateWriteError(0);
        MenuScene::TearDown();
    }

    void ExpectSaidAndNothingDamaged(const std::string& flow) {
        EXPECT_EQ(VisibleText(Platform::SaveProblemLine::kTextName),
                  "Could not save: the disk is full.")
            << flow;
        bool warned = false;
        for (const std::string& line : log->Lines()) {
            // One line with the system's text for ENOSPC is enough, while a single line containing
            // " failed: " fails the check.
            warned |= line.find("No space left on device") != std::string::npos;
            EXPECT_EQ(line.find(" failed: "), std::string::npos) << flow << ": " << line;
        }
        EXPECT_TRUE(warned) << flow;
        EXPECT_EQ(Contents(dataDir / "settings.txt"), settingsBefore) << flow;
        EXPECT_EQ(Contents(Kestrix::SavedGameFile::Path()), savedGameBefore) << flow;
        // A refused write must not leave its temporary file beside the real one.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << flow << ": " << entry.path();
    }

    std::string settingsBefore, savedGameBefore;
};

TEST_F(FullDisk, ResumeAndPracticeStartsPlayOnWithTheSettingsInMemory) {
    struct Case {
        const char* press;
        const char* scene;
    };
    for (const Case& c : {Case{"ResumeGame", "PvsP"}, Case{"Situational", "Practices"},
                          Case{"endgame", "Practices"}}) {
        Do({std::string("press ") + c.press});
        ASSERT_TRUE(WaitForScene(c.scene)) << c.press;
        ASSERT_TRUE(WaitForGame()) << c.press;
        backend->RunFrames(2);
        ExpectSaidAndNothingDamaged(c.press);
        EXPECT_FALSE(VisibleText("InputInfoText").empty()) << c.press;
        // The resumed game is between two people and its saved value is "pvsp", so "pvsb" is
        // expected only of the practice starts.
        if (std::string(c.press) != "ResumeGame") {
            EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsb");  // held in memory
        }
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(2);
        // Without this, the warning of one pass would satisfy the check of the next.
        log->Clear();
    }
}

TEST_F(FullDisk, TheNameFormsGoOnToTheirPlayButton) {
    struct Case {
        std::vector<std::string> steps;
        const char* play;  // the button the form's Next leads to
    };
    // Card one is Black in these forms, so `text` names Black and `text1` White. That is why "Cy"
    // and "Dee" end up under different keys.
    const Case cases[] = {
        {{"press TwoPlayers", "type text Cy", "press checkname"}, "NextInSelectionMethodOf_PvsP"},
        {{"press AgainstComputer", "type text1 Dee", "press endpressed"}, "playervsBotSelection"},
        {{"press ComputerVsComputer", "press endbotvsbot"}, "Botvsbotselection"},
    };
    for (const Case& c : cases) {
        Do(c.steps);
        EXPECT_EQ(VisibleText(c.play), "Play") << c.play;
        ExpectSaidAndNothingDamaged(c.play);
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(2);
        log->Clear();
    }
    // The forms' names, held in memory from one form to the next.
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Cy");
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Dee");
}

TEST_F(FullDisk, TheStylePanelKeepsWorkingAfterAFailedBoardWrite) {
    Do({"press Styles", "press BoardNext"});
    ExpectSaidAndNothingDamaged("BoardNext");
    // Taken after the refused write, so it is the value in memory. The later checks count from it:
    // with 3 here, the next presses give 4 and 5.
    const int board = PlayerPrefs::GetInt("BoardNo");
    Do({"press BoardNext"});
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), board + 1);
    // The disk has room again: the next change is stored.
    SettingsStore::SimulateWriteError(0);
    Do({"press BoardNext"});
    // Drops the values in memory for those on disk, so the check below proves that the last change
    // was written.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), board + 2);
}

}  // namespace
}  // namespace MenuTest
