// Renders generated shapes through the real window and OpenGL (under Xvfb in CI) with both
// context flavours, and checks the picture by sampling pixels where the camera puts things.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "TestShapes.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/PngWriter.h"
#include "platform/backend/sdl/SdlWindow.h"

namespace {

using Platform::Sdl::GlFlavor;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb {
    int r, g, b;
};

class Picture {
  public:
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    Rgb At(glm::ivec2 p) const {
        const std::size_t i = (static_cast<std::size_t>(p.y) * width + p.x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    int CountNear(Rgb c, int tolerance) const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            if (std::abs(rgba[i] - c.r) <= tolerance && std::abs(rgba[i + 1] - c.g) <= tolerance &&
                std::abs(rgba[i + 2] - c.b) <= tolerance)
                ++n;
        return n;
    }
};

bool Reddish(Rgb c) {
    return c.r > 90 && c.r > c.g * 2 && c.r > c.b * 2;
}
bool Bluish(Rgb c) {
    return c.b > 90 && c.b > c.r * 2 && c.b > c.g;
}
bool Greenish(Rgb c) {
    return c.g > 90 && c.g > c.r * 2 && c.g > c.b * 2;
}
bool IsBackground(Rgb c) {
    return c.r < 50 && c.g < 50 && c.b < 60;
}

std::unique_ptr<Platform::Sdl::SdlWindow> OpenWindow(GlFlavor flavor) {
    Platform::Sdl::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.gles = flavor == GlFlavor::Es30;
    options.vsync = false;
    try {
        return std::make_unique<Platform::Sdl::SdlWindow>(options);
    } catch (const std::exception& e) {
        if (std::getenv("KESTRIX_REQUIRE_DISPLAY") != nullptr)
            ADD_FAILURE() << e.what();
        return nullptr;
    }
}

// A scene with a known layout: a wide grey slab as the board, a red box left of centre, a blue
// box right of centre with an outline, and a green two-bone bar whose upper half is moved up.
struct Scene {
    Platform::Mesh slab = SdlTest::Box({32.0f, 1.0f, 32.0f});
    Platform::Mesh box = SdlTest::Box({4.0f, 4.0f, 4.0f});
    Platform::Mesh bar = SdlTest::TwoBoneBar({2.0f, 4.0f, 2.0f});
    Platform::Material grey{"grey", {0.55f, 0.55f, 0.55f, 1.0f}, 0.1f};
    Platform::Material red{"red", {0.9f, 0.1f, 0.1f, 1.0f}, 0.5f};
    Platform::Material blue{"blue", {0.1f, 0.2f, 0.9f, 1.0f}, 0.5f};
    Platform::Material green{"green", {0.1f, 0.85f, 0.1f, 1.0f}, 0.2f};
    std::vector<glm::mat4> bones{glm::mat4(1.0f),
                                 glm::translate(glm::mat4(1.0f), glm::vec3(0, 6.0f, 0))};
    Platform::RenderList list;

    glm::vec3 redCentre{8.0f, 2.5f, 0.0f};
    glm::vec3 blueCentre{-8.0f, 2.5f, 0.0f};
    glm::vec3 barBase{0.0f, 0.5f, 8.0f};

    Scene() {
        list.camera = SdlTest::BoardCamera(kWidth, kHeight);
        list.items.push_back({&slab, &grey, glm::translate(glm::mat4(1.0f), {0, -0.5f, 0})});
        list.items.push_back({&box, &red, glm::translate(glm::mat4(1.0f), redCentre)});
        Platform::DrawItem outlined{&box, &blue, glm::translate(glm::mat4(1.0f), blueCentre)};
        outlined.outlineWidth = 4.0f;
        outlined.outlineColor = {1.0f, 0.9f, 0.0f, 1.0f};
        list.items.push_back(outlined);
        Platform::DrawItem skinned{&bar, &green, glm::translate(glm::mat4(1.0f), barBase)};
        skinned.skinning = &bones;
        list.items.push_back(skinned);
    }
};

class RendererTest : public testing::TestWithParam<GlFlavor> {};

TEST_P(RendererTest, DrawsTheShapesWhereTheCameraPutsThem) {
    const auto window = OpenWindow(GetParam());
    if (!window)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(window->Flavor(), GetParam());
    Platform::Sdl::GlRenderer renderer(window->Flavor());
    Scene scene;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);

