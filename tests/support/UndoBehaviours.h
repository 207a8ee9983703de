#pragma once
// What the undo button does alike in the plain and the animated scene, written once and run for
// each kind of scene. A scene's fixture brings the few things that differ between them:
//   LoadTwoPeople(fen)        a two-person match with undo, from the start or from `fen`;
//   LoadPersonAsWhite()       a person as White against a computer, with undo;
//   LoadPersonAsBlack()       a person as Black against a computer, with undo;
//   ScriptComputer(side, mv)  the computer's next moves where the scene fixes them;
//   RunUntilPersonMayUndo()   frames until a person is on turn and may press the button;
//   Play(from, to)            a person's move, shown to its end;
//   PiecesShown()             what stands where on the screen, by square label;
//   ExpectSceneMatchesBoard() every square's piece on the screen is the board's;
//   ChooseQueenIfAsked()      a pawn on the last rank becomes a queen;
//   Settle()                  the wait after a take-back until the button works again;
//   ExpectFacesItsSide(sq)    a piece put back looks the way its side looks;
//   kOfferPanel               the name of the panel that offers an advert for one more undo.
// Include this file in one source file of a test program, then name the fixture there with
// INSTANTIATE_TYPED_TEST_SUITE_P(Kind, UndoBehaviour, Fixture).
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Constants.h"
#include "match/MatchController.h"

