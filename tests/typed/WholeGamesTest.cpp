// Two computers play a typed position to its end: the first move some 15 seconds after the
// start, every later one after a pause of its own that the distance of the move before sets
// (never under 5 seconds); after every move the scene holds one character per piece, on its
// square, whatever the move was (capture, castling, en passant, promotion).
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TypedPositionFixture.h"
#include "match/GameEnd.h"
#include "platform/core/GameObject.h"
#include "presentation/automation/MoveRecorder.h"

namespace TypedTest {
namespace {

constexpr const char* kPawnEnding = "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1";
constexpr const char* kKiwipete =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
constexpr float kTimeScale = 20.0f;

struct Seen {
    int captures = 0, castlings = 0, enPassants = 0, promotions = 0;
};

// Replays the moves from the position, failing on the first that is not legal there.
Seen Replay(const std::vector<PlayedMove>& moves, const std::string& fen) {
    Seen seen;
    Engine::Board board(fen);
    for (const PlayedMove& played : moves) {
        std::optional<Engine::Move> found;
        for (const Engine::Move& m : board.GenerateAllMoves())
            if (!found && m.ToString() == played.text)
                found = m;
        if (!found) {
            ADD_FAILURE() << played.text << " is no move of " << board.ToString();
            return seen;
        }
        seen.captures += found->CapturedPiece() ? 1 : 0;
        seen.castlings += found->IsCastle() ? 1 : 0;
        seen.enPassants += found->IsEnPassant() ? 1 : 0;
        seen.promotions += found->PromotedPiece() ? 1 : 0;
        if (!board.DoMove(*found)) {
            ADD_FAILURE() << played.text << " is not legal in " << board.ToString();
            return seen;
        }
    }
    return seen;
}

class ComputerGames : public TypedPosition {
  protected:
    double Frame() const { return backend->FrameTime() * kTimeScale; }

    // Starts from the panel and checks the characters against the board after every move.
    void Start(const PanelChoices& choices) {
        backend->GetRuntime().GetClock().SetTimeScale(kTimeScale);
        StartFromPanel(choices);
        ASSERT_FALSE(HasFatalFailure());
        // Once the frame of the move is over (a removed character goes at its end).
        Controller().OnMovePlayed(
            [this](const Engine::Move& move) { unchecked = move.ToString(); });
        beforeEachFrame = [this] {
            if (unchecked.empty())
                return;
            if (const std::string difference = CharactersDifference(); !difference.empty())
                mismatches.push_back(unchecked + ": " + difference);
            unchecked.clear();
        };
    }

    // The first move waits for the start's pause; each later one for the pause its
    // predecessor's distance asked for. A pause ends in the frame it is due and the move goes
    // in the next one or two.
    void ExpectPaced() const {
        ASSERT_FALSE(moves.empty());
        EXPECT_GE(moves[0].seconds, 15.0);
        EXPECT_LE(moves[0].seconds, 15.0 + 3 * Frame());
        for (std::size_t k = 1; k < moves.size(); ++k) {
            const float asked = std::max(moves[k - 1].distance, 5.0f);
            const double pause = Kestrix::MatchController::PauseFor(asked);
            const double gap = moves[k].seconds - moves[k - 1].seconds;
            EXPECT_GE(gap, 5.0) << moves[k].text;
            EXPECT_GE(gap, pause) << moves[k].text;
            EXPECT_LE(gap, pause + 3 * Frame()) << moves[k].text;
        }
    }

    std::vector<std::string> mismatches;
    std::string unchecked;  // the move played last, until the characters were checked
};

TEST_F(ComputerGames, TheTypedPawnEndingIsPlayedToItsEndWithAPauseBeforeEveryMove) {
    Platform::GameObject& automation = Platform::GameObject::Create("Recorder");
    Platform::DontDestroyOnLoad(automation);
    auto& recorder = automation.AddComponent<Kestrix::MoveRecorder>();
    recorder.withGameTimes = true;
    const std::string movesPath = (dataDir / "moves.txt").string();
    recorder.Open(movesPath);

    Start({1, 1, 0, 1, kPawnEnding});  // depths 2 and 3
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([this] { return Controller().IsOver(); }, 60000))
        << moves.size() << " moves, stalled";
    ExpectPaced();
    Replay(moves, kPawnEnding);
    EXPECT_TRUE(mismatches.empty())
        << "characters differ from the board after " << mismatches.front();

    const std::string result = Controller().ResultText();
    const std::set<std::string> ends = {
        "White White player wins.",       "Black Black player wins.",
        Kestrix::kStalemateText,          Kestrix::kInsufficientMaterialText,
        Kestrix::kFivefoldRepetitionText, Kestrix::kSeventyFiveMoveText};
    EXPECT_EQ(ends.count(result), 1u) << result;
    EXPECT_EQ(VisibleText("Wintext"), result);

    // Each recorded line begins with the move, then its game time since the start.
    recorder.Close();
    std::ifstream file(movesPath);
    std::string line;
    for (const PlayedMove& played : moves) {
        ASSERT_TRUE(std::getline(file, line));
        std::istringstream words(line);
        std::string text, at;
        words >> text >> at;
        EXPECT_EQ(text, played.text);
        ASSERT_EQ(at.substr(0, 1), "@") << line;
        EXPECT_NEAR(std::stod(at.substr(1)), played.seconds, 0.006) << line;
    }
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, "result: " + result);
}

TEST_F(ComputerGames, AWholeMiddlegameKeepsOneCharacterPerPieceAfterEveryMove) {
    Start({1, 1, 0, 0, kKiwipete});  // depths 2 and 2
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([this] { return Controller().IsOver(); }, 80000))
        << moves.size() << " moves, stalled";
    const Seen seen = Replay(moves, kKiwipete);
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " moves left the characters wrong, "
                                    << "the first " << mismatches.front();
    EXPECT_GE(seen.captures, 5);
    EXPECT_GE(seen.castlings, 1);
    EXPECT_EQ(Characters(), ExpectedCharacters());
    EXPECT_FALSE(Controller().ResultText().empty());
}

// Positions whose first moves are the special ones a game need not reach.
struct Prepared {
    const char* name;
    const char* fen;
    const char* firstMove;
};

class SpecialMoves : public ComputerGames, public ::testing::WithParamInterface<Prepared> {};

TEST_P(SpecialMoves, AreShownCompletelyAtOnce) {
    Start({1, 1, 0, 0, GetParam().fen});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Run([this] { return moves.size() >= 3 || Controller().IsOver(); }));
    EXPECT_EQ(moves.front().text, GetParam().firstMove);
    Replay(moves, GetParam().fen);
    EXPECT_TRUE(mismatches.empty())
        << "characters differ from the board after " << mismatches.front();
    ExpectPaced();
}

INSTANTIATE_TEST_SUITE_P(TestOnly, SpecialMoves,
                         ::testing::Values(
                             // White's only legal move takes d5 en passant.
                             Prepared{"EnPassant", "8/8/4p3/3pP3/8/1q6/8/K6k w - d6 0 1", "e5d6"},
                             Prepared{"Promotion", "7k/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q"},
                             // Taking the knight as it promotes.
                             Prepared{"CapturingPromotion", "1n5k/P7/8/8/8/8/8/4K3 w - - 0 1",
                                      "a7b8q"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TypedTest