    Picture picture;
    Platform::Sdl::RenderStats first;
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Render(scene.list, w, h, 1.0f);
        if (frame == 0)
            first = renderer.Stats();
        ASSERT_TRUE(renderer.ReadWindowPixels(w, h, picture.rgba));
        window->Swap();
    }
    picture.width = w;
    picture.height = h;
    const std::string name =
        std::string("renderer_") + (GetParam() == GlFlavor::Es30 ? "gles30" : "gl33") + "_" +
        std::to_string(::getpid()) + ".png";  // one per run: other builds test at the same time
    const auto path = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(Platform::Sdl::WritePng(path.string(), w, h, picture.rgba));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);

    const auto& cam = scene.list.camera;
    auto pixel = [&](glm::vec3 p) { return picture.At(SdlTest::ToPixel(cam, p, w, h)); };
    EXPECT_TRUE(Reddish(pixel(scene.redCentre + glm::vec3(0, 2, 0))));
    EXPECT_TRUE(Bluish(pixel(scene.blueCentre + glm::vec3(0, 2, 0))));
    // Board corners: grey, lit, not the background.
    for (const glm::vec3 corner : {glm::vec3(14, 0, 14), glm::vec3(-14, 0, -14)}) {
        const Rgb c = pixel(corner);
        EXPECT_FALSE(IsBackground(c));
        EXPECT_LT(std::abs(c.r - c.b), 30);
    }
    // Outside the board: the clear colour.
    EXPECT_TRUE(IsBackground(picture.At({2, 2})));
    // GPU skinning: the upper half of the bar sits 6 units above its bind place; sample the lit
    // tops of both halves.
    EXPECT_TRUE(Greenish(pixel(scene.barBase + glm::vec3(0, 10.0f, 0))));
    EXPECT_TRUE(Greenish(pixel(scene.barBase + glm::vec3(0, 2.0f, 0))));
    // The outline rim around the blue box.
    EXPECT_GT(picture.CountNear({255, 230, 0}, 40), 100);

    EXPECT_EQ(first.sceneDrawCalls, 4);
    EXPECT_EQ(first.shadowDrawCalls, 4);
    EXPECT_EQ(first.outlineDrawCalls, 1);
    EXPECT_FALSE(first.staticShadowReused);
    // Nothing rigid moved since: only the skinned bar is drawn into the shadow map again.
    const auto& stats = renderer.Stats();
    EXPECT_EQ(stats.sceneDrawCalls, 4);
    EXPECT_EQ(stats.shadowDrawCalls, 1);
    EXPECT_TRUE(stats.staticShadowReused);
    EXPECT_EQ(stats.outlineDrawCalls, 1);
}

