// The three name forms as a person fills them in: colours from the cards, names checked for
// length (as a person counts characters) and sameness, depths from the lists, and the game that
// follows.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "match/ComputerPlayer.h"
#include "match/TimeControl.h"
#include "menus/names/VisibleLength.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"

namespace MenuTest {
namespace {

using Platform::PlayerPrefs;

TEST(VisibleLength, CountsCharactersAsAPersonSeesThem) {
    struct Case {
        const char* text;
        std::size_t length;
    };
    const Case cases[] = {
        {"", 0},
        {"Ann", 3},
        {"Zoë", 3},                               // precomposed
        {"Zoe\xCC\x88", 3},                       // e + combining diaeresis
        {"\xE5\xBC\xA0\xE4\xBC\x9F", 2},          // two CJK characters, six bytes
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1},  // thumbs up with a skin tone
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},  // family
        {"\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2},  // two flags
        {"\xE2\x9D\xA4\xEF\xB8\x8F", 1},  // heart with variation selector
        {"ab\xFF"
         "c",
         4},              // a stray byte counts once
        {"\xC3", 1},      // a cut-off sequence too
        {"\xC0\xAF", 2},  // an overlong form is two stray bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(Menus::VisibleLength(c.text), c.length) << c.text;
}

TEST_F(MenuScene, TwoPlayersWithEmptyNamesPlayAsWhiteAndBlack) {
    Do({"press TwoPlayers", "press checkname"});
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "White");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Black");
    Do({"press NextInSelectionMethodOf_PvsP"});
    ASSERT_TRUE(WaitForScene("PvsP"));
    backend->RunFrames(3);
    EXPECT_EQ(VisibleText("InputInfoText"), "(White) White Turn.");
    // The menu's music went along; the game scene's own copy removed itself.
    EXPECT_EQ(Platform::GameObject::FindGameObjectsWithTag("music").size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("WhiteChoice"), "Human");
    EXPECT_EQ(PlayerPrefs::GetString("BlackChoice"), "Human");
    EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsp");
}

TEST_F(MenuScene, NamesGoToTheColoursOfTheirCards) {
    // Card one starts Black.
    Do({"press TwoPlayers", "type text Ann", "type text1 Bob", "press checkname"});
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Bob");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Ann");
    EXPECT_EQ(VisibleText("NextInSelectionMethodOf_PvsP"), "Play");
    EXPECT_EQ(VisibleText("Players"), "White: Bob     Black: Ann");
    Do({"press NextInSelectionMethodOf_PvsP"});
    ASSERT_TRUE(WaitForScene("PvsP"));
    backend->RunFrames(3);
    EXPECT_EQ(VisibleText("InputInfoText"), "(White) Bob Turn.");

    // Back in the menu, one press on card one's button makes it White.
    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    Do({"press TwoPlayers", "press Black", "type text Ann", "type text1 Bob", "press checkname"});
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Bob");
}

TEST_F(MenuScene, RefusedNamesKeepTheFormOpenAndStoreNothing) {
    struct Case {
        const char* form;
        const char* check;
        const char* one;  // typed into card one ("" leaves it empty)
        const char* two;
        const char* message;
    };
    const Case cases[] = {
        {"TwoPlayers", "checkname", "Annika", "Bob", "Enter name lenght must <= 5"},
        {"TwoPlayers", "checkname", "Ann", "Bobbie", "Enter name lenght must <= 5"},
        {"TwoPlayers", "checkname", "Ann", "Ann", "Name should not be same."},
        {"TwoPlayers", "checkname", "", "Black", "Name should not be same."},  // the placeholder
        {"AgainstComputer", "endpressed", "Robots", "Me", "Enter name lenght must <= 5"},
        {"AgainstComputer", "endpressed", "Me", "Me", "name should not be same."},
        {"ComputerVsComputer", "endbotvsbot", "Deep", "Bluest", "Enter name lenght must < =5"},
        {"ComputerVsComputer", "endbotvsbot", "Deep", "Deep", "name should not be same."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.one + "/" + c.two);
        Platform::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(WaitForScene("MainMenu"));
        backend->RunFrames(2);
        Do({std::string("press ") + c.form, std::string("type text ") + c.one,
            std::string("type text1 ") + c.two, std::string("press ") + c.check});
        EXPECT_EQ(VisibleText("error"), c.message);
        EXPECT_NE(VisibleText(c.check), "") << "the form stays open";
        EXPECT_EQ(SceneName(), "MainMenu");
        for (const char* key : {"WhitePlayer", "BlackPlayer", "BotColor", "Depth", "BotoneColor",
                                "WhiteDepth", "BlackDepth"})
            EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
}

TEST_F(MenuScene, FiveCharactersAsAPersonCountsThemPass) {
    Do({"press TwoPlayers", "type text Zoë12", "type text1 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",
        "press checkname"});
    EXPECT_EQ(VisibleText("error"), "");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Zoë12");
}

Kestrix::ComputerPlayer* ComputerOf(const Kestrix::MatchController& controller, int side) {
    return dynamic_cast<Kestrix::ComputerPlayer*>(
        controller.Players()[static_cast<std::size_t>(side)].get());
}

TEST_F(MenuScene, AgainstTheComputerAtDepthOptionThree) {
    // Card one is the computer's and starts Black.
    Do({"press AgainstComputer", "type text Robo", "type text1 Me", "choose dropdown 3",
        "press endpressed"});
    EXPECT_EQ(PlayerPrefs::GetInt("Depth"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("BotColor"), "Black");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Robo");
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Me");
    EXPECT_EQ(VisibleText("Players"), "White: Me     Black: Robo (depth 5)");
    Do({"press playervsBotSelection"});
    ASSERT_TRUE(WaitForScene("PvsP"));
    backend->RunFrames(3);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_EQ(ComputerOf(*Controller(), 0), nullptr);
    ASSERT_NE(ComputerOf(*Controller(), 1), nullptr);
    EXPECT_EQ(ComputerOf(*Controller(), 1)->Depth(), 5);
    EXPECT_EQ(VisibleText("InputInfoText"), "(White) Me Turn.");
    EXPECT_EQ(PlayerPrefs::GetString("undomade"), "pvsb");
}

TEST_F(MenuScene, TheComputerWithWhitePlaysFirst) {
    Do({"press AgainstComputer", "press Black", "choose dropdown 0", "press endpressed"});
    EXPECT_EQ(PlayerPrefs::GetString("BotColor"), "White");
    EXPECT_EQ(PlayerPrefs::GetInt("Depth"), 2);
    Do({"press playervsBotSelection"});
    ASSERT_TRUE(WaitForScene("PvsP"));
    ASSERT_TRUE(WaitForGame());
    ASSERT_NE(ComputerOf(*Controller(), 0), nullptr);
    EXPECT_EQ(ComputerOf(*Controller(), 0)->Depth(), 2);
    // The board itself is the search's while the computer thinks; the position after the last
    // move is kept on the main thread.
    ASSERT_TRUE(RunSettledUntil(
        [] { return Controller()->PositionAfterLastMove().find(" b ") != std::string::npos; }));
    EXPECT_EQ(Controller()->Board().HistoryPly(), 1);  // the person is on turn: the board is still
    EXPECT_EQ(VisibleText("InputInfoText"), "(Black) Black Turn.");
}

TEST_F(MenuScene, ComputerAgainstComputerFormStoresDepthsByColour) {
    Do({"press ComputerVsComputer", "type text Deep", "type text1 Blue", "choose one_D 0",
        "choose two_D 5", "press endbotvsbot"});
    EXPECT_EQ(PlayerPrefs::GetString("BotoneColor"), "Black");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Deep");
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Blue");
    EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth"), 7);
    EXPECT_EQ(VisibleText("Botvsbotselection"), "Play");
}

}  // namespace
}  // namespace MenuTest

