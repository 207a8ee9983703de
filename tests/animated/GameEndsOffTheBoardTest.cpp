// The ends decided off the board in the scene with characters: resigning against the computer,
// its answer to a draw offer, and a draw agreed between two people after a walked move.
#include <gtest/gtest.h>

#include <string>

#include "AnimatedSceneFixture.h"
#include "match/GameOffers.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"
#include "presentation/record/GameRecord.h"

namespace AnimatedTest {
namespace {

// Clicks the named button directly rather than through a touch on the screen, so callers run
// frames afterwards to see the effect. A failed ASSERT_NE leaves only this helper: it prevents the
// null dereference below and records the failure, but the calling test carries on.
void Press(const std::string& name) {
    Platform::GameObject* object = Platform::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name << " is not shown";
    object->GetComponent<Platform::Button>()->Click();
}

// A missing object and an object without a Text both read as an empty string, so a comparison with
// expected words fails instead of crashing.
std::string TextOf(const std::string& name) {
    const Platform::GameObject* object = Platform::GameObject::Find(name);
    const auto* text = object != nullptr ? object->GetComponent<Platform::Text>() : nullptr;
    return text != nullptr ? text->text : std::string();
}

std::string Pgn() {
    return Platform::GameObject::Find("GameRecord")->GetComponent<Kestrix::GameRecord>()->Pgn();
}

// Looked up again on each call and not checked for null, so a scene holding the object must be
// loaded first.
Kestrix::GameOffers& Offers() {
    return *Platform::GameObject::Find("GameOffers")->GetComponent<Kestrix::GameOffers>();
}

TEST_F(AnimatedScene, APersonResignsAndOffersTheComputerADraw) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Bot", 1, 1});
    ASSERT_TRUE(RunUntil([&] { return Controller().TakesPersonInput(); }));
    backend->RunFrames(2);  // the row sees the person's turn
    // Level at the start: declined.
    Press("OfferDraw");
    ASSERT_TRUE(RunUntil([] { return !Offers().ComputerWeighsOffer(); }));
    EXPECT_EQ(TextOf("ErrorText"), "The computer declines the draw.");
    EXPECT_FALSE(Controller().IsOver());
    PlayMove("e2", "e4");
    // Two recorded moves are White's e2e4 and the computer's reply. Waiting for input as well
    // makes sure the person can act again before resigning.
    ASSERT_TRUE(RunUntil([&] {
        return Controller().Board().History().size() == 2 && Controller().TakesPersonInput();
    }));
    backend->RunFrames(2);
    // Resigning takes two presses, the second confirming the first. White gives up, so the record
    // must read 0-1.
    Press("Resign");
    Press("ResignYes");
    backend->RunFrames(2);
    EXPECT_TRUE(Controller().IsOver());
    EXPECT_EQ(TextOf("Wintext"), "White resigns. Black wins.");
    const std::string pgn = Pgn();
    EXPECT_NE(pgn.find("[Result \"0-1\"]"), std::string::npos) << pgn;
    EXPECT_NE(pgn.find("[Termination \"normal\"]"), std::string::npos) << pgn;
    ExpectCharactersMatchBoard();
}

TEST_F(AnimatedScene, TwoPeopleAgreeADrawAfterAWalkedMove) {
    Load(Content::kPvsPFinalAnimSceneName, {"Human", "Human"});
    // Pressed on White's turn before the move; the offer's text is checked only after d2d4, when
    // Black can answer it.
    Press("OfferDraw");
    PlayMove("d2", "d4");
    ASSERT_TRUE(RunUntil([&] { return Controller().TakesPersonInput(); }));
    backend->RunFrames(2);
    EXPECT_EQ(TextOf("DrawOfferText"), "White offers a draw.");
    Press("AcceptDraw");
    backend->RunFrames(2);
    EXPECT_TRUE(Controller().IsOver());
    EXPECT_EQ(TextOf("Wintext"), "Draw by agreement.");
    EXPECT_NE(Pgn().find("[Result \"1/2-1/2\"]"), std::string::npos);
}

}  // namespace
}  // namespace AnimatedTest
