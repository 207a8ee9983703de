// The board-style panel and the game scene's board: the number the panel shows is stored under
// "BoardNo", and the next game shows that board alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StylesFixture.h"
#include "content/Assets.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "menus/StylePanels.h"
#include "platform/core/Application.h"
#include "platform/render/Renderers.h"
#include "platform/settings/PlayerPrefs.h"

namespace StylesTest {
namespace {

using Platform::PlayerPrefs;

class BoardPanel : public SceneTest {
  protected:
    // Builds the panels under a fresh canvas and switches their root on; the two frames let the
    // panel start before a test reads it. A test that needs a stored "BoardNo" must set it before
    // calling this.
    void Open() {
        Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
        Content::BuildStylePanels(canvas, [] {}).root.SetActive(true);
        backend->RunFrames(2);
    }
    Menus::BoardStylePanel& panel() {
        return *FindAny("BoardStylePanel")->GetComponent<Menus::BoardStylePanel>();
    }
    // Checks all five previews, so a second one left on fails as well as a missing one. Previews
    // that are off must be found too, hence FindAny.
    void ExpectShown(int boardNo) {
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(FindAny("Board " + std::to_string(n))->ActiveSelf(), n == boardNo)
                << "preview " << n << " with board " << boardNo << " shown";
    }
};

TEST_F(BoardPanel, NextBeyondTheLastPreviewStaysAtTheLastBoard) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 1) << "the panel stores the board it shows";
    ExpectShown(1);
    for (int press = 1; press <= 8; ++press) {
        Press("BoardNext");
        // Presses 1 to 4 lead to boards 2 to 5; presses 5 to 8 must stay at 5 and not wrap round
        // to 1.
        const int expected = press < 5 ? press + 1 : 5;
        EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), expected) << "after " << press << " presses";
        // boardNumber counts from 1 and shownPreview from 0, so board 5 goes with preview 4.
        EXPECT_EQ(panel().boardNumber, panel().shownPreview + 1);
        ExpectShown(expected);
    }
    // Four presses go from board 5 back to 1; the other two check that the lower end holds as
    // well.
    for (int press = 1; press <= 6; ++press)
        Press("BoardPrevious");
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 1);
    EXPECT_EQ(panel().shownPreview, 0);
    ExpectShown(1);
}

TEST_F(BoardPanel, OpensAtTheStoredBoardAndLeavesItAlone) {
    PlayerPrefs::SetInt("BoardNo", 4);
    Open();
    ExpectShown(4);
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 4);
    Press("BoardPrevious");
    EXPECT_EQ(PlayerPrefs::GetInt("BoardNo"), 3);
}

class GameBoard : public SceneTest, public ::testing::WithParamInterface<int> {};

// Only board objects of the scene are ever shown; "BoardNo" 1..5 shows that board alone, any other
// value switches none of the others on and leaves the scene's first board.
TEST_P(GameBoard, TheStoredNumberPicksTheBoard) {
    const int stored = GetParam();
    // -100 marks the case where the key is never written; -1 is a value that really is stored.
    if (stored != -100)
        PlayerPrefs::SetInt("BoardNo", stored);
    Load("PvsP");
    // Unset, 0, 6 and -1 all expect board 1.
    const int shown = stored >= 1 && stored <= 5 ? stored : 1;
    for (int n = 1; n <= 5; ++n) {
        const Platform::GameObject* board = FindAny("Board " + std::to_string(n));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->ActiveSelf(), n == shown) << "board " << n << ", BoardNo " << stored;
    }
    const auto* renderer = Platform::GameObject::Find("Board " + std::to_string(shown))
                               ->GetComponent<Platform::MeshRenderer>();
    // The active object must also carry the material of the same number, so boards with swapped
    // looks would fail here.
    EXPECT_EQ(renderer->material, Content::Assets::Shared().Board(shown).material);
}

INSTANTIATE_TEST_SUITE_P(BoardNumbers, GameBoard, ::testing::Values(-100, 0, 1, 2, 3, 5, 6, -1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names may not contain a minus sign, so -1 becomes "Minus1".
                             return info.param == -100 ? std::string("Unset")
                                    : info.param < 0   ? "Minus" + std::to_string(-info.param)
                                                       : "No" + std::to_string(info.param);
                         });

// Number 3 has no entry in a list of two, so the first object must stay on and the second off, as
// they were set up.
TEST(SetBoard, AListShorterThanTheNumberSwitchesNothing) {
    Platform::HeadlessBackend backend;
    const auto dir = std::filesystem::temp_directory_path() / "kestrix-styles-setboard";
    Platform::Application::SetDataDir(dir.string());
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("BoardNo", 3);
    Platform::GameObject& one = Platform::GameObject::Create("one");
    Platform::GameObject& two = Platform::GameObject::Create("two");
    two.SetActive(false);
    Platform::GameObject::Create("chooser").AddComponent<Menus::GameBoardSwitch>(
        std::vector<Platform::Ref<Platform::GameObject>>{one, two});
    EXPECT_TRUE(one.ActiveSelf());
    EXPECT_FALSE(two.ActiveSelf());
    // The stored values are cleared while the test's folder is still the data folder; only then
    // are the settings pointed elsewhere and the folder removed.
    PlayerPrefs::DeleteAll();
    Platform::Application::SetDataDir("");
    PlayerPrefs::Reload();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace StylesTest