TEST_P(RendererTest, AMovedBoxTakesItsShadowAlong) {
    const auto window = OpenWindow(GetParam());
    if (!window)
        GTEST_SKIP() << "no display";
    Platform::Sdl::GlRenderer renderer(window->Flavor());
    Scene scene;
    scene.list.light.direction = glm::vec3(-1.0f, -1.0f, 0.0f);  // shines towards -x
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    const glm::ivec2 behind =
        SdlTest::ToPixel(scene.list.camera, scene.redCentre + glm::vec3(-3.5f, -2.5f, 0), w, h);
    Picture shadowed, moved;
    for (int frame = 0; frame < 2; ++frame)
        renderer.Render(scene.list, w, h, 1.0f);
    ASSERT_TRUE(renderer.ReadWindowPixels(w, h, shadowed.rgba));
    EXPECT_TRUE(renderer.Stats().staticShadowReused);
    // The red box leaves for the far side of the board; the board behind its old place is lit.
    scene.list.items[1].model = glm::translate(glm::mat4(1.0f), glm::vec3(8.0f, 2.5f, -12.0f));
    renderer.Render(scene.list, w, h, 1.0f);
    EXPECT_FALSE(renderer.Stats().staticShadowReused);
    EXPECT_EQ(renderer.Stats().shadowDrawCalls, 4);
    ASSERT_TRUE(renderer.ReadWindowPixels(w, h, moved.rgba));
    shadowed.width = moved.width = w;
    shadowed.height = moved.height = h;
    EXPECT_LT(shadowed.At(behind).g + 25, moved.At(behind).g);
}

TEST_P(RendererTest, TheRedBoxShadowsTheBoardAwayFromTheLight) {
    const auto window = OpenWindow(GetParam());
    if (!window)
        GTEST_SKIP() << "no display";
    Platform::Sdl::GlRenderer renderer(window->Flavor());
    Scene scene;
    scene.list.light.direction = glm::vec3(-1.0f, -1.0f, 0.0f);  // shines towards -x
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    Picture lit, unlit;
    renderer.Render(scene.list, w, h, 1.0f);
    ASSERT_TRUE(renderer.ReadWindowPixels(w, h, lit.rgba));
    scene.list.light.shadows = false;
    renderer.Render(scene.list, w, h, 1.0f);
    ASSERT_TRUE(renderer.ReadWindowPixels(w, h, unlit.rgba));
    lit.width = unlit.width = w;
    lit.height = unlit.height = h;
    // Board point just beyond the red box on the side away from the light.
    const glm::ivec2 p =
        SdlTest::ToPixel(scene.list.camera, scene.redCentre + glm::vec3(-3.5f, -2.5f, 0), w, h);
    EXPECT_LT(lit.At(p).g + 25, unlit.At(p).g);
}

TEST_P(RendererTest, AMirroringCameraStillShowsFrontFaces) {
    const auto window = OpenWindow(GetParam());
    if (!window)
        GTEST_SKIP() << "no display";
    Platform::Sdl::GlRenderer renderer(window->Flavor());
    Scene scene;
    // A left-handed view: the same camera with its x axis flipped, as the game scenes look.
    scene.list.camera.view =
        glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)) * scene.list.camera.view;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    Picture picture;
    renderer.Render(scene.list, w, h, 1.0f);
    ASSERT_TRUE(renderer.ReadWindowPixels(w, h, picture.rgba));
    picture.width = w;
    picture.height = h;
    const auto& cam = scene.list.camera;
    auto pixel = [&](glm::vec3 p) { return picture.At(SdlTest::ToPixel(cam, p, w, h)); };
    const glm::ivec2 red = SdlTest::ToPixel(cam, scene.redCentre, w, h);
    const glm::ivec2 blue = SdlTest::ToPixel(cam, scene.blueCentre, w, h);
    EXPECT_GT(red.x, blue.x);  // the boxes swapped sides
    EXPECT_TRUE(Reddish(pixel(scene.redCentre + glm::vec3(0, 2, 0))));
    EXPECT_TRUE(Bluish(pixel(scene.blueCentre + glm::vec3(0, 2, 0))));
    EXPECT_FALSE(IsBackground(pixel(glm::vec3(14, 0, 14))));
}

INSTANTIATE_TEST_SUITE_P(Flavors, RendererTest,
                         testing::Values(GlFlavor::Desktop33, GlFlavor::Es30),
                         [](const testing::TestParamInfo<GlFlavor>& info) {
                             return std::string(info.param == GlFlavor::Es30 ? "Gles30" : "Gl33");
                         });

}  // namespace
