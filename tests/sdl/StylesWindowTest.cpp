// The game's music and cameras through the real window path. With SDL's disk driver the mixed
// output lands in a file, so the test hears that the music plays in a scene and that the music
// button silences it; screenshots show the board through the second camera, level and tilted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stb_image.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/boards/BoardGeometry.h"
#include "content/scenes/Scenes.h"
#include "menus/Music.h"
#include "platform/backend/sdl/RuntimeHost.h"
#include "platform/backend/sdl/SdlRunner.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"

namespace {

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name(name) {
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous.empty())
            unsetenv(name);
        else
            setenv(name, previous.c_str(), 1);
    }

  private:
    const char* name;
    std::string previous;
};

// Stored settings in a folder of the test's own, two people at the board.
class ScopedSettings {
  public:
    // One folder per process: the window tests run side by side, and so do other builds' tests.
    ScopedSettings()
        : dir(std::filesystem::temp_directory_path() /
              ("kestrix-styles-window-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Platform::Application::SetDataDir(dir.string());
        Platform::PlayerPrefs::Reload();
        Platform::PlayerPrefs::SetString("WhiteChoice", "Human");
        Platform::PlayerPrefs::SetString("BlackChoice", "Human");
    }
    ~ScopedSettings() {
        Platform::Application::SetDataDir("");
        Platform::PlayerPrefs::Reload();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

  private:
    std::filesystem::path dir;
};

bool Click(const char* name) {
    Platform::GameObject* object = Platform::GameObject::Find(name);
    auto* button = object ? object->GetComponent<Platform::Button>() : nullptr;
    if (button == nullptr)
        return false;
    button->Click();
    return true;
}

// Runs a scene in the window with a fixed game time per frame and calls `step` after each frame
// with the frame's number; the run ends when `step` returns false.
// Where the main camera showed the empty square e4 and the white king on the last frame.
struct Probes {
    glm::vec3 emptySquare{0.0f}, whiteKing{0.0f}, blackKing{0.0f};
};

class SteppedHost final : public Platform::Sdl::FrameHost {
  public:
    SteppedHost(Platform::AudioMixer& mixer, int width, int height, const std::string& scene,
                std::function<bool(int)> step, Probes& probes)
        : inner(mixer, width, height, 1.0f,
                [scene](Platform::Runtime&) {
                    Content::RegisterScenes();
                    Platform::SceneManager::LoadScene(scene);
                }),
          step(std::move(step)),
          probes(probes) {}

    void Frame(const Platform::Sdl::PointerFrame& p, float) override {
        inner.Frame(p, 1.0f / 60.0f);
        going = step(++frames);
    }
    void DrawUi(Platform::Sdl::UiPainter& painter) override { inner.DrawUi(painter); }
    void BuildRenderList(Platform::RenderList& list, int width, int height) override {
        inner.BuildRenderList(list, width, height);
        if (const Platform::Camera* camera = Platform::Camera::Main()) {
            const glm::vec3 e4 = Content::SquareCentre(28);
            probes.emptySquare = camera->WorldToScreenPoint(e4, width, height);
            probes.whiteKing = camera->WorldToScreenPoint(
                Content::SquareCentre(4) + glm::vec3(0, 1, 0), width, height);
            probes.blackKing = camera->WorldToScreenPoint(
                Content::SquareCentre(60) + glm::vec3(0, 1, 0), width, height);
        }
    }
    bool WantsQuit() const override { return !going; }

  private:
    Platform::Sdl::RuntimeHost inner;
    std::function<bool(int)> step;
    Probes& probes;
    int frames = 0;
    bool going = true;
};

int RunScene(const Platform::Sdl::RunnerOptions& options, const std::string& scene,
             std::function<bool(int)> step, Probes& probes) {
    return Platform::Sdl::RunWindowed(options, [&](Platform::AudioMixer& mixer) {
        return std::make_unique<SteppedHost>(mixer, options.window.width, options.window.height,
                                             scene, step, probes);
    });
}

std::vector<std::int16_t> Samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int Peak(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
}

std::size_t FileSamples(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::size_t>(size / 2);
}

TEST(StylesWindow, TheMusicIsHeardAndTheButtonSilencesIt) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("kestrix_music_test_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    const ScopedSettings settings;
    Platform::Sdl::RunnerOptions options;
    options.window.width = 640;
    options.window.height = 360;
    options.window.vsync = false;

    // Where the output file stood when the music was first heard, when the button was pressed
    // and when the run ended.
    std::size_t playing = 0, pressed = 0, ended = 0;
    Probes unused;
    using Clock = std::chrono::steady_clock;
    Clock::time_point mark{};
    const Clock::time_point start = Clock::now();
    const int code = RunScene(
        options, "StylesPreview",
        [&](int) {
            const auto now = Clock::now();
            // The first track is rendered on a worker: on a busy machine, and under the
            // sanitizers, that takes a good while.
            if (now - start > std::chrono::seconds(180))
                return false;  // the checks below fail
            if (playing == 0) {
                Platform::GameObject* object = Platform::GameObject::Find(Menus::kMusicObjectName);
                Menus::BackgroundMusic* music =
                    object ? object->GetComponent<Menus::BackgroundMusic>() : nullptr;
                if (music != nullptr &&
                    music->tracks[static_cast<std::size_t>(music->currentTrack)]->IsPlaying()) {
                    playing = FileSamples(file);
                    mark = now;
                }
                return true;
            }
            if (pressed == 0) {
                if (now - mark < std::chrono::milliseconds(1500))
                    return true;
                EXPECT_TRUE(Click("soundonroff"));
                pressed = FileSamples(file);
                mark = now;
                return true;
            }
            if (now - mark < std::chrono::milliseconds(1500))
                return true;
            ended = FileSamples(file);
            return false;
        },
        unused);
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    ASSERT_GT(playing, 0u) << "the music never started";
    ASSERT_GT(ended, pressed);
    const std::vector<std::int16_t> samples = Samples(file);
    // Music at volume 0.1 is quiet but far from silence.
    EXPECT_GT(Peak(samples, playing, pressed), 300) << "music playing";
    // A quarter of a second (stereo samples) for what was mixed before the press to drain.
    const std::size_t drain = 44100 / 2;
    EXPECT_EQ(Peak(samples, pressed + drain, ended), 0) << "music off";
    std::filesystem::remove(file);
}

struct Screenshot {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, stbi_image_free};
    glm::ivec3 At(glm::vec3 screen) const {  // pixels from the bottom left
        const int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
        const int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
        const unsigned char* p = pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

class CameraWindow : public testing::TestWithParam<bool> {};

// Cam2 (and Cam2 tilted up) shows the board: a picture of many colours, the empty e4 square
// unlike the background and the white king lighter than the black one. The pictures stay in the
// temporary folder.
TEST_P(CameraWindow, TheSecondCameraShowsTheBoard) {
    const bool tilted = GetParam();
    const auto path =
        std::filesystem::temp_directory_path() /
        ((tilted ? "kestrix_cam2_tilted_" : "kestrix_cam2_") + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(path);
    const ScopedSettings settings;
    Platform::Sdl::RunnerOptions options;
    options.window.width = 640;
    options.window.height = 360;
    options.window.vsync = false;
    options.screenshotPath = path.string();
    options.frames = 32;
    Probes probes;
    const int code = RunScene(
        options, "PvsP",
        [tilted](int frame) {
            if (frame == 4) {
                EXPECT_TRUE(Click("changecamerameth"));
            }
            if (frame == 5 && tilted) {
                EXPECT_TRUE(Click("Onpressed"));
            }
            return true;
        },
        probes);
    if (code != 0 && std::getenv("KESTRIX_REQUIRE_DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    ASSERT_EQ(code, 0);
    Screenshot png;
    int channels = 0;
    png.pixels.reset(stbi_load(path.string().c_str(), &png.width, &png.height, &channels, 3));
    ASSERT_NE(png.pixels, nullptr);
    std::set<int> colours;
    for (int i = 0; i < png.width * png.height; i += 7) {
        const unsigned char* p = png.pixels.get() + static_cast<std::size_t>(i) * 3;
        colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
    EXPECT_GT(colours.size(), 200u);
    const glm::ivec3 background = png.At({2.0f, 358.0f, 0.0f});  // top-left corner
    EXPECT_GT(glm::length(glm::vec3(png.At(probes.emptySquare) - background)), 40.0f) << "board";
    auto luminance = [](glm::ivec3 c) { return (c.x * 3 + c.y * 6 + c.z) / 10; };
    EXPECT_GT(luminance(png.At(probes.whiteKing)), luminance(png.At(probes.blackKing)) + 20)
        << "the white king lighter than the black one";
}

INSTANTIATE_TEST_SUITE_P(Views, CameraWindow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Tilted" : "Level");
                         });

}  // namespace
