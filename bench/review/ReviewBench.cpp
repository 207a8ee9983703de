// The review of a 40-move game and the hint, timed in the headless runtime as the game runs
// them: frames paced at 60 a second on the main thread while the worker analyses. Prints the
// review's total time, the frame times while it ran (mean, median, 99th percentile, worst), and
// the time from a hint's press to its marked move in the start position (five presses).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/Pgn.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "presentation/hint/MoveHint.h"
#include "presentation/review/GameReviewScreen.h"
#include "presentation/review/GameToReview.h"

namespace {

namespace Kestrix = Assets::Project::Kestrix;
namespace Engine = Assets::Project::ChessEngine;
using Clock = std::chrono::steady_clock;

// A sixtieth of a second is 16,666.7 microseconds, rounded here to a whole number.
constexpr auto kFrame = std::chrono::microseconds(16667);
// Forty moves by each side, counted in half-moves.
constexpr std::size_t kPlies = 80;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One frame, then the rest of its sixtieth of a second idle, as a display's refresh would leave
// it; returns the frame's own time.
double PacedFrame(Platform::HeadlessBackend& backend) {
    // The wake-up time is counted from this frame's own start. A frame that overruns its sixtieth
    // does not sleep at all, and the lost time is not made up by later frames. The sleep stays out
    // of the returned figure because the end is read before it.
    const Clock::time_point start = Clock::now();
    backend.RunFrames(1);
    const Clock::time_point end = Clock::now();
    std::this_thread::sleep_until(start + kFrame);
    return Milliseconds(end - start);
}

// Reads a PGN file and writes it again with at most its first 80 half-moves. The result becomes
// "*" because a game cut short has none of its own.
std::string FortyMoves(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    const Kestrix::GameToReview game = Kestrix::GameToReview::FromPgn(text.str());
    Engine::PgnGame cut;
    cut.tags = {{"White", game.white}, {"Black", game.black}, {"Result", "*"}};
    // The smaller of the two counts keeps the end iterator inside the list: a game of 61
    // half-moves is copied whole, one of 120 gives its first 80.
    cut.moves.assign(game.san.begin(),
                     game.san.begin() + static_cast<long>(std::min(kPlies, game.san.size())));
    return Engine::WritePgn(cut);
}

Kestrix::GameReviewScreen* Screen() {
    Platform::GameObject* canvas = Platform::GameObject::Find("Canvas");
    return canvas != nullptr ? canvas->GetComponent<Kestrix::GameReviewScreen>() : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number turns into 0 here, so it ends at the usage message just like a
    // zero or negative time.
    const long perPosition = argc > 1 ? std::atol(argv[1]) : 200;
    const std::string gamePath = argc > 2 ? argv[2] : KESTRIX_REVIEW_BENCH_GAME;
    if (perPosition <= 0) {
        std::fprintf(stderr, "usage: kestrix_review_bench [MS_PER_POSITION] [GAME.pgn]\n");
        return 2;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / "kestrix-review-bench";
    std::filesystem::create_directories(data);
    // The data directory has to be set before the preferences are reloaded, and before the choices
    // stored further down, so that the run works on its own temporary folder.
    Platform::Application::SetDataDir(data.string());
    Platform::PlayerPrefs::Reload();
    Platform::HeadlessBackend backend(Platform::HeadlessBackend::Options{});
    Content::RegisterScenes();

    // Reading and cutting the game comes before the clock starts, so it is not part of the
    // review's total.
    const std::string pgn = FortyMoves(gamePath);
    Platform::SceneManager::LoadScene("Review");
    backend.RunFrames(2);
    Kestrix::GameReviewScreen* screen = Screen();
    if (screen == nullptr)
        return 1;
    screen->settings.millisecondsPerPosition = perPosition;
    // Started before the game is opened, so the total includes the cost of opening, which the
    // frame times leave out.
    const Clock::time_point start = Clock::now();
    if (!screen->Open(pgn))
        return 1;
    std::vector<double> frames;
    while (!screen->Finished() && screen->Problem().empty())
        frames.push_back(PacedFrame(backend));
    const double total = Milliseconds(Clock::now() - start);
    // Both the percentile lookup and the worst frame, taken from the back, rely on this ascending
    // order.
    std::sort(frames.begin(), frames.end());
    double sum = 0.0;
    for (const double f : frames)
        sum += f;
    // Picks the frame at rank q without interpolating, the index being cut to a whole number: of
    // 200 frames the median is index 99 (from 99.5) and the 99th percentile index 197 (from
    // 197.01). The empty case is tested first because the size is unsigned and 0 - 1 would wrap.
    const auto at = [&](double q) {
        return frames.empty() ? 0.0 : frames[static_cast<std::size_t>(q * (frames.size() - 1))];
    };
    std::printf("review: %d plies (%d moves), %ld ms a position: %.1f s in all, %zu frames\n",
                screen->Plies(), (screen->Plies() + 1) / 2, perPosition, total / 1000.0,
                frames.size());
    std::printf("frame times while it ran: mean %.3f ms, median %.3f, p99 %.3f, worst %.3f\n",
                frames.empty() ? 0.0 : sum / static_cast<double>(frames.size()), at(0.5), at(0.99),
                frames.empty() ? 0.0 : frames.back());

    Platform::PlayerPrefs::SetString("WhiteChoice", "Human");
    Platform::PlayerPrefs::SetString("BlackChoice", "Human");
    // The scene is loaded afresh for each press, so no press starts from the marked move of the
    // one before.
    for (int press = 0; press < 5; ++press) {
        Platform::SceneManager::LoadScene("PvsP");
        backend.RunFrames(5);
        Platform::GameObject* object = Platform::GameObject::Find("MoveHint");
        auto* hint = object != nullptr ? object->GetComponent<Kestrix::MoveHint>() : nullptr;
        if (hint == nullptr)
            return 1;
        // The end of the search is noticed only between paced frames, so the time comes in steps
        // of about 16.7 ms: a hint ready after 40 ms is reported as roughly 50.
        const Clock::time_point asked = Clock::now();
        hint->Ask();
        while (hint->Searching())
            PacedFrame(backend);
        std::printf("hint in the start position: %s after %.0f ms\n",
                    hint->Shown().ToString().c_str(), Milliseconds(Clock::now() - asked));
    }
    // With an error code passed in, a folder that cannot be deleted does not throw and the run
    // still succeeds.
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}
