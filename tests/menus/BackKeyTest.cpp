// The back key (Escape, a phone's back key): one screen back in the menu, and out of a game to the
// main menu only once the player confirms.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "platform/core/GameObject.h"

namespace MenuTest {
namespace {

bool Shown(const std::string& name) {
    const Platform::GameObject* object = Platform::GameObject::Find(name);
    return object != nullptr && object->ActiveInHierarchy();
}

TEST_F(MenuScene, BackLeadsFromEachMenuPanelToTheOneBefore) {
    const struct {
        const char* open;
        const char* panel;
        const char* before;
    } cases[] = {{"press TwoPlayers", "TwoPlayersForm", "MainScreen"},
                 {"press AgainstComputer", "AgainstComputerForm", "MainScreen"},
                 {"press CustomGamePlain", "CustomGamePlainPanel", "MainScreen"},
                 {"press Styles", "StylesPanel", "MainScreen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Do({c.open});
        ASSERT_TRUE(Shown(c.panel));
        ASSERT_FALSE(Shown("MainScreen"));
        Do({"back"});
        EXPECT_FALSE(Shown(c.panel));
        EXPECT_TRUE(Shown(c.before));
    }
    // From the start panel after a form, back is the form again; on the main screen it does
    // nothing.
    Do({"press TwoPlayers", "press checkname"});
    ASSERT_TRUE(Shown("TwoPlayersStart"));
    Do({"back"});
    EXPECT_TRUE(Shown("TwoPlayersForm"));
    Do({"back", "back"});
    EXPECT_TRUE(Shown("MainScreen"));
    EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(MenuScene, BackInAGameAsksFirstAndLeavesOnlyOnLeave) {
    Do({"press TwoPlayers", "press checkname", "press NextInSelectionMethodOf_PvsP"});
    ASSERT_TRUE(WaitForScene("PvsP"));
    ASSERT_TRUE(WaitForGame());
    EXPECT_FALSE(Shown("LeaveGame"));

    Do({"back"});
    ASSERT_TRUE(Shown("LeaveGame"));
    EXPECT_EQ(VisibleText("LeaveYes"), "Leave");
    EXPECT_EQ(VisibleText("LeaveNo"), "Stay");
    Do({"press LeaveNo"});
    EXPECT_FALSE(Shown("LeaveGame"));
    EXPECT_EQ(SceneName(), "PvsP");

    // A second back while the question shows is "stay" too.
    Do({"back", "back"});
    EXPECT_FALSE(Shown("LeaveGame"));
    EXPECT_EQ(SceneName(), "PvsP");

    Do({"back", "press LeaveYes"});
    EXPECT_TRUE(WaitForScene("MainMenu"));
    EXPECT_TRUE(Shown("MainScreen"));
}

}  // namespace
}  // namespace MenuTest