namespace MenuTest {
namespace {

TEST_F(MenuScene, EachFormShowsTheStoredNamesAndDepthsAndNextStoresThem) {
    // As an earlier game as "Ann" (White) against "Robo" at depth 6 left them.
    PlayerPrefs::SetString("WhitePlayer", "Ann");
    PlayerPrefs::SetString("BlackPlayer", "Robo");
    PlayerPrefs::SetInt("Depth", 6);
    PlayerPrefs::SetInt("WhiteDepth", 3);
    PlayerPrefs::SetInt("BlackDepth", 7);
    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    backend->RunFrames(2);

    Do({"press AgainstComputer"});  // card one, the computer's, is Black
    EXPECT_EQ(VisibleText("text"), "Robo");
    EXPECT_EQ(VisibleText("text1"), "Ann");
    EXPECT_EQ(VisibleText("dropdown"), "6");
    Do({"press endpressed"});
    EXPECT_EQ(VisibleText("Players"), "White: Ann     Black: Robo (depth 6)");
    EXPECT_EQ(PlayerPrefs::GetInt("Depth"), 6);

    Do({"press Back", "press Back", "press ComputerVsComputer"});
    EXPECT_EQ(VisibleText("one_D"), "7");  // card one is Black
    EXPECT_EQ(VisibleText("two_D"), "3");
    Do({"press endbotvsbot"});
    EXPECT_EQ(PlayerPrefs::GetInt("BlackDepth"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("WhiteDepth"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "Ann");

    // A stored name that is only the colour shows as the placeholder; one too long is not shown.
    PlayerPrefs::SetString("WhitePlayer", "White");
    PlayerPrefs::SetString("BlackPlayer", "Roberta");
    Platform::SceneManager::LoadScene("MainMenu");
    ASSERT_TRUE(WaitForScene("MainMenu"));
    backend->RunFrames(2);
    Do({"press TwoPlayers", "press checkname"});
    EXPECT_EQ(PlayerPrefs::GetString("WhitePlayer"), "White");
    EXPECT_EQ(PlayerPrefs::GetString("BlackPlayer"), "Black");
}

}  // namespace
}  // namespace MenuTest

namespace MenuTest {
namespace {

TEST_F(MenuScene, EveryFormAndCustomPanelStoresItsTimeControlAndShowsItNextTime) {
    const struct {
        const char* open;
        const char* form;
        const char* start;
        int option;
        const char* stored;
    } cases[] = {
        {"TwoPlayers", "TwoPlayersForm", "checkname", 1, "60+0"},
        {"AgainstComputer", "AgainstComputerForm", "endpressed", 2, "180+2"},
        {"ComputerVsComputer", "ComputerVsComputerForm", "endbotvsbot", 6, "1800+0"},
        {"TwoPlayers", "TwoPlayersForm", "checkname", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Do({std::string("press ") + c.open,
            std::string("choose TimeControl ") + std::to_string(c.option),
            std::string("press ") + c.start});
        EXPECT_EQ(PlayerPrefs::GetString("TimeControl"), c.stored);
        Do({"back", "back"});
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        Do({std::string("press ") + c.open});
        EXPECT_EQ(
            VisibleText("TimeControl"),
            Assets::Project::Kestrix::TimeControlLabels()[static_cast<std::size_t>(c.option)]);
        Do({"back"});
    }
    // A typed position: the panel's choice goes with its start.
    Do({"press CustomGamePlain", "choose TimeControl 4", "press StartButton"});
    EXPECT_EQ(PlayerPrefs::GetString("TimeControl"), "600+5");
}

}  // namespace
}  // namespace MenuTest
