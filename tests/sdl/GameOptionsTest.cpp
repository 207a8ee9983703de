// The kestrix command line: every flag, and the refusals a user sees for bad values.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/GameOptions.h"

namespace {

using Args = std::vector<std::string>;

TEST(GameOptions, ReadsEveryFlag) {
    const Game::GameOptions o = Game::ParseGameOptions(
        {"--scene", "Showcase", "--gles", "--stats", "--screenshot", "shot.png", "--frames", "120",
         "--size", "800x480", "--time-scale", "4", "--verbose", "--data-dir", "/tmp/k"});
    EXPECT_EQ(o.dataDir, "/tmp/k");
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_TRUE(o.gles);
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.verbose);
    // Parsed on its own, because --headless is refused together with the --screenshot used above.
    EXPECT_TRUE(Game::ParseGameOptions({"--headless"}).headless);
    EXPECT_FALSE(Game::ParseGameOptions({"--headless"}).verbose);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_FLOAT_EQ(o.timeScale, 4.0f);
}

TEST(GameOptions, PassTimesComeWithTheStatistics) {
    // The implication runs one way: asking for pass times turns the statistics on, but --stats
    // alone leaves pass times off.
    const Game::GameOptions o = Game::ParseGameOptions({"--stats-passes"});
    EXPECT_TRUE(o.stats);
    EXPECT_TRUE(o.statsPasses);
    EXPECT_FALSE(Game::ParseGameOptions({"--stats"}).statsPasses);
}

TEST(GameOptions, DefaultsToALandscapeWindowUntilClosed) {
    const Game::GameOptions o = Game::ParseGameOptions({});
    EXPECT_GT(o.width, o.height);
    // Zero stands for no frame limit. It is only the default: a user who passes "--frames 0" is
    // refused below.
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.scene.empty());
    EXPECT_FALSE(o.headless);
}

TEST(GameOptions, RefusesBadValues) {
    // Numbers must be whole arguments, so "12x" is not read as 12, nor "800x480x" as 800x480.
    // "10x10" is well formed and refused for its values. The last two rows swap the flags, so the
    // conflict must be found in either order.
    const std::vector<Args> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--frames", "-3"},
        {"--size", "800"},
        {"--size", "x480"},
        {"--size", "10x10"},
        {"--size", "800x480x"},
        {"--time-scale", "0"},
        {"--time-scale", "fast"},
        {"--scene", ""},
        {"--screenshot"},
        {"--data-dir"},
        {"--unknown"},
        // Nothing is drawn without a window, so there is no picture to take.
        {"--headless", "--screenshot", "x.png"},
        {"--screenshot", "x.png", "--headless"},
    };
    for (const Args& args : bad)
        EXPECT_THROW(Game::ParseGameOptions(args), std::invalid_argument)
            << args[0] << " " << args.size();
    // The loop has already shown that these arguments throw, so the catch is reached; what is
    // checked here is the exact message.
    try {
        Game::ParseGameOptions({"--headless", "--screenshot", "x.png"});
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "--screenshot needs the window: it cannot be used with --headless");
    }
}

}  // namespace