namespace UndoBehaviours {

namespace Engine = Assets::Project::ChessEngine;
namespace Kestrix = Assets::Project::Kestrix;

struct SpecialMove {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
};

inline constexpr SpecialMove kSpecialMoves[] = {
    {"a capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4", "d5"},
    {"white takes en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5", "d6"},
    {"black takes en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", "e4", "d3"},
    {"a promotion", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7", "b8"},
    {"a capture that promotes", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7", "b8"},
    {"black promotes", "4k3/8/8/8/8/8/6p1/4K3 b - - 0 1", "g2", "g1"},
    {"white castles short", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "g1"},
    {"white castles long", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1", "c1"},
    {"black castles short", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "g8"},
    {"black castles long", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "e8", "c8"},
};

template <class Scene>
class UndoBehaviour : public Scene {};

TYPED_TEST_SUITE_P(UndoBehaviour);

TYPED_TEST_P(UndoBehaviour, BetweenTwoPeopleEachPressTakesBackOneMoveUntilNoneIsLeft) {
    this->LoadTwoPeople();
    const auto start = this->PiecesShown();
    for (const char* move : {"e2e4", "e7e5", "g1f3"}) {
        const std::string m = move;
        this->Play(m.substr(0, 2), m.substr(2, 2));
        ASSERT_FALSE(this->HasFatalFailure());
    }
    ASSERT_EQ(this->Plies(), 3u);
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        this->PressUndo();
        EXPECT_EQ(this->Plies(), static_cast<std::size_t>(2 - press));
        EXPECT_EQ(this->Controller().Board().OnTurn(),
                  press % 2 == 0 ? Engine::White : Engine::Black);
        this->ExpectSceneMatchesBoard();
        this->Settle();
    }
    EXPECT_EQ(this->PiecesShown(), start);
    this->ExpectFacesItsSide("g1");
    EXPECT_EQ(this->Undo().takeBacksDone, 3);

    this->PressUndo();
    EXPECT_EQ(this->Plies(), 0u);
    EXPECT_EQ(this->Undo().takeBacksDone, 3)
        << "nothing left to take back: the press does not count";
    EXPECT_FALSE(this->Visible(TypeParam::kOfferPanel));

    // The side on turn after the take-backs is asked to move, and can.
    EXPECT_EQ(this->TextOf("InputInfoText"), "(White) White Turn.");
    this->Play("d2", "d4");
    EXPECT_EQ(this->Plies(), 1u);
    this->ExpectSceneMatchesBoard();
}

TYPED_TEST_P(UndoBehaviour, SpecialMovesArePutBackOnTheBoardAndInTheScene) {
    for (const SpecialMove& c : kSpecialMoves) {
        SCOPED_TRACE(c.name);
        this->LoadTwoPeople(c.fen);
        const auto before = this->PiecesShown();
        const std::string position = this->Controller().Board().ToString();
        this->Play(c.from, c.to);
        this->ChooseQueenIfAsked();
        ASSERT_FALSE(this->HasFatalFailure());
        ASSERT_EQ(this->Plies(), 1u);
        this->ExpectSceneMatchesBoard();

        this->PressUndo();
        EXPECT_EQ(this->Plies(), 0u);
        EXPECT_EQ(this->Controller().Board().ToString(), position);
        EXPECT_EQ(this->PiecesShown(), before);
        this->ExpectSceneMatchesBoard();
        for (const auto& [square, name] : before) {
            SCOPED_TRACE(name);
            this->ExpectFacesItsSide(square);
        }

        // The restored position plays on: the same move again.
        this->Settle();
        this->Play(c.from, c.to);
        this->ChooseQueenIfAsked();
        ASSERT_FALSE(this->HasFatalFailure());
        EXPECT_EQ(this->Plies(), 1u);
        this->ExpectSceneMatchesBoard();
    }
}

TYPED_TEST_P(UndoBehaviour, AgainstTheComputerAsBlackItsOpeningMoveStays) {
    this->LoadPersonAsBlack();
    ASSERT_TRUE(this->RunUntilPersonMayUndo());
    ASSERT_EQ(this->Plies(), 1u);
    this->ScriptComputer(0, {"d2d4"});
    const auto before = this->PiecesShown();
    const auto key = this->Controller().Board().StateKey();

    this->PressUndo();
    EXPECT_EQ(this->Plies(), 1u);
    EXPECT_EQ(this->Controller().Board().StateKey(), key);
    EXPECT_EQ(this->PiecesShown(), before);
    EXPECT_EQ(this->Undo().takeBacksDone, 0) << "a refused undo does not count";
    EXPECT_TRUE(this->Undo().BackClickable()) << "nothing was taken back, nothing to wait for";

    // After Black's move and the computer's answer a press takes back both.
    this->Play("e7", "e5");
    ASSERT_TRUE(this->RunUntilPersonMayUndo());
    ASSERT_EQ(this->Plies(), 3u);
    this->PressUndo();
    EXPECT_EQ(this->Plies(), 1u);
    EXPECT_EQ(this->Controller().Board().OnTurn(), Engine::Black);
    EXPECT_EQ(this->Controller().Board().StateKey(), key);
    EXPECT_EQ(this->PiecesShown(), before);
    EXPECT_EQ(this->Undo().takeBacksDone, 1);
    this->ExpectSceneMatchesBoard();
}

TYPED_TEST_P(UndoBehaviour, AgainstTheComputerAsWhiteOnePressTakesBackTheAnswerAndTheMove) {
    this->LoadPersonAsWhite();
    this->ScriptComputer(1, {"e7e5", "d7d5"});
    const auto start = this->PiecesShown();
    this->Play("e2", "e4");
    ASSERT_TRUE(this->RunUntilPersonMayUndo());
    ASSERT_EQ(this->Plies(), 2u);
    EXPECT_TRUE(this->Visible("backButton"));
    int takeBacksHeard = 0;  // what the move list and the markers listen to
    this->Controller().OnTakenBack([&] { ++takeBacksHeard; });

    this->PressUndo();
    EXPECT_EQ(takeBacksHeard, 1);
    EXPECT_EQ(this->Controller().PositionAfterLastMove(), Kestrix::kStartFen);
    EXPECT_EQ(this->Plies(), 0u);
    EXPECT_EQ(this->Controller().Board().OnTurn(), Engine::White);
    EXPECT_EQ(this->Controller().Board().StateKey(), Engine::Board(Kestrix::kStartFen).StateKey());
    EXPECT_EQ(this->PiecesShown(), start);
    EXPECT_EQ(this->PiecesShown().size(), 32u);
    this->ExpectSceneMatchesBoard();
    this->ExpectFacesItsSide("e2");
    this->ExpectFacesItsSide("e7");
    EXPECT_EQ(this->Undo().takeBacksDone, 1);
    EXPECT_EQ(this->TextOf("SearchInfoText"), "") << "the report was about a move taken back";
    this->Settle();
    EXPECT_EQ(this->TextOf("InputInfoText"), "(White) White Turn.");

    // The game goes on: the person moves again and the computer answers.
    this->Play("d2", "d4");
    ASSERT_TRUE(this->RunUntilPersonMayUndo());
    EXPECT_EQ(this->Plies(), 2u);
    this->ExpectSceneMatchesBoard();
}

REGISTER_TYPED_TEST_SUITE_P(UndoBehaviour,
                            AgainstTheComputerAsWhiteOnePressTakesBackTheAnswerAndTheMove,
                            AgainstTheComputerAsBlackItsOpeningMoveStays,
                            BetweenTwoPeopleEachPressTakesBackOneMoveUntilNoneIsLeft,
                            SpecialMovesArePutBackOnTheBoardAndInTheScene);

}  // namespace UndoBehaviours
