// The menu's small components: the animated menu button, loading "Game" at once, the wiping
// component, and the colour cards.
#include <gtest/gtest.h>

#include <memory>

#include "MenuFixture.h"
#include "match/SavedGame.h"
#include "menus/names/ColourCards.h"
#include "menus/small/AnimatedMenuButton.h"
#include "menus/small/LoadGame.h"
#include "menus/small/SettingsWiper.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/settings/PlayerPrefs.h"

namespace MenuTest {
namespace {

// Drives the button through Toggle directly, on a hand-built controller that has the one bool
// parameter the test reads back.
TEST_F(MenuScene, TheMenuButtonFlipsItsAnimatorEachClick) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddParameter("on", Platform::ParameterType::Bool);
    controller->AddState("Closed", nullptr);
    Platform::GameObject& object = Platform::GameObject::Create("MenuButton");
    auto& animator = object.AddComponent<Platform::Animator>();
    animator.SetController(controller);
    auto& button = object.AddComponent<Menus::AnimatedMenuButton>();
    button.animator = animator;
    backend->RunFrames(1);
    // The bool has not been set before the first click, so it counts as false. Three clicks then
    // give true, false, true, which shows a flip and not a one-way switch.
    const bool expected[] = {true, false, true};
    for (const bool on : expected) {
        button.Toggle();
        EXPECT_EQ(animator.GetBool("on"), on);
    }
}

TEST_F(MenuScene, LoadGameStartsGameAtOnceAndTheWiperClearsTheSettings) {
    Platform::PlayerPrefs::SetString("WhitePlayer", "Ann");
    Platform::GameObject::Create("Loader").AddComponent<Menus::LoadGame>().load();
    ASSERT_TRUE(WaitForScene("Game", 2));
    // The name survives the change of scene, so its absence further down is the wiper's doing and
    // not a side effect of loading.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("WhitePlayer"), "Ann");
    Platform::GameObject::Create("Wiper").AddComponent<Menus::SettingsWiper>();
    // Nothing is called on the wiper. Having it in the scene for one frame is enough to clear the
    // settings.
    backend->RunFrames(1);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("WhitePlayer"));
}

TEST_F(MenuScene, ResetAllAndQuitAlsoForgetsTheSavedGame) {
    Platform::PlayerPrefs::SetString("WhitePlayer", "Ann");
    Kestrix::SavedGame game;
    game.scene = "PvsP";
    game.whiteChoice = game.blackChoice = "Human";
    game.startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    game.moves = {"e2e4"};
    Kestrix::SavedGameFile::Save(game);
    // Proves that the game can be read back before the reset. Without this, the failing Load at
    // the end could just mean that the save never worked.
    ASSERT_TRUE(Kestrix::SavedGameFile::Load());
    Do({"press close"}, 1);
    EXPECT_TRUE(Platform::Application::QuitRequested());
    // The quit request is static state. It is taken back here so that it does not reach the tests
    // that follow.
    Platform::Application::ResetQuit();
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("WhitePlayer"));
    EXPECT_FALSE(std::filesystem::exists(Kestrix::SavedGameFile::Path()));
    EXPECT_FALSE(Kestrix::SavedGameFile::Load());
}

TEST_F(MenuScene, EachPressOnCardOneSwapsTheCardsAndTheirPlaceholders) {
    Do({"press TwoPlayers"});
    const auto* cards =
        Platform::GameObject::Find("TwoPlayersForm")->GetComponent<Menus::ColourCards>();
    ASSERT_NE(cards, nullptr);
    // Card one starts as Black, and the button to press bears its current name. The first pass
    // presses "Black" and expects White on card one, the second presses "White" and expects Black,
    // the third repeats the first.
    for (const bool oneBlack : {false, true, false}) {
        Do({std::string("press ") + (oneBlack ? "White" : "Black")});
        EXPECT_EQ(cards->cardOne->Name(), oneBlack ? "Black" : "White");
        EXPECT_EQ(cards->cardTwo->Name(), oneBlack ? "White" : "Black");
        // The placeholder has to follow the card's new name, or an empty name field would suggest
        // the wrong colour.
        EXPECT_EQ(cards->cardOneName->placeholder, cards->cardOne->Name());
        EXPECT_EQ(cards->cardTwoName->placeholder, cards->cardTwo->Name());
        EXPECT_EQ(cards->cardOne->GetComponent<Platform::Image>()->color,
                  oneBlack ? cards->blackFace : cards->whiteFace);
    }
}

}  // namespace
}  // namespace MenuTest

namespace MenuTest {
namespace {

// Uses the text of the TwoPlayers button as the sign of the main screen: empty while a panel is
// open, "Two players" once the way back has been taken.
TEST_F(MenuScene, EveryButtonOfTheMainScreenOpensItsPanelAndBackLeadsHome) {
    struct Case {
        const char* button;
        const char* shownThere;
        const char* back;
    };
    // Each row holds the button to press, an object that shows text only on the panel it opens,
    // and the button that leads back. Both custom game buttons lead to the same StartButton, and
    // the styles panel has a back button of its own.
    const Case cases[] = {
        {"TwoPlayers", "checkname", "Back"},           {"AgainstComputer", "endpressed", "Back"},
        {"ComputerVsComputer", "endbotvsbot", "Back"}, {"CustomGame", "StartButton", "Back"},
        {"CustomGamePlain", "StartButton", "Back"},    {"Styles", "BoardNext", "StylesBack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each pass starts and ends on the main screen, so the rows do not depend on their order.
        Do({std::string("press ") + c.button}, 2);
        EXPECT_NE(VisibleText(c.shownThere), "");
        EXPECT_EQ(VisibleText("TwoPlayers"), "");
        Do({std::string("press ") + c.back}, 2);
        EXPECT_EQ(VisibleText("TwoPlayers"), "Two players");
    }
    // The music button and the reset button sit on the main screen.
    EXPECT_NE(Platform::GameObject::Find("soundonroff"), nullptr);
    EXPECT_EQ(VisibleText("close"), "Reset all & quit");
}

}  // namespace
}  // namespace MenuTest

namespace MenuTest {
namespace {

// Each press is followed by 30 frames so that the slide can finish before the text is read. The
// third press shows that the hints can come in again after having gone out.
TEST_F(MenuScene, HowToPlaySlidesItsHintsInAndOut) {
    EXPECT_EQ(VisibleText("Hint"), "");
    Do({"press menubutton"}, 30);
    EXPECT_EQ(VisibleText("Hint"), "Touch one of your pieces, then the square it goes to.");
    Do({"press menubutton"}, 30);
    EXPECT_EQ(VisibleText("Hint"), "");
    Do({"press menubutton"}, 30);
    EXPECT_NE(VisibleText("Hint"), "");
}

}  // namespace
}  // namespace MenuTest
