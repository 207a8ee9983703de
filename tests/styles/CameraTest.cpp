// The game scene's two cameras and the tilt: the buttons switch and tilt the view a person sees,
// and a touch still lands on the square under the finger whichever camera shows the board.
#include <gtest/gtest.h>

#include <optional>

#include "StylesFixture.h"
#include "content/boards/BoardGeometry.h"
#include "engine/Board.h"
#include "match/MatchController.h"
#include "menus/CameraControls.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/PlainBoardInput.h"

namespace StylesTest {
namespace {

using Assets::Project::ChessEngine::Board;
using Assets::Project::Kestrix::MatchController;
using Assets::Project::Kestrix::PlainBoardInput;

class GameCameras : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        Platform::PlayerPrefs::SetString("WhiteChoice", "Human");
        Platform::PlayerPrefs::SetString("BlackChoice", "Human");
        Load("PvsP");
    }
    static Platform::Camera& Lens(const char* name) {
        return *FindAny(name)->GetComponent<Platform::Camera>();
    }
    static MatchController& Controller() {
        return *Platform::GameObject::Find("GameController")->GetComponent<MatchController>();
    }
    // Where camera `name` shows the middle of square `cell` a piece's height above the board.
    static glm::vec2 SeenBy(const char* name, int cell) {
        const glm::vec3 at = Content::SquareCentre(cell) + glm::vec3(0.0f, 1.0f, 0.0f);
        return glm::vec2(Lens(name).WorldToScreenPoint(at, 1280, 720));
    }
    // The square a camera's ray through a screen point meets on the board, as the input reads it.
    static int SquareUnder(const char* name, glm::vec2 point) {
        return PlainBoardInput::RaycastCell(Lens(name).ScreenPointToRay(point, 1280, 720));
    }
    static Menus::CameraTiltButton& Tilt() {
        return *Platform::GameObject::Find("changecamerangle")
                    ->GetComponent<Menus::CameraTiltButton>();
    }
};

TEST_F(GameCameras, TheSwitchShowsCam2FirstThenCam1Again) {
    EXPECT_EQ(Platform::Camera::Main(), &Lens("Cam1"));
    EXPECT_FALSE(FindAny("Cam2")->ActiveSelf());
    Press("changecamerameth");
    EXPECT_EQ(Platform::Camera::Main(), &Lens("Cam2"));
    EXPECT_FALSE(FindAny("Cam1")->ActiveSelf());
    Press("changecamerameth");
    EXPECT_EQ(Platform::Camera::Main(), &Lens("Cam1"));
    EXPECT_FALSE(FindAny("Cam2")->ActiveSelf());
}

TEST_F(GameCameras, ATapThroughCam2SelectsTheSquareUnderIt) {
    Press("changecamerameth");
    const int e2 = 12, g1 = 6;
    const glm::vec2 point = SeenBy("Cam2", e2);
    // Cam1 would see another square there: the test tells the cameras apart.
    ASSERT_NE(SquareUnder("Cam1", point), e2);
    TapAt(point);
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Controller().SelectedPiece()->Square(), Board::Sq120(e2));
    // The move too: e2 to e4 through Cam2, then the knight through a tilted Cam2.
    TapAt(SeenBy("Cam2", 28));
    EXPECT_EQ(Controller().Board().OnTurn(), Assets::Project::ChessEngine::Black);
    TapAt(SeenBy("Cam2", 52));  // e7
    TapAt(SeenBy("Cam2", 36));  // e5
    Press("Onpressed");
    backend->RunFor(2.0);
    TapAt(SeenBy("Cam2", g1));
    ASSERT_NE(Controller().SelectedPiece(), nullptr);
    EXPECT_EQ(Controller().SelectedPiece()->Square(), Board::Sq120(g1));
}

TEST_F(GameCameras, TiltPressesCycleUpDownLevel) {
    struct Step {
        bool up, down;
        int i;
    };
    Platform::Animator& animator = *FindAny("Cam1")->GetComponent<Platform::Animator>();
    for (const Step& step : {Step{true, false, 1}, Step{false, true, 2}, Step{false, false, 0},
                             Step{true, false, 1}}) {
        Press("Onpressed");
        EXPECT_EQ(animator.GetBool("up"), step.up) << "after press to i = " << step.i;
        EXPECT_EQ(animator.GetBool("down"), step.down) << "after press to i = " << step.i;
        EXPECT_EQ(Tilt().nextTilt, step.i);
    }
}

TEST_F(GameCameras, TheTiltFollowsTheActiveCamera) {
    Press("changecamerameth");
    backend->RunFrame();
    EXPECT_EQ(Tilt().activeCamera.Get(), FindAny("Cam2"));
    Press("Onpressed");
    EXPECT_TRUE(FindAny("Cam2")->GetComponent<Platform::Animator>()->GetBool("up"));
    EXPECT_FALSE(FindAny("Cam1")->GetComponent<Platform::Animator>()->GetBool("up"));
}

TEST_F(GameCameras, ATiltMovesTheCameraSmoothlyAndLevelBringsItBack) {
    Platform::Transform& cam = FindAny("Cam1")->GetTransform();
    const glm::vec3 start = cam.Position();
    auto elevation = [&] {
        const glm::vec3 arm =
            cam.Position() - FindAny("Cam1")->GetComponent<Menus::CameraTilt>()->pivot;
        return glm::degrees(std::atan2(arm.y, glm::length(glm::vec2(arm.x, arm.z))));
    };
    const float level = elevation();
    Press("Onpressed");  // up
    backend->RunFrames(3);
    const float early = elevation();
    EXPECT_GT(early, level) << "moving up";
    EXPECT_LT(early, level + 18.0f) << "not there at once";
    backend->RunFor(2.0);
    EXPECT_NEAR(elevation(), level + 18.0f, 0.01f);
    Press("Onpressed");  // down
    backend->RunFor(2.0);
    EXPECT_NEAR(elevation(), level - 14.0f, 0.01f);
    // Still looking at the board's middle.
    const glm::vec3 pivot = FindAny("Cam1")->GetComponent<Menus::CameraTilt>()->pivot;
    EXPECT_GT(glm::dot(cam.Forward(), glm::normalize(pivot - cam.Position())), 0.9999f);
    Press("Onpressed");  // level
    backend->RunFor(2.0);
    EXPECT_NEAR(glm::distance(cam.Position(), start), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace StylesTest
