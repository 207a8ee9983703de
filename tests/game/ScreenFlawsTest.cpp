// What a game's screen leaves out: the box of a line with nothing to say (the red error box once
// the error is cleared, the turn box after the game's end), and the undo button in a game
// between two computers, finished or not.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Controls.h"
#include "presentation/GameUiController.h"

namespace GameTest {
namespace {

template <class T>
T& Find(const char* objectName) {
    Platform::GameObject* object = Platform::GameObject::Find(objectName);
    if (object == nullptr || object->GetComponent<T>() == nullptr)
        throw std::logic_error(std::string("no ") + objectName);
    return *object->GetComponent<T>();
}

// The undo button, shown or hidden.
const Platform::Button& UndoButton() {
    const Platform::Transform& canvas = Platform::GameObject::Find("Canvas")->GetTransform();
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i)
        if (canvas.GetChild(i).GetGameObject().Name() == "backButton")
            return *canvas.GetChild(i).GetGameObject().GetComponent<Platform::Button>();
    throw std::logic_error("no backButton");
}

// Whether the panel's box is drawn (its object may stay shown).
bool BoxShown(const char* panel) {
    Platform::GameObject* object = Platform::GameObject::Find(panel);
    return object != nullptr && object->GetComponent<Platform::Panel>()->IsVisible();
}

TEST_F(GameScene, ALinesBoxShowsOnlyWhileTheLineHasText) {
    Load("PvsP", Sides("Human", "Human"));
    backend->RunFrames(2);
    EXPECT_TRUE(BoxShown("input"));
    Tap("e7");  // Black's piece on White's turn
    backend->RunFrames(2);
    ASSERT_FALSE(TextOf("ErrorText").empty());
    EXPECT_TRUE(BoxShown("error"));
    Tap("e2");  // the error is cleared within its three seconds
    backend->RunFrames(2);
    EXPECT_TRUE(TextOf("ErrorText").empty());
    EXPECT_TRUE(Visible("error")) << "the panel keeps the visibility the match gives it";
    EXPECT_FALSE(BoxShown("error"));

    Find<Kestrix::GameUiController>("Canvas").EndGame("White White wins.");
    backend->RunFrames(2);
    EXPECT_TRUE(Visible("Win"));
    EXPECT_FALSE(BoxShown("input"));
    EXPECT_FALSE(BoxShown("error"));
}

TEST_F(GameScene, NoUndoInAGameBetweenTwoComputersEvenAtItsEnd) {
    Load("PvsP", Sides("Bot", "Bot", 1, 1));
    const Platform::Button& undo = UndoButton();
    bool everShown = false;
    // At depth 1 both computers soon repeat their moves to a draw.
    const bool over = RunUntilWorkersDone(
        *backend,
        [&] {
            everShown = everShown || undo.IsVisible();
            return Controller().IsOver();
        },
        20000);
    backend->RunFrames(3);
    EXPECT_FALSE(everShown);
    ASSERT_TRUE(over);
    EXPECT_TRUE(Visible("backButton")) << "the match offers it; the button stays out of sight";
    EXPECT_FALSE(undo.IsVisible());
    // A person in the game keeps the button.
    Load("PvsP", Sides("Human", "Bot"));
    backend->RunFrames(3);
    EXPECT_TRUE(UndoButton().IsVisible());
}

TEST_F(GameScene, TheSavedGamesNoteGoesWithTheNextMove) {
    Load("PvsP", Sides("Human", "Human"));
    Move("e2", "e4");
    Find<Platform::Button>("SavePgn").Click();
    backend->RunFrames(1);
    ASSERT_NE(TextOf("SavedPgnText").find("Saved games/"), std::string::npos);
    Move("e7", "e5");
    EXPECT_EQ(TextOf("SavedPgnText"), "");
}

}  // namespace
}  // namespace GameTest
