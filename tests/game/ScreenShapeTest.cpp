// Screens of every shape: the whole board in view of the main camera, beside or between the
// controls, and every control inside the screen; the view from the side of the person playing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "content/boards/BoardGeometry.h"
#include "content/scenes/ScreenShape.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"

namespace GameTest {
namespace {

struct Shape {
    int width;
    int height;
};
constexpr Shape kShapes[] = {{1080, 2400}, {720, 1600}, {1080, 2520}, {2400, 1080},
                             {2520, 1080}, {800, 480},  {1280, 720},  {1024, 1024}};

std::string Name(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

class ScreenShape : public GameScene {
  protected:
    void Open(const Shape& shape, const MatchSetup& setup) {
        ReopenOnScreen(shape.width, shape.height);
        Load("PvsP", setup);
    }

    // The board's frame corners on the screen inside it and clear of every visible control, and
    // every visible control inside the screen.
    static void ExpectBoardAndControlsFit(const Shape& shape) {
        const Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        std::vector<Platform::UiControl*> visible;
        Platform::Runtime::Current().Ui().CollectVisible(visible);
        ASSERT_FALSE(visible.empty());
        const Platform::ScreenRect screen{
            {0.0f, 0.0f}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
        for (const Platform::UiControl* control : visible) {
            const Platform::ScreenRect r = control->ScreenRectFor(shape.width, shape.height);
            SCOPED_TRACE(control->GetGameObject().Name());
            EXPECT_TRUE(screen.Contains(r.min) && screen.Contains(r.max))
                << r.min.x << "," << r.min.y << " .. " << r.max.x << "," << r.max.y;
        }
        glm::vec2 low(1e9f), high(-1e9f);
        // A phone's screen gives the squares every unit it has: 8 squares 40 units wide and the
        // frame's two borders of a square each (400 units) cannot fit a phone's 390, so there
        // the board is its squares and the frame may run off the edges.
        const float half = Content::IsPhoneScreen(shape.width, shape.height) ? Content::kBoardHalf
                                                                             : Content::kFrameHalf;
        for (const float x : {-1.0f, 1.0f})
            for (const float z : {-1.0f, 1.0f}) {
                const glm::vec3 corner{x * half, Content::kBoardTopY, z * half};
                const glm::vec3 seen =
                    camera->WorldToScreenPoint(corner, shape.width, shape.height);
                SCOPED_TRACE("corner " + std::to_string(x) + "," + std::to_string(z));
                EXPECT_GT(seen.z, 0.0f);
                EXPECT_TRUE(screen.Contains(glm::vec2(seen))) << seen.x << "," << seen.y;
                low = glm::min(low, glm::vec2(seen));
                high = glm::max(high, glm::vec2(seen));
                for (const Platform::UiControl* control : visible)
                    EXPECT_FALSE(
                        control->ScreenRectFor(shape.width, shape.height).Contains(glm::vec2(seen)))
                        << "under " << control->GetGameObject().Name();
            }
        // And large: across most of a phone held upright, and on a wide screen (where the
        // board is seen at a slant, so its frame looks flatter than it is) over 40% of the
        // height.
        const glm::vec2 span = high - low;
        const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
        if (w < 0.6f * h) {
            EXPECT_GT(span.x, 0.8f * w);
        }
        if (w > 1.2f * h) {
            EXPECT_GT(span.y, 0.4f * h);
        }
    }
};

TEST_F(ScreenShape, EveryShapeShowsTheWholeBoardClearOfTheControls) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        Open(shape, Sides("Human", "Human"));
        ASSERT_TRUE(Visible("backButton") || Visible("changecamerameth"));
        ExpectBoardAndControlsFit(shape);
        // Every view the buttons give: the other side, tilted up, tilted down, level again.
        for (const char* press : {"changecamerameth", "Onpressed", "Onpressed", "Onpressed"}) {
            Platform::GameObject* button = Platform::GameObject::Find(press);
            ASSERT_NE(button, nullptr);
            button->GetComponent<Platform::Button>()->Click();
            backend->RunFor(1.5);
            SCOPED_TRACE(std::string("after ") + press);
            ExpectBoardAndControlsFit(shape);
        }
    }
}

TEST_F(ScreenShape, TheCameraSitsOnTheSideOfThePersonPlaying) {
    // White sits at +x, Black at -x.
    const struct {
        const char* white;
        const char* black;
        bool fromWhite;
    } cases[] = {{"Human", "Human", true},
                 {"Human", "Computer", true},
                 {"Computer", "Human", false},
                 {"Computer", "Computer", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.white) + " against " + c.black);
        Open({1280, 720}, Sides(c.white, c.black));
        const Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr);
        const float x = camera->GetTransform().Position().x;
        EXPECT_EQ(x > 0.0f, c.fromWhite) << x;
        ExpectBoardAndControlsFit({1280, 720});
        // The other view is the other side's.
        Platform::GameObject::Find("changecamerameth")->GetComponent<Platform::Button>()->Click();
        backend->RunFrames(2);
        EXPECT_EQ(Platform::Camera::Main()->GetTransform().Position().x > 0.0f, !c.fromWhite);
    }
}

TEST_F(ScreenShape, AScreenThatTurnsIsLaidOutAgain) {
    Open({2400, 1080}, Sides("Human", "Human"));
    backend->GetRuntime().SetScreenSize(1080, 2400);
    backend->RunFrames(2);
    ExpectBoardAndControlsFit({1080, 2400});
    backend->GetRuntime().SetScreenSize(800, 480);
    backend->RunFrames(2);
    ExpectBoardAndControlsFit({800, 480});
}

TEST_F(ScreenShape, ATouchReachesItsSquareOnEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Name(shape));
        Open(shape, MatchSetup{});
        backend->RunFrames(5);  // the layout and the camera follow the screen
        Move("e2", "e4");
        EXPECT_EQ(Controller().Board().History().size(), 1u) << "e2-e4 by two touches";
        Move("g8", "f6");
        EXPECT_EQ(Controller().Board().History().size(), 2u) << "g8-f6 by two touches";
    }
}

}  // namespace
}  // namespace GameTest
