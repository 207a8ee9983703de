// What a player reads off a game besides the pieces: the board markers, the move list, and the
// game saved as PGN.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameSceneFixture.h"
#include "engine/FenWriter.h"
#include "engine/Pgn.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderers.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/BoardMarkers.h"
#include "presentation/record/GameRecord.h"

namespace GameTest {
namespace {

namespace fs = std::filesystem;

// Looks the object up by name at each call. A missing object is recorded with EXPECT_NE, because
// ASSERT_NE cannot be used in a function that returns a value; the throw then ends the test, since
// there is no component to return a reference to.
template <class T>
T& Find(const char* objectName) {
    Platform::GameObject* object = Platform::GameObject::Find(objectName);
    EXPECT_NE(object, nullptr) << objectName;
    T* component = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (component == nullptr)
        throw std::runtime_error(std::string("no component on ") + objectName);
    return *component;
}

Kestrix::BoardMarkers& Markers() {
    return Find<Kestrix::BoardMarkers>("BoardMarkers");
}

// Squares count along the rank from a1, so "e4" is 3 * 8 + 4 = 28. The label must be a lower-case
// file and a digit; nothing checks it.
int Cell(const char* label) {
    return (label[1] - '1') * 8 + (label[0] - 'a');
}

// Sorted so that a comparison with Sorted() ignores the order of the markers. Duplicates stay, so
// a square marked twice fails the comparison.
std::vector<int> Cells(std::initializer_list<const char*> labels) {
    std::vector<int> cells;
    for (const char* label : labels)
        cells.push_back(Cell(label));
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Takes its own copy, so the markers' list keeps its order.
std::vector<int> Sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

// A file that cannot be opened reads as empty text, which shows up in the caller's comparisons.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GameScene, MarkersShowTheLastMoveTheSelectedPiecesSquaresAndCheck) {
    Load("PvsP");
    EXPECT_TRUE(Markers().LastMoveCells().empty());
    Tap("g1");
    // The knight's third square, e2, holds White's own pawn.
    EXPECT_EQ(Sorted(Markers().TargetCells()), Cells({"f3", "h3"}));
    Tap("g1");  // the selection ends
    EXPECT_TRUE(Markers().TargetCells().empty());

    Move("e2", "e4");
    EXPECT_EQ(Sorted(Markers().LastMoveCells()), Cells({"e2", "e4"}));
    Move("e7", "e5");
    Move("d1", "h5");
    Move("b8", "c6");
    Move("f1", "c4");
    Move("g8", "f6");
    // From h5 the queen reaches e5 along the rank, h7 up the file and f7 on the diagonal through
    // the empty g6.
    Tap("h5");
    EXPECT_EQ(Sorted(Markers().CaptureTargetCells()), Cells({"e5", "f7", "h7"}));
    EXPECT_EQ(Markers().CheckCell(), -1);
    Tap("f7");
    // The bishop on c4 guards the queen, so this is mate: the king's square, 7 * 8 + 4 = 60, must
    // stay marked although the game is over.
    EXPECT_EQ(Markers().CheckCell(), Cell("e8"));
    EXPECT_EQ(Sorted(Markers().LastMoveCells()), Cells({"h5", "f7"}));
}

TEST_F(GameScene, TheMoveListFollowsTheGameAndATakeBackShortensIt) {
    Platform::PlayerPrefs::SetString("undomade", "pvsp");
    Load("PvsP");
    Move("e2", "e4");
    Move("e7", "e5");
    Move("g1", "f3");
    // The first full move takes 10 characters with its line break, and "2. Nf" makes 15.
    EXPECT_EQ(TextOf("MoveListText").substr(0, 15), "1. e4  e5\n2. Nf");
    Find<Platform::Button>("backButton").Click();
    backend->RunFrames(3);
    EXPECT_EQ(TextOf("MoveListText").substr(0, 10), "1. e4  e5\n");
    EXPECT_EQ(TextOf("MoveListText").find("Nf3"), std::string::npos);
    // The markers step back too, to the move that is now the last.
    EXPECT_EQ(Sorted(Markers().LastMoveCells()), Cells({"e7", "e5"}));
}

TEST_F(GameScene, SavedPgnReplaysToTheFinalPositionWithTheResult) {
    Load("PvsP", Sides("Bot", "Bot", 2, 1));
    // The computers keep going; the record is read between two moves, on the main thread, and
    // never touches the board a search is working on.
    auto& record = Find<Kestrix::GameRecord>("GameRecord");
    // Ends at the result or at 40 half-moves, whichever comes first. No frame runs after this, so
    // the file, the expected position and the move count all describe the same moment.
    ASSERT_TRUE(backend->RunUntil(
        [&] { return Controller().IsOver() || record.Replay().SanMoves().size() >= 40; }));
    Find<Platform::Button>("SavePgn").Click();
    const std::string expected = Controller().PositionAfterLastMove();
    const auto& files = fs::directory_iterator(dataDir / "games");
    std::vector<fs::path> saved(begin(files), end(files));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".pgn");
    EXPECT_NE(TextOf("SavedPgnText").find(saved[0].filename().string()), std::string::npos);
    const auto game = Engine::ReadPgn(ReadFile(saved[0]));
    EXPECT_EQ(game.moves.size(), record.Replay().SanMoves().size());
    EXPECT_EQ(game.Tag("White"), "White");
    // A game from the usual start has no SetUp tag, which reads as empty text.
    EXPECT_EQ(game.Tag("SetUp"), "");
    EXPECT_EQ(Engine::WriteFen(*Engine::ReplayPgn(game)), expected);
}

TEST_F(GameScene, APracticeGamesPgnCarriesItsStartAndAMateItsResult) {
    // The king on g8 is shut in by its own pawns, so the rook mates on d8. The move makes sense
    // only from this position, so the record must carry it.
    const std::string fen = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
    Load("Practices", Practice(fen));
    Move("d1", "d8");
    ASSERT_TRUE(Controller().IsOver());
    auto& record = Find<Kestrix::GameRecord>("GameRecord");
    EXPECT_EQ(record.Result(), "1-0");
    const auto game = Engine::ReadPgn(record.Pgn());
    EXPECT_EQ(game.Tag("SetUp"), "1");
    EXPECT_EQ(game.Tag("FEN"), fen);
    EXPECT_EQ(game.moves, std::vector<std::string>{"Rd8#"});
    EXPECT_EQ(game.result, "1-0");
}

TEST_F(GameScene, AMovedPieceSlidesToItsSquareWhileItsObjectIsThereAtOnce) {
    Load("PvsP");
    Move("g1", "f3");
    auto* knight = PieceSpawner().FindPieceWrapper(ToInt(Engine::Square::F3));
    ASSERT_NE(knight, nullptr) << "the object stands on its new square at once";
    const auto& drawn = *knight->GetGameObject().GetComponent<Platform::MeshRenderer>();
    // The offset is measured from the new square, so it starts large and must end at exactly zero,
    // not merely near it.
    EXPECT_GT(glm::length(drawn.drawOffset), 0.5f) << "drawn still near g1";
    backend->RunFor(0.25);
    EXPECT_EQ(drawn.drawOffset, glm::vec3(0.0f)) << "arrived";
}

TEST_F(GameScene, MovesCapturesCastlingChecksAndTheEndAreHeard) {
    Load("Practices", Practice("r3k2r/8/8/3p4/4P3/8/8/R3K2R w KQkq - 0 1"));
    // Reads the history afresh at each call and keeps the order of play.
    const auto heard = [&] {
        std::vector<std::string> names;
        for (const auto& played : backend->Mixer().History()) {
            if (played.clipName.rfind("board_", 0) == 0)  // the music plays too
                names.push_back(played.clipName);
        }
        return names;
    };
    Move("e4", "d5");
    Move("e8", "g8");
    Move("e1", "d2");
    // The rook castled to f8 and now checks the king on d2 along the empty e2. Four moves give
    // four sounds: a check replaces the plain move's sound.
    Move("f8", "f2");
    EXPECT_EQ(heard(), (std::vector<std::string>{"board_capture", "board_castle", "board_move",
                                                 "board_check"}));
    Load("Practices", Practice("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"));
    Move("d1", "d8");
    ASSERT_TRUE(Controller().IsOver());
    backend->RunFrames(2);
    // Only the last sound counts here, so earlier ones in the history do not matter.
    EXPECT_EQ(heard().back(), "board_end") << "a mate is heard as the end, not as a check";
}

}  // namespace
}  // namespace GameTest
