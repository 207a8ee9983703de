// The scene-parameter stores: filing once, the three failures as exceptions that leave the store
// as it was, the two holders kept apart, and the board handed over by reference.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Board.h"
#include "match/Dependency/SceneLoading.h"
#include "tests/engine/BoardTestAccess.h"

namespace {

using Kestrix::Dependency::InjectionContext;
using Kestrix::Dependency::SceneLoading;
using Kestrix::Dependency::SceneLoading1;
using ChessBoard = Assets::Project::ChessEngine::Board;

// Both holders are reached through static functions, so what one test files there would still be
// filed in the next. They are emptied before and after each test, because filing a name twice
// throws.
class SceneParameters : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneLoading::Context().Clear();
        SceneLoading1::Context().Clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(SceneParameters, MissingNamesAndWrongKindsFailAndChangeNothing) {
    InjectionContext store;
    EXPECT_THROW(store.Resolve<std::string>("#FEN"), std::out_of_range);
    store.Inject(SceneLoading1::Parameters::WhiteDepth, 5);
    // The value was filed as an int. Asking for another type throws, but must not remove or change
    // the entry, which the read of 5 below confirms.
    EXPECT_THROW(store.Resolve<std::string>(SceneLoading1::Parameters::WhiteDepth),
                 std::bad_any_cast);
    EXPECT_THROW(store.Resolve<std::shared_ptr<ChessBoard>>(SceneLoading1::Parameters::WhiteDepth),
                 std::bad_any_cast);
    EXPECT_EQ(store.Resolve<int>(SceneLoading1::Parameters::WhiteDepth), 5);
    // Names compare exactly.
    EXPECT_THROW(store.Resolve<int>("#white_depth"), std::out_of_range);
    EXPECT_THROW(store.Resolve<int>("#WHITE_DEPTH "), std::out_of_range);
}

TEST_F(SceneParameters, ANameIsFiledOnceUntilTheStoreIsEmptied) {
    InjectionContext store;
    // The text goes in as a literal and comes out as std::string, so the store has to keep it
    // under that type. A plain character pointer would fail the typed read below.
    store.Inject("#FEN", "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1");
    // A second filing is refused whether its type matches the first or not, and the first value
    // stays.
    EXPECT_THROW(store.Inject("#FEN", std::string("other")), std::invalid_argument);
    EXPECT_THROW(store.Inject("#FEN", 3), std::invalid_argument);
    EXPECT_EQ(store.Resolve<std::string>("#FEN"), "8/8/3k4/3p4/3K4/8/8/8 w - - 0 1");
    // The trailing space makes this another name, so it does not count as a second filing.
    store.Inject("#FEN ", "a different name");
    store.Clear();
    EXPECT_THROW(store.Resolve<std::string>("#FEN"), std::out_of_range);
    // Clear frees the name for use again. An empty text is a filed value and reads back as one,
    // unlike a missing name, which throws.
    store.Inject("#FEN", "");
    EXPECT_EQ(store.Resolve<std::string>("#FEN"), "");
}

TEST_F(SceneParameters, TheTwoHoldersAreSeparateAndHandTheSameBoardOver) {
    EXPECT_STREQ(SceneLoading::Parameters::Board, "#BOARD");
    EXPECT_STREQ(SceneLoading1::Parameters::Board, "#BOARD");
    EXPECT_NE(&SceneLoading::Context(), &SceneLoading1::Context());

    auto board = std::make_shared<ChessBoard>("8/8/3k4/3p4/3K4/8/8/8 w - - 0 1");
    SceneLoading::Context().Inject(SceneLoading::Parameters::Board, board);
    // The same name filed in the first holder is missing in the second, so this is the
    // missing-name failure and not a wrong type.
    EXPECT_THROW(SceneLoading1::Context().Resolve<std::shared_ptr<ChessBoard>>("#BOARD"),
                 std::out_of_range);
    const auto resolved = SceneLoading::Context().Resolve<std::shared_ptr<ChessBoard>>(
        SceneLoading::Parameters::Board);
    EXPECT_EQ(resolved.get(), board.get());
    // The FEN puts White on turn. Black is set through the resolved reference and then seen
    // through the original one, which a copied board would not show.
    Assets::Project::ChessEngine::BoardTestAccess::OnTurn(*resolved) =
        Assets::Project::ChessEngine::Black;
    EXPECT_EQ(board->OnTurn(), Assets::Project::ChessEngine::Black);

    // A filed empty reference reads back as none.
    SceneLoading1::Context().Inject("#BOARD", std::shared_ptr<ChessBoard>());
    // An empty pointer still has the filed type, so the result is null and no exception is thrown.
    EXPECT_EQ(SceneLoading1::Context().Resolve<std::shared_ptr<ChessBoard>>("#BOARD"), nullptr);
}

}  // namespace
