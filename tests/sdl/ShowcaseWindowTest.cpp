// The Showcase scene through the whole window path — scene runtime, render list, renderer, UI,
// PNG screenshot — with OpenGL 3.3 and with OpenGL ES 3.0. The picture must not be blank, and
// the board, the white and black pieces and a character must be where the main camera puts them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/boards/BoardGeometry.h"
#include "content/scenes/Scenes.h"
#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/SdlRunner.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"

namespace {

using Platform::Sdl::GlFlavor;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr int kFrames = 30;

// Where the camera shows the probe points, read on the last frame while the scene is alive.
struct Probes {
    glm::vec3 emptySquare{0.0f};  // e4, empty in the start position
    glm::vec3 whiteKing{0.0f};
    glm::vec3 blackKing{0.0f};
    glm::vec3 character{0.0f};  // the white knight on d4
    bool found = false;
};

class ProbeHost final : public Platform::Sdl::FrameHost {
  public:
    ProbeHost(Platform::AudioMixer& mixer, Probes& probes)
        : inner(mixer, kWidth, kHeight, 1.0f,
                [](Platform::Runtime&) {
                    Content::RegisterScenes();
                    Platform::SceneManager::LoadScene("Showcase");
                }),
          probes(probes) {}

    void Frame(const Platform::Sdl::PointerFrame& p, float dt) override { inner.Frame(p, dt); }
    void DrawUi(Platform::Sdl::UiPainter& painter) override { inner.DrawUi(painter); }
    void BuildRenderList(Platform::RenderList& list, int width, int height) override {
        inner.BuildRenderList(list, width, height);
        const Platform::Camera* camera = Platform::Camera::Main();
        if (camera == nullptr)
            return;
        auto at = [&](glm::vec3 world) { return camera->WorldToScreenPoint(world, width, height); };
        probes.emptySquare = at(Content::SquareCentre(28));
        probes.whiteKing = at(Content::SquareCentre(4) + glm::vec3(0, 1.0f, 0));
        probes.blackKing = at(Content::SquareCentre(60) + glm::vec3(0, 1.0f, 0));
        probes.character = at(Content::SquareCentre(26) + glm::vec3(0, 0.5f, 0));
        probes.found = true;
    }

  private:
    Platform::Sdl::RuntimeHost inner;
    Probes& probes;
};

struct Png {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};

    glm::ivec3 At(glm::vec3 screen) const {  // screen: pixels from the bottom left
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

int Luminance(glm::ivec3 c) {
    return (c.x * 3 + c.y * 6 + c.z) / 10;
}

class ShowcaseWindowTest : public testing::TestWithParam<GlFlavor> {};

TEST_P(ShowcaseWindowTest, ShowsTheBoardPiecesAndCharactersWhereTheCameraLooks) {
    const auto path =
        std::filesystem::temp_directory_path() /
        (std::string("showcase_") + (GetParam() == GlFlavor::Es30 ? "gles30" : "gl33") + "_" +
         std::to_string(::getpid()) + ".png");  // one per run: other builds test at the same time
    std::filesystem::remove(path);
    Platform::Sdl::RunnerOptions options;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.window.gles = GetParam() == GlFlavor::Es30;
    options.window.vsync = false;
    options.screenshotPath = path.string();
    options.frames = kFrames;
    Probes probes;
    const int code = Platform::Sdl::RunWindowed(options, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<ProbeHost>(mixer, probes);
    });
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(probes.found);

    Png png;
    int channels = 0;
    png.pixels.reset(stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 3));
    std::filesystem::remove(path);
    ASSERT_NE(png.pixels, nullptr);
    ASSERT_EQ(png.width, kWidth);
    ASSERT_EQ(png.height, kHeight);

    // Not blank: a real scene has many colours.
    std::set<int> colours;
    for (int i = 0; i < png.width * png.height; i += 7) {
        const unsigned char* p = png.pixels.get() + static_cast<std::size_t>(i) * 3;
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
    EXPECT_GT(colours.size(), 200u);

    const glm::ivec3 background = png.At({2.0f, kHeight - 3.0f, 0.0f});  // top-left corner
    auto differs = [&](glm::ivec3 c) { return glm::length(glm::vec3(c - background)) > 40.0f; };
    EXPECT_TRUE(differs(png.At(probes.emptySquare))) << "board";
    EXPECT_GT(Luminance(png.At(probes.whiteKing)), 150) << "white king";
    // A black piece stands over the board: much darker than the wood around it.
    const glm::ivec3 black = png.At(probes.blackKing);
    EXPECT_LT(Luminance(black), 90) << "black king";
    EXPECT_LT(Luminance(black) + 30, Luminance(png.At(probes.emptySquare))) << "black king";
    EXPECT_TRUE(differs(png.At(probes.character))) << "character";
}

INSTANTIATE_TEST_SUITE_P(Flavors, ShowcaseWindowTest,
                         testing::Values(GlFlavor::Desktop33, GlFlavor::Es30),
                         [](const testing::TestParamInfo<GlFlavor>& info) {
                             return std::string(info.param == GlFlavor::Es30 ? "Gles30" : "Gl33");
                         });

}  // namespace
